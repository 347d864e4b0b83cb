/*
 * Converts the label settings between the settings JSON and the texts the form edits, and derives
 * the sizes for drawing. json and toJson build their keys the same way, from the style and size
 * lists, so a name added to a list is both read and written. Sizes stay text all the way through;
 * only KasaEtiketOlcusu::ayardan reads them as numbers, so a value it cannot use is still shown
 * and saved as entered.
 */
#include "app/ekranlar/kasa/firma_ayar/kasa_barkod_ayari.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/ortak/metin_tablosu.h"

#include <algorithm>

namespace tarvix {

namespace {

const QString kWeb = QStringLiteral("kasa_barkod_web_sitesi");
const QString kWebYazi = QStringLiteral("kasa_barkod_web_font_boyut");
const QString kLogoGenislik = QStringLiteral("kasa_barkod_logo_genislik");

// The keys held as free text: four sizes for each of four styles and three single ones, 19 in all.
QStringList metinAnahtarlari() {
    QStringList l;
    for (const QString &s : KasaBarkodAyari::kStiller)
        for (const QString &o : KasaBarkodAyari::kOlculer)
            l << KasaBarkodAyari::olcuAnahtari(s, o);
    l << kWeb << kWebYazi << kLogoGenislik;
    return l;
}

// A value of any JSON type as trimmed text: numbers as written, not quoted.
QString metin(const Json &ayarlar, const QString &anahtar) {
    const Json &v = azAlan(ayarlar, anahtar.toStdString());
    // Null turns into empty text rather than the word "null" that dump would give.
    if (v.is_null())
        return {};
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed();
    return QString::fromStdString(v.dump()).trimmed();
}

// Falls back to varsayilan when ksDn yields no number, then holds the result within alt and ust:
// with limits 20 and 120, a value of 200 becomes 120 and 5 becomes 20.
double olcu(const QString &metin, double varsayilan, double alt, double ust) {
    const std::optional<double> d = ksDn(Json(metin.toStdString()));
    return std::clamp(d.value_or(varsayilan), alt, ust);
}

} // namespace

const QStringList KasaBarkodAyari::kStiller{QStringLiteral("standart"), QStringLiteral("fiyatli"),
                                            QStringLiteral("logolu"), QStringLiteral("logoweb")};
const QStringList KasaBarkodAyari::kOlculer{QStringLiteral("genislik"), QStringLiteral("yukseklik"),
                                            QStringLiteral("barkod_h"), QStringLiteral("font_boyut")};
const QStringList KasaBarkodAyari::kKonumlar{QStringLiteral("left"), QStringLiteral("center"),
                                             QStringLiteral("right")};

QString KasaBarkodAyari::olcuAnahtari(const QString &stil, const QString &olcu) {
    // "logolu" and "genislik" give "kasa_barkod_logolu_genislik".
    return QStringLiteral("kasa_barkod_") + stil + QLatin1Char('_') + olcu;
}

QString KasaBarkodAyari::stilEtiketi(const QString &stil) {
    // The last text serves "standart" and any style not in the table.
    return tablodakiMetin(
        stil,
        {{u"fiyatli", u"Fiyatlı etiket"}, {u"logolu", u"Logolu etiket"}, {u"logoweb", u"Logo + web sitesi"}},
        QStringLiteral("Standart etiket"));
}

QString KasaBarkodAyari::olcuEtiketi(const QString &olcu) {
    return tablodakiMetin(olcu,
                          {{u"yukseklik", u"Yükseklik (mm)"},
                           {u"barkod_h", u"Barkod yüksekliği (mm)"},
                           {u"font_boyut", u"Yazı boyutu"}},
                          QStringLiteral("Genişlik (mm)"));
}

KasaBarkodAyari KasaBarkodAyari::json(const Json &a) {
    KasaBarkodAyari b;
    for (const QString &k : metinAnahtarlari())
        b.alanlar.insert(k, metin(a, k));
    // The text "1" and the number 1 both mean in use, as metin turns either into "1"; everything
    // else is off.
    for (const QString &s : kStiller)
        b.aktif.insert(s, metin(a, QStringLiteral("kasa_barkod_") + s + QStringLiteral("_aktif")) == u"1");
    const QString konum = metin(a, QStringLiteral("kasa_barkod_logo_konum"));
    // A missing or unknown position becomes "center", so konum matches one of the selector's
    // choices.
    b.konum = kKonumlar.contains(konum) ? konum : QStringLiteral("center");
    b.logoYolu = metin(a, QStringLiteral("kasa_barkod_logo_path"));
    return b;
}

Json KasaBarkodAyari::toJson() const {
    Json j = Json::object();
    for (const QString &s : kStiller) {
        for (const QString &o : kOlculer) {
            const QString k = olcuAnahtari(s, o);
            // A key absent from alanlar is written as an empty string, so every key is present in
            // the result.
            j[k.toStdString()] = alanlar.value(k).trimmed().toStdString();
        }
        j[(QStringLiteral("kasa_barkod_") + s + QStringLiteral("_aktif")).toStdString()] =
            aktif.value(s) ? "1" : "0";
    }
    for (const QString &k : {kWeb, kWebYazi, kLogoGenislik})
        j[k.toStdString()] = alanlar.value(k).trimmed().toStdString();
    // Checked again, since konum can be changed after json has run. logoYolu is read but not
    // written back: the logo is stored by its own requests.
    j["kasa_barkod_logo_konum"] =
        (kKonumlar.contains(konum) ? konum : QStringLiteral("center")).toStdString();
    return j;
}

// With no usable settings this gives a 58 by 30 mm label, a 12 mm barcode and font size 8. Each
// size is limited on its own, so a barcode may still be taller than its label.
KasaEtiketOlcusu KasaEtiketOlcusu::ayardan(const KasaBarkodAyari &a, const QString &stil) {
    const auto alan = [&](const char *olcu) {
        return a.alan(KasaBarkodAyari::olcuAnahtari(stil, QLatin1String(olcu)));
    };
    KasaEtiketOlcusu o;
    o.genislikMm = olcu(alan("genislik"), 58, 20, 120);
    o.yukseklikMm = olcu(alan("yukseklik"), 30, 10, 100);
    o.barkodMm = olcu(alan("barkod_h"), 12, 4, 60);
    o.yazi = olcu(alan("font_boyut"), 8, 5, 24);
    return o;
}

} // namespace tarvix
