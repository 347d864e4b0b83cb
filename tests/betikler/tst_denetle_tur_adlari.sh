#!/usr/bin/env bash
# The type-name check on a small tree of its own: names that only look alike pass (anonymous
# namespaces, nested types of different outer types, a template and its specialisations, overloads,
# forward declarations, static helpers in headers); a planted second definition of one qualified
# name fails with both places, in each of its forms; the project's own tree passes.
set -uo pipefail
# The checks' output is searched by a grep that reads it whole (>/dev/null, not -q): under pipefail
# a grep -q that stops at its first match can end printf with SIGPIPE and fail the pipeline on a
# loaded machine.
betik="$1"
proje="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
kok="$(mktemp -d)"
trap 'rm -rf "$kok"' EXIT
hata=0
basarisiz() { echo "BAŞARISIZ: $*"; hata=1; }

yaz() { mkdir -p "$(dirname "$kok/$1")"; cat >"$kok/$1"; }

yaz app/ekranlar/personel/sorgu.h <<'KOD'
#pragma once
namespace tarvix {
class QWidgetBenzeri;
struct PrKayitSorgusu { int sayfa = 1; };
class PersonelEkrani { struct Durum { int a; }; };
template <class T> struct Kutu { T t; };
template <> struct Kutu<int> { long t; };
inline int topla(int a, int b) { return a + b; }
static int yardimci() { return 1; }
namespace { struct Satir { int a; }; }
} // namespace tarvix
KOD
yaz app/ekranlar/paketleme/arsiv.h <<'KOD'
#pragma once
namespace tarvix {
class QWidgetBenzeri;
struct PkKayitSorgusu { bool videolu = false; };
class ArsivPaneli { struct Durum { double b; }; };
template <class T> struct Kutu<T *> { T *t; };
inline double topla(double a, double b) { return a + b; }
static int yardimci() { return 2; }
inline constexpr int sinir = 3;
} // namespace tarvix
KOD
yaz app/ekranlar/paketleme/arsiv.cpp <<'KOD'
namespace tarvix {
namespace {
struct Satir { double b; };
}
void kur() {
    struct Yerel { int a; };
}
} // namespace tarvix
KOD
yaz demo_sunucu/moduller/personel.cpp <<'KOD'
namespace tarvix::demo {
struct PrKayitSorgusu { int baska; };
void kur() { struct Yerel { double b; }; }
}
KOD

# Runs the check; sets kod and cikti.
denetle() { cikti="$("$betik" "$kok" 2>&1)"; kod=$?; }

denetle
[ "$kod" -eq 0 ] || basarisiz "temiz ağaç için çıkış kodu $kod: $cikti"

# Each planted second definition, as the last line of a file of another module: the finding the
# check must report, and the other place it names.
while IFS='|' read -r dosya satir beklenen oteki; do
    yedek="$(cat "$kok/$dosya")"
    printf '%s\n' "$satir" >>"$kok/$dosya"
    denetle
    [ "$kod" -eq 1 ] || basarisiz "'$satir' için çıkış kodu $kod: $cikti"
    printf '%s\n' "$cikti" | grep -F "$beklenen" | grep -F "$dosya:" | grep >/dev/null -F "$oteki" ||
        basarisiz "'$satir' bildirilmedi ('$beklenen', $dosya ve $oteki): $cikti"
    printf '%s\n' "$yedek" >"$kok/$dosya"
done <<'SATIRLAR'
app/ekranlar/paketleme/arsiv.cpp|namespace tarvix { struct PrKayitSorgusu { bool videolu; }; }|struct tarvix::PrKayitSorgusu başka yerde de tanımlı|app/ekranlar/personel/sorgu.h:4
app/ekranlar/paketleme/arsiv.h|namespace tarvix { class PersonelEkrani { int b; }; }|tarvix::PersonelEkrani başka yerde de tanımlı|app/ekranlar/personel/sorgu.h:5
app/ekranlar/personel/sorgu.h|namespace tarvix { enum class PkKayitSorgusu { a }; }|tarvix::PkKayitSorgusu başka yerde de tanımlı|app/ekranlar/paketleme/arsiv.h:4
app/ekranlar/paketleme/arsiv.cpp|namespace tarvix::demo { union PrKayitSorgusu { int a; }; }|tarvix::demo::PrKayitSorgusu başka yerde de tanımlı|demo_sunucu/moduller/personel.cpp:2
app/ekranlar/paketleme/arsiv.h|namespace tarvix { template <class T> struct Kutu { T *t; }; }|struct tarvix::Kutu başka yerde de tanımlı|app/ekranlar/personel/sorgu.h:6
app/ekranlar/paketleme/arsiv.h|namespace tarvix { inline int topla(int x, int y = 2) { return x + y; } }|fonksiyon tarvix::topla(int,int) başka bir başlıkta da tanımlı|app/ekranlar/personel/sorgu.h:8
app/ekranlar/personel/sorgu.h|namespace tarvix { inline constexpr int sinir = 3; } namespace tarvix { }|değişken tarvix::sinir başka bir başlıkta da tanımlı|app/ekranlar/paketleme/arsiv.h:9
SATIRLAR

# The project's own tree passes.
"$betik" "$proje" >/dev/null 2>&1 || basarisiz "projenin ağacı geçmedi: $("$betik" "$proje" 2>&1 | head -5)"

exit $hata
