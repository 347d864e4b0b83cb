#!/usr/bin/env bash
# The number-reading check on a small tree of its own: the kit's reader, readers built on it,
# writing numbers, numbers put into a body as read, texts that are no numbers and comments pass,
# and so do a module's galleries and benchmarks; a planted hand reading, or a typed text put into
# a body unread, fails with its line, in each of its forms; a listed file or finding passes, and a listed
# one that is gone fails; the project's own tree passes.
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

yaz app/core/sayi_okuma_coz.cpp <<'KOD'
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
# Numbers put into a body as they were read, and texts that are no numbers, pass.
yaz app/ekranlar/depo/govde.cpp <<'KOD'
Json govde(DpxGirdi *alan, const QString &ad) {
    const QString m = dpxSayiMetni(*dpxSayiOku(alan->metin(), depoMiktarKurali()));
    Json g{{"miktar", m.toStdString()},
           {"fiyat", dpxSayiOku(alan->metin(), depoFiyatKurali()).value_or(0)},
           {"tutar", etGovdeTutari(alan->metin()).toStdString()},
           {"ad", ad.toStdString()}, {"aciklama", alan->metin().toStdString()}};
    g["kdv_orani"] = dpxSayiMetni(oran).toStdString();
    return g;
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
    printf '%s\n' "$cikti" | grep >/dev/null -F "app/ekranlar/depo/form.cpp:10: $beklenen" ||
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
Json g{{"deger", deger_->metin().trimmed().toStdString()}};|ham metin
Json g{{"tur", "2"}, {"alt", alt.trimmed().toStdString()}};|ham metin
g["birim_fiyat"] = alan->text().toStdString();|ham metin
QJsonObject o{{QStringLiteral("kdv_orani"), kdv_->text()}};|ham metin
govde.insert("miktar", miktar->metin());|ham metin
Json g{{"adet", u8(adet)}};|ham metin
SATIRLAR

# A listed finding passes, a listed file passes whole; an entry that is gone fails.
cat >>"$kok/app/ekranlar/depo/form.cpp" <<'KOD'
const double d = QLocale().toDouble(s);
const double e = alan->metin().toDouble();
KOD
istisnalar_denenir scripts/denetle_sayi_okuma.istisnalar app/ekranlar/depo/form.cpp QLocale "alan metni"

exit $hata
