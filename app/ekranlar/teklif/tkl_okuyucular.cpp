/*
 * Turns loosely typed JSON values and written texts into numbers, codes, labels and colours, with
 * a fallback where the input does not fit. Numbers take two routes: tklD tries the plain decimal
 * form first and hands the rest to tklSayiOku, which removes marks, takes the sign off and then
 * decides what the dots and commas mean. Line types and periods are checked against the same
 * (code, label) tables that give their labels, so one table decides both what is accepted and how
 * it reads.
 */
#include "app/ekranlar/teklif/tkl_okuyucular.h"

#include "app/ekranlar/ortak/pr_sayi.h"

#include <QRegularExpression>

#include <cmath>

namespace tarvix {

namespace {

// A plain decimal: digits with "." as the point, an optional sign and exponent.
bool duzOku(const QString &t, double &sonuc) {
    static const QRegularExpression kDuz(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!kDuz.match(t).hasMatch())
        return false;
    bool tamam = false;
    const double d = t.toDouble(&tamam);
    if (!tamam || !std::isfinite(d))
        return false;
    // Written only on success, so the caller's value survives a failed read such as the
    // overflowing "1e999".
    sonuc = d;
    return true;
}

QString tablodan(const QList<std::pair<QString, QString>> &tablo, const QString &kod, const QString &yedek) {
    for (const auto &[k, etiket] : tablo)
        if (k == kod)
            return etiket;
    return yedek;
}

bool tablodaVar(const QList<std::pair<QString, QString>> &tablo, const QString &kod) {
    for (const auto &satir : tablo)
        if (satir.first == kod)
            return true;
    return false;
}

} // namespace

Json tklM(const Json &v) {
    return azM(v);
}

QList<Json> tklL(const Json &v) {
    return crL(v);
}

double tklD(const Json &v) {
    if (v.is_number()) {
        const double d = v.get<double>();
        // JSON built in memory can hold NaN or infinity; as 0 it cannot spread through later
        // arithmetic.
        return std::isfinite(d) ? d : 0;
    }
    const QString t = crS(v);
    if (t.isEmpty())
        return 0;
    double d = 0;
    // The order matters: "12.500" is 12.5 as a plain decimal, while tklSayiOku would take the dot
    // as a thousands separator and give 12500.
    if (duzOku(t, d))
        return d;
    return tklSayiOku(t).value_or(0);
}

const QRegularExpression &tklParaIsaretleri() {
    static const QRegularExpression kDesen(QStringLiteral("(₺|TRY|TL|USD|EUR|GBP|\\$|€|£|%)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return kDesen;
}

bool tklIsaretAyir(QString &t) {
    bool eksi = false;
    // Brackets come off before the sign, and each one flips the result: "(5)" is negative, "(-5)"
    // positive again. "-(5)" keeps its brackets and is later refused by the digit check.
    if (t.size() >= 2 && t.startsWith(u'(') && t.endsWith(u')')) {
        eksi = true;
        t = t.mid(1, t.size() - 2);
    }
    if (t.startsWith(u'-')) {
        eksi = !eksi;
        t.remove(0, 1);
    } else if (t.startsWith(u'+')) {
        t.remove(0, 1);
    }
    return eksi;
}

QString tklSadeSayiMetni(const QString &metin) {
    QString isaretsiz = metin.trimmed();
    // Marks go before the sign is looked for, so "(1.250,00 ₺)" becomes "(1.250,00)" and "₺-5"
    // becomes "-5".
    isaretsiz.remove(tklParaIsaretleri());
    QString t;
    t.reserve(isaretsiz.size());
    for (const QChar c : isaretsiz)
        if (!c.isSpace() && c != QChar(0x00A0) && c != QChar(0x202F))
            t += c;
    return t;
}

std::optional<double> tklSayiOku(const QString &metin) {
    QString t = tklSadeSayiMetni(metin);
    if (t.isEmpty())
        return std::nullopt;
    const bool eksi = tklIsaretAyir(t);
    static const QRegularExpression kRakamlar(QStringLiteral("^[0-9.,]+$"));
    // Checked for emptiness again because "()" or a lone "-" has nothing left once the sign is
    // off.
    if (t.isEmpty() || !kRakamlar.match(t).hasMatch())
        return std::nullopt;
    const qsizetype virgul = t.lastIndexOf(u','), nokta = t.lastIndexOf(u'.');
    if (virgul >= 0 && nokta >= 0) {
        // With both separators present, the last one is the decimal point: "1.234,56" and
        // "1,234.56" both become "1234.56".
        if (virgul > nokta) {
            t.remove(u'.');
            t.replace(u',', u'.');
        } else {
            t.remove(u',');
        }
    } else if (virgul >= 0) {
        // A single comma is a decimal point even before three digits ("1,234" is 1.234); several
        // can only group ("1,234,567" is 1234567).
        if (t.count(u',') == 1)
            t.replace(u',', u'.');
        else
            t.remove(u',');
    } else if (nokta >= 0) {
        // The first digit must not be 0, so "0.125" stays a decimal, as does "1234.567" with its
        // four leading digits.
        static const QRegularExpression kBinlik(QStringLiteral("^[1-9]\\d{0,2}\\.\\d{3}$"));
        if (t.count(u'.') > 1 || kBinlik.match(t).hasMatch())
            t.remove(u'.');
    }
    bool tamam = false;
    const double d = t.toDouble(&tamam);
    if (!tamam || !std::isfinite(d))
        return std::nullopt;
    return eksi ? -d : d;
}

QString tklSayiKisa(double x, int enCok) {
    // Rounding to enCok decimals first, then writing only the decimals that are not trailing
    // zeros, gives the same digits as rounding to that shorter count directly.
    QString metin = prSayi(x, std::max(0, enCok));
    // Without this check a whole number would lose its own zeros, 100 turning into "1".
    if (metin.contains(u',')) {
        while (metin.endsWith(u'0'))
            metin.chop(1);
        if (metin.endsWith(u','))
            metin.chop(1);
    }
    return metin;
}

const QList<std::pair<QString, QString>> &tklKalemTipleri() {
    static const QList<std::pair<QString, QString>> kTipler{
        {QStringLiteral("urun"), QStringLiteral("Ürün")},
        {QStringLiteral("hizmet"), QStringLiteral("Hizmet")},
        {QStringLiteral("metin"), QStringLiteral("Metin")},
        {QStringLiteral("baslik"), QStringLiteral("Başlık")},
    };
    return kTipler;
}

QString tklKalemTipNormal(const QString &kod) {
    return tablodaVar(tklKalemTipleri(), kod) ? kod : QStringLiteral("urun");
}

QString tklKalemTipEtiketi(const QString &kod) {
    // The code is normalised first, so the lookup finds a row and the empty fallback is not used.
    return tablodan(tklKalemTipleri(), tklKalemTipNormal(kod), QString());
}

bool tklTutarsizTip(const QString &tip) {
    return tip == u"metin" || tip == u"baslik";
}

const QList<std::pair<QString, QString>> &tklPeriyotlar() {
    static const QList<std::pair<QString, QString>> kPeriyotlar{
        {QStringLiteral("tek_seferlik"), QStringLiteral("Tek seferlik")},
        {QStringLiteral("saatlik"), QStringLiteral("Saatlik")},
        {QStringLiteral("gunluk"), QStringLiteral("Günlük")},
        {QStringLiteral("haftalik"), QStringLiteral("Haftalık")},
        {QStringLiteral("aylik"), QStringLiteral("Aylık")},
        {QStringLiteral("ceyreklik"), QStringLiteral("Üç aylık")},
        {QStringLiteral("yillik"), QStringLiteral("Yıllık")},
    };
    return kPeriyotlar;
}

QString tklPeriyotNormal(const QString &kod) {
    return tablodaVar(tklPeriyotlar(), kod) ? kod : QStringLiteral("tek_seferlik");
}

QString tklPeriyotEtiketi(const QString &kod) {
    return tablodan(tklPeriyotlar(), tklPeriyotNormal(kod), QString());
}

QString tklParaNormal(const QString &kod) {
    const QString k = kod.trimmed().toUpper();
    return k.isEmpty() || k == u"TL" || k == u"₺" ? QStringLiteral("TRY") : k;
}

QRgb tklRenkOku(const QString &metin, QRgb yedek) {
    QString t = metin.trimmed();
    if (t.startsWith(u'#'))
        t.remove(0, 1);
    // Each digit is doubled: "abc" becomes "aabbcc".
    if (t.size() == 3)
        t = QString(2, t[0]) + QString(2, t[1]) + QString(2, t[2]);
    if (t.size() != 6)
        return yedek;
    bool tamam = false;
    const uint rgb = t.toUInt(&tamam, 16);
    if (!tamam)
        return yedek;
    return QRgb(0xFF000000u | rgb); // six hex digits fit in 24 bits
}

const QList<std::pair<QString, QString>> &tklBelgeTurleri() {
    static const QList<std::pair<QString, QString>> kTurler{
        {QStringLiteral("urun_teklifi"), QStringLiteral("Ürün Teklifi")},
        {QStringLiteral("hizmet_teklifi"), QStringLiteral("Hizmet Teklifi")},
        {QStringLiteral("karma_teklif"), QStringLiteral("Karma Teklif")},
        {QStringLiteral("proje_teklifi"), QStringLiteral("Proje Teklifi")},
        {QStringLiteral("sozlesme"), QStringLiteral("Sözleşme")},
    };
    return kTurler;
}

QString tklBelgeTuruEtiketi(const QString &kod) {
    // Only the empty code has a default here; an unknown one is shown as it came instead of being
    // folded into a known type.
    if (kod.isEmpty())
        return QStringLiteral("Ürün Teklifi");
    return tablodan(tklBelgeTurleri(), kod, kod);
}

} // namespace tarvix
