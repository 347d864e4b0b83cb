#!/usr/bin/env bash
# The layer check on a small tree of its own: a clean tree passes; an include from the shell into a
# module, or from one module into another it does not link (by a root or a relative path), fails
# with the line; a listed known violation passes; the project's own tree passes.
set -uo pipefail
betik="$1"
kok="$(mktemp -d)"
trap 'rm -rf "$kok"' EXIT
hata=0
basarisiz() { echo "BAŞARISIZ: $*"; hata=1; }

yaz() { mkdir -p "$(dirname "$kok/$1")"; cat >"$kok/$1"; }

yaz app/CMakeLists.txt <<'KOD'
add_subdirectory(core)
add_subdirectory(kabuk)
add_subdirectory(ekranlar)
KOD
yaz app/core/CMakeLists.txt <<<'tarvix_kutuphane(app_core SOURCES ayar.h ayar.cpp)'
yaz app/core/ayar.h <<<'#pragma once'
yaz app/kabuk/CMakeLists.txt <<<'tarvix_kutuphane(app_kabuk SOURCES kabuk.cpp LIBS app_core)'
yaz app/kabuk/kabuk.cpp <<'KOD'
#include "app/core/ayar.h"
#include "app/ekranlar/ekran_coz.h"
KOD
yaz app/ekranlar/ekran_coz.h <<'KOD'
#pragma once
#include "app/ekranlar/stok/stok.h"
KOD
yaz app/ekranlar/ortak/CMakeLists.txt <<'KOD'
# app_cari would be named here in a comment only
tarvix_kutuphane(app_ortak SOURCES ortak.h LIBS app_core)
KOD
yaz app/ekranlar/ortak/ortak.h <<<'#pragma once'
yaz app/ekranlar/cari/CMakeLists.txt <<'KOD'
tarvix_kutuphane(app_cari SOURCES
    cari.h cari.cpp
    LIBS app_core app_ortak)
KOD
yaz app/ekranlar/cari/cari.h <<<'#pragma once'
yaz app/ekranlar/cari/cari.cpp <<'KOD'
#include "app/ekranlar/cari/cari.h"
#include "app/ekranlar/ortak/ortak.h"
#include "cari.h"
KOD
yaz app/ekranlar/stok/CMakeLists.txt <<'KOD'
tarvix_kutuphane(app_stok SOURCES stok.h stok.cpp)
target_link_libraries(app_stok PRIVATE $<BUILD_INTERFACE:app_cari>
    app_core)
KOD
yaz app/ekranlar/stok/stok.h <<<'#pragma once'
yaz app/ekranlar/stok/stok.cpp <<'KOD'
#include "app/ekranlar/stok/stok.h"
#include "app/ekranlar/cari/cari.h"
#include "app/ekranlar/ortak/ortak.h"
KOD
yaz app/ekranlar/stok/alt/alt.cpp <<<'#include "../stok.h"'

# Runs the check; sets kod and cikti.
denetle() { cikti="$("$betik" "$kok" 2>&1)"; kod=$?; }

denetle
[ "$kod" -eq 0 ] || basarisiz "temiz ağaç için çıkış kodu $kod: $cikti"

# The stock module links app_cari only through a generator expression; without that link the
# same include is a violation.
cp "$kok/app/ekranlar/stok/CMakeLists.txt" "$kok/stok.yedek"
yaz app/ekranlar/stok/CMakeLists.txt <<<'tarvix_kutuphane(app_stok SOURCES stok.h stok.cpp LIBS app_core app_ortak)'
denetle
[ "$kod" -eq 1 ] || basarisiz "bağlanmamış modülün başlığı için çıkış kodu $kod"
printf '%s\n' "$cikti" | grep -q "^app/ekranlar/stok/stok.cpp:2: .*'stok'.*'cari'" ||
    basarisiz "bağlanmamış modülün başlığı satırıyla bildirilmedi: $cikti"
cp "$kok/stok.yedek" "$kok/app/ekranlar/stok/CMakeLists.txt"

# A relative path into another module; the folder's sibling file is fine.
echo '#include "../../cari/cari.h"' >>"$kok/app/ekranlar/stok/alt/alt.cpp"
echo '#include "../stok/stok.h"' >>"$kok/app/ekranlar/cari/cari.cpp"
denetle
[ "$kod" -eq 1 ] || basarisiz "göreli yolla modül içi için çıkış kodu $kod"
satirlar="$(printf '%s\n' "$cikti" | grep -c '^app/')"
[ "$satirlar" -eq 1 ] || basarisiz "göreli yolda $satirlar bulgu, 1 bekleniyordu: $cikti"
printf '%s\n' "$cikti" | grep -q "^app/ekranlar/cari/cari.cpp:4: .*app/ekranlar/stok/stok.h" ||
    basarisiz "göreli yol çözülmedi: $cikti"
sed -i '$d' "$kok/app/ekranlar/cari/cari.cpp"

# The shell may not include a module header, even a shared one; a listed pair is tolerated.
echo '#include "app/ekranlar/ortak/ortak.h"' >>"$kok/app/kabuk/kabuk.cpp"
yaz app/ana_giris.cpp <<<'#include "app/ekranlar/cari/cari.h"'
denetle
[ "$kod" -eq 1 ] || basarisiz "kabuktan modül başlığı için çıkış kodu $kod"
for beklenen in "app/kabuk/kabuk.cpp:3: " "app/ana_giris.cpp:1: "; do
    printf '%s\n' "$cikti" | grep -qF "$beklenen" || basarisiz "'$beklenen' bildirilmedi: $cikti"
done
yaz scripts/denetle_katmanlar.istisnalar <<'KOD'
# known
app/kabuk/kabuk.cpp app/ekranlar/ortak/ortak.h
app/ana_giris.cpp   app/ekranlar/cari/cari.h   # being moved
KOD
denetle
[ "$kod" -eq 0 ] || basarisiz "istisna listesindeki ihlaller geçmedi ($kod): $cikti"
printf '%s\n' "$cikti" | grep -q "2 bilinen ihlal" || basarisiz "hoş görülen ihlaller sayılmadı: $cikti"

# A listed violation that is gone is pointed out but does not fail.
sed -i '$d' "$kok/app/kabuk/kabuk.cpp"
denetle
[ "$kod" -eq 0 ] || basarisiz "eskimiş istisna ile çıkış kodu $kod"
printf '%s\n' "$cikti" | grep -q "silinebilir: app/kabuk/kabuk.cpp app/ekranlar/ortak/ortak.h" ||
    basarisiz "eskimiş istisna söylenmedi: $cikti"

echo 'tek_sozcuk' >>"$kok/scripts/denetle_katmanlar.istisnalar"
denetle
[ "$kod" -eq 2 ] || basarisiz "bozuk istisna satırı için çıkış kodu $kod"
"$betik" "$kok/yok" >/dev/null 2>&1
[ $? -eq 2 ] || basarisiz "olmayan kök 2 ile bitmedi"

cikti="$("$betik" 2>&1)"
kod=$?
[ "$kod" -eq 0 ] || basarisiz "projenin kendi ağacı geçmiyor: $cikti"

exit $hata
