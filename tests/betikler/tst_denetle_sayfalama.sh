#!/usr/bin/env bash
# The pager check on a small tree of its own: the kit's pager and texts that only look alike
# pass, and so do comments and a module's galleries and benchmarks; a planted hand-built pager fails with its line, in each of its forms;
# a listed file or finding passes, and a listed one that is gone fails; the project's own tree
# passes.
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

yaz app/kit/dpx_sayfalama.cpp <<'KOD'
auto *o = new DpxDugme({.etiket = QStringLiteral("‹ Önceki")}, this);
const QString m = QStringLiteral("Sayfa ") + QString::number(s) + QStringLiteral(" / ") + QString::number(n);
KOD
yaz app/ekranlar/depo/liste.cpp <<'KOD'
// The old pager said "Önceki" and "Sayfa 1 / 2"; /* "Sonraki ›" */ too.
void kur(QWidget *ust) {
    auto *p = new DpxSayfalama(DpxSayfalama::Ayar::etiketliHesaptan(h, git), ust);
    setToolTip(QStringLiteral("Önceki gün"));
    const QString a = QStringLiteral("Sayfa ") + QString::number(n) + QStringLiteral(" yükleniyor…");
    const QString b = QStringLiteral("Sonraki: ") + zaman;
    const QString c = QStringLiteral("Sayfa başına");
}
KOD
# A module's gallery and benchmark are not the program.
yaz app/ekranlar/cari/araclar/galeri/main.cpp <<<'const QString o = QStringLiteral("‹ Önceki");'
yaz app/ekranlar/cari/bench/liste/liste_bench.cpp <<<'const QString s = QStringLiteral("Sayfa %1 / %2");'

# Runs the check; sets kod and cikti.
denetle() { cikti="$("$betik" "$kok" 2>&1)"; kod=$?; }

denetle
[ "$kod" -eq 0 ] || basarisiz "temiz ağaç için çıkış kodu $kod: $cikti"

# Each form of a hand-built pager, planted as the last line of the file: what the check reports.
while IFS='|' read -r satir beklenen; do
    echo "$satir" >>"$kok/app/ekranlar/depo/liste.cpp"
    denetle
    [ "$kod" -eq 1 ] || basarisiz "'$satir' için çıkış kodu $kod"
    printf '%s\n' "$cikti" | grep >/dev/null -F "app/ekranlar/depo/liste.cpp:9: $beklenen" ||
        basarisiz "'$satir' satırıyla bildirilmedi: $cikti"
    sed -i '$d' "$kok/app/ekranlar/depo/liste.cpp"
done <<'SATIRLAR'
auto *o = new DpxDugme({.etiket = QStringLiteral("Önceki"), .eylem = git});|Önceki
auto *s = new DpxDugme({.etiket = QStringLiteral("Sonraki ›")});|Sonraki ›
d->setToolTip(QStringLiteral(" « Önceki sayfa "));| « Önceki sayfa 
auto *l = etiket(QStringLiteral("Sayfa %1 / %2").arg(s).arg(n));|Sayfa %1 / %2
auto *l = etiket(QStringLiteral("Sayfa ") + QString::number(s) + QStringLiteral(" / ") + QString::number(n));|Sayfa … / …
SATIRLAR

# A listed finding passes, a listed file passes whole; an entry that is gone fails.
cat >>"$kok/app/ekranlar/depo/liste.cpp" <<'KOD'
auto *o = new DpxDugme({.etiket = QStringLiteral("Önceki")});
auto *s = new DpxDugme({.etiket = QStringLiteral("Sonraki")});
KOD
istisnalar_denenir scripts/denetle_sayfalama.istisnalar app/ekranlar/depo/liste.cpp Önceki Sonraki

exit $hata
