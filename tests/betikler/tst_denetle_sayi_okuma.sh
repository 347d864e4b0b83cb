#!/usr/bin/env bash
# The number-reading check on a small tree of its own: the kit's reader, readers built on it,
# writing numbers and comments pass, and so do a module's galleries and benchmarks; a planted hand
# reading fails with its line, in each of its forms; a listed file or finding passes, and a listed
# one that is gone fails; the project's own tree passes.
set -uo pipefail
betik="$1"
kok="$(mktemp -d)"
trap 'rm -rf "$kok"' EXIT
hata=0
basarisiz() { echo "BAŞARISIZ: $*"; hata=1; }
. "$(dirname "${BASH_SOURCE[0]}")/istisna_listesi.sh"

yaz() { mkdir -p "$(dirname "$kok/$1")"; cat >"$kok/$1"; }

yaz app/kit/dpx_sayi_coz.cpp <<'KOD'
DpxSayiOkumasi dpxSayiCoz(const QString &m) { QString s = m; s.replace(u',', u'.'); return oku(s.toDouble()); }
KOD
yaz app/ekranlar/depo/form.cpp <<'KOD'
// The old reader did t.replace(u',', u'.').toDouble() and QLocale(QLocale::Turkish).toDouble(t);
/* alan->metin().toDouble() too. */
double depoMiktarOku(const QString &m) { return dpxSayiOku(m, depoMiktarKurali()).deger; }
double depoFiyatOku(const QString &m) { return depoMiktarOku(m) * 1.0; }
void kaydet(DpxGirdi *alan) {
    const double d = depoFiyatOku(alan->metin());
    const QString g = QLocale().toString(d) + t.replace(u',', u';');
    const int n = alan->metin().toInt();
}
KOD
# A module's gallery and benchmark are not the program.
yaz app/ekranlar/cari/araclar/galeri/main.cpp <<<'const double d = e->text().toDouble();'
yaz app/ekranlar/cari/bench/liste/liste_bench.cpp <<<'const double d = QString(t).replace(",", ".").toDouble();'

# Runs the check; sets kod and cikti.
denetle() { cikti="$("$betik" "$kok" 2>&1)"; kod=$?; }

denetle
[ "$kod" -eq 0 ] || basarisiz "temiz ağaç için çıkış kodu $kod: $cikti"

# Each form of a hand reading, planted as the last line of the file: what the check reports.
while IFS='|' read -r satir beklenen; do
    echo "$satir" >>"$kok/app/ekranlar/depo/form.cpp"
    denetle
    [ "$kod" -eq 1 ] || basarisiz "'$satir' için çıkış kodu $kod"
    printf '%s\n' "$cikti" | grep -qF "app/ekranlar/depo/form.cpp:10: $beklenen" ||
        basarisiz "'$satir' satırıyla bildirilmedi: $cikti"
    sed -i '$d' "$kok/app/ekranlar/depo/form.cpp"
done <<'SATIRLAR'
const double d = QString(t).replace(u',', u'.').toDouble();|virgül→nokta
s.replace(QLatin1Char(','), QLatin1Char('.'));|virgül→nokta
s = s.replace(QStringLiteral(","), QStringLiteral("."));|virgül→nokta
const double d = QLocale(QLocale::Turkish).toDouble(s, &ok);|QLocale
const double d = alan->metin().toDouble(&ok);|alan metni
const float f = e->text().trimmed().toFloat();|alan metni
static double prSayiOku(const QString &s) { return s.toDouble(); }|okuyucu prSayiOku
SATIRLAR

# A listed finding passes, a listed file passes whole; an entry that is gone fails.
cat >>"$kok/app/ekranlar/depo/form.cpp" <<'KOD'
const double d = QLocale().toDouble(s);
const double e = alan->metin().toDouble();
KOD
istisnalar_denenir scripts/denetle_sayi_okuma.istisnalar app/ekranlar/depo/form.cpp QLocale "alan metni"

exit $hata
