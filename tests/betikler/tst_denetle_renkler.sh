#!/usr/bin/env bash
# The colour check on a small tree of its own: colours from the token files pass, and so do
# comments, masks, Qt::transparent and a module's galleries and benchmarks; each kind of colour literal outside the token files fails
# with its line; a listed file or literal passes, and a listed one that is gone fails; the
# project's own tree passes.
set -uo pipefail
# The checks' output is searched by a grep that reads it whole (>/dev/null, not -q): under pipefail
# a grep -q that stops at its first match can end printf with SIGPIPE and fail the pipeline on a
# loaded machine.
betik="$1"
kok="$(mktemp -d)"
trap 'rm -rf "$kok"' EXIT
hata=0
basarisiz() { echo "BAŞARISIZ: $*"; hata=1; }
. "$(dirname "${BASH_SOURCE[0]}")/istisna_listesi.sh"

yaz() { mkdir -p "$(dirname "$kok/$1")"; cat >"$kok/$1"; }

yaz app/core/tema.h <<'KOD'
#pragma once
inline constexpr unsigned gri200 = 0xFFE2E8F0;
KOD
yaz app/ekranlar/cari/cari.cpp <<'KOD'
// The border was #E2E8F0 and QColor(1, 2, 3) before; see Qt::white.
#include "app/core/tema.h"
void ciz(QPainter &p, unsigned argb, int kod) {
    p.setPen(QColor::fromRgba(gri200));
    p.setBrush(Qt::transparent);
    const unsigned opak = 0xFF000000u | (argb & 0x00FFFFFFu);
    const bool gecerli = kod <= 0x10FFFF;
    /* rgba(0, 0, 0, 0.5) */
    w->setStyleSheet(QStringLiteral("#cariKarti { color: %1; white-space: nowrap; }").arg(renk(gri200)));
}
KOD
# A module's gallery and benchmark, which are not the program, may write out their sample colours.
yaz app/ekranlar/cari/araclar/galeri/main.cpp <<<'const QColor ornek(0xFF334155);'
yaz app/ekranlar/cari/bench/liste/liste_bench.cpp <<<'const char *renk = "#10b981";'

# Runs the check; sets kod and cikti.
denetle() { cikti="$("$betik" "$kok" 2>&1)"; kod=$?; }

denetle
[ "$kod" -eq 0 ] || basarisiz "temiz ağaç için çıkış kodu $kod: $cikti"

# Each form, planted as the last line of the file: the literal the check reports for it.
while IFS='|' read -r satir beklenen; do
    echo "$satir" >>"$kok/app/ekranlar/cari/cari.cpp"
    denetle
    [ "$kod" -eq 1 ] || basarisiz "'$satir' için çıkış kodu $kod"
    printf '%s\n' "$cikti" | grep >/dev/null -F "app/ekranlar/cari/cari.cpp:11: $beklenen" ||
        basarisiz "'$satir' satırıyla bildirilmedi: $cikti"
    sed -i '$d' "$kok/app/ekranlar/cari/cari.cpp"
done <<'SATIRLAR'
auto s = QStringLiteral("background:#E2E8F0;");|#E2E8F0
auto s = QStringLiteral("border: 1px solid rgba(255,255,255,0.10);");|rgba(255,255,255,0.10)
auto s = QStringLiteral("QLabel { color: white; }");|white
QColor c(0x25, 0x63, 0xEB);|QColor c(0x25, 0x63, 0xEB
QColor c = QColor(15, 23, 42, alfa);|QColor(15, 23, 42
constexpr QRgb kKenar = 0xFFE6E9EF;|0xFFE6E9EF
const QRgb ciftler[] = {0xEEF2FF};|0xEEF2FF
p.setPen(Qt::white);|Qt::white
SATIRLAR

# A listed literal passes, a listed file passes whole; an entry that is gone fails.
cat >>"$kok/app/ekranlar/cari/cari.cpp" <<'KOD'
constexpr QRgb kMarka = 0xFFF27A1A;
p.setPen(Qt::black);
KOD
istisnalar_denenir scripts/denetle_renkler.istisnalar app/ekranlar/cari/cari.cpp 0xFFF27A1A Qt::black

exit $hata
