/*
 * Turns loosely typed values into numbers, texts and dates, and turns those back into Turkish
 * display text. The number readers take a real JSON number directly and send other text through
 * ksS, so blanks around it never matter. The amount and quantity formatters round with ksYuvarla
 * before they build any text, so both follow the same rule for halves. Dates pass through
 * ksTarihOku, and price conversion rests on the unit names that ksAgirlikTuru recognises.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QRegularExpression>

#include <array>
#include <cmath>
#include <limits>

namespace tarvix {

namespace {

std::optional<double> gercekOku(const QString &metin) {
    bool tamam = false;
    const double d = metin.toDouble(&tamam);
    // "inf" and "nan" parse, but no amount may become one.
    if (!tamam || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// Expects bare digits without a sign, since a "-" would be counted as a digit and shift the
// grouping.
QString binlikli(const QString &tamKisim) {
    QString sonuc;
    sonuc.reserve(tamKisim.size() + tamKisim.size() / 3);
    const qsizetype n = tamKisim.size();
    for (qsizetype i = 0; i < n; ++i) {
        // The digits still to come decide the dot: for "1234567" it falls before index 1 (6 left)
        // and index 4 (3 left), giving "1.234.567". The i > 0 test keeps "123" from starting with
        // one.
        if (i > 0 && (n - i) % 3 == 0)
            sonuc += QLatin1Char('.');
        sonuc += tamKisim[i];
    }
    return sonuc;
}

} // namespace

QString ksS(const Json &v) {
    return azS(v).trimmed();
}

qint64 ksI(const Json &v, qint64 varsayilan) {
    if (v.is_number_integer() || v.is_number_float())
        return azI(v);
    if (v.is_boolean())
        return varsayilan;
    bool tamam = false;
    const qint64 sayi = ksS(v).toLongLong(&tamam, 10);
    return tamam ? sayi : varsayilan;
}

std::optional<double> ksDn(const Json &v) {
    if (v.is_number()) {
        const double d = v.get<double>();
        return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
    }
    if (v.is_boolean())
        return std::nullopt;
    const QString metin = ksS(v);
    if (metin.isEmpty())
        return std::nullopt;
    // The plain reading goes first, so "1.234" is 1.234 here and not 1234. Only text it refuses,
    // such as "1.234,56" or "12,5", reaches the Turkish reading below.
    if (const auto d = gercekOku(metin))
        return d;
    QString turkce = metin;
    turkce.remove(QLatin1Char('.'));
    turkce.replace(QLatin1Char(','), QLatin1Char('.'));
    return gercekOku(turkce);
}

double ksD(const Json &v, double varsayilan) {
    return ksDn(v).value_or(varsayilan);
}

bool ksB(const Json &v) {
    if (v.is_boolean())
        return v.get<bool>();
    // Only exactly 1 counts, so 2 or 0.5 is false. The text test below is just as strict: "True"
    // or " 1" is false.
    if (v.is_number())
        return v.get<double>() == 1.0;
    if (v.is_string()) {
        const auto &s = v.get_ref<const std::string &>();
        return s == "1" || s == "true";
    }
    return false;
}

QList<Json> ksL(const Json &v) {
    return azNesneler(v);
}

Json ksIlk(const Json &m, std::initializer_list<std::string_view> anahtarlar) {
    if (!m.is_object())
        return nullptr;
    for (const std::string_view anahtar : anahtarlar) {
        const auto it = m.find(anahtar);
        if (it == m.end() || it->is_null())
            continue;
        // Blank text counts as missing, so {"ad": " ", "name": "Süt"} asked for ad, then name
        // gives "Süt". A 0, a false or an empty list still qualifies and ends the search.
        if (it->is_string() && QString::fromStdString(it->get_ref<const std::string &>()).trimmed().isEmpty())
            continue;
        return *it;
    }
    return nullptr;
}

std::optional<QDateTime> ksTarihOku(const QString &metin) {
    QString t = metin.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1String("0000")))
        return std::nullopt;
    // ISO parsing expects "T" between date and time, so the first space becomes one. A date alone
    // has no space and is parsed as it stands.
    if (!t.contains(QLatin1Char('T'))) {
        const qsizetype bosluk = t.indexOf(QLatin1Char(' '));
        if (bosluk >= 0)
            t[bosluk] = QLatin1Char('T');
    }
    const QDateTime zaman = QDateTime::fromString(t, Qt::ISODate);
    if (!zaman.isValid())
        return std::nullopt;
    // A text without a zone is already local time and keeps its clock reading. One with a zone is
    // converted: "2025-03-01T11:05:00Z" becomes 14:05 on a computer at UTC+3.
    return zaman.timeSpec() == Qt::LocalTime ? zaman : zaman.toLocalTime();
}

double ksYuvarla(double x, int n) {
    if (!std::isfinite(x))
        return x;
    const double f = std::pow(10.0, n);
    // Six decimals of x·f as text and back: 2.675·100 is 267.49999999999997 in binary and must
    // round as 267.5.
    const double temiz = QString::number(x * f, 'f', 6).toDouble();
    return std::round(temiz) / f;
}

QString ksSayi(double x, int ondalik) {
    if (!std::isfinite(x))
        x = 0;
    if (ondalik < 0)
        ondalik = 0;
    // The absolute value is rounded and the sign is added at the end, so the grouping sees digits
    // only.
    const QString metin = QString::number(ksYuvarla(std::fabs(x), ondalik), 'f', ondalik);
    const qsizetype nokta = metin.indexOf(QLatin1Char('.'));
    const QString tam = nokta < 0 ? metin : metin.left(nokta);
    QString sonuc = binlikli(tam);
    if (nokta >= 0)
        sonuc += QLatin1Char(',') + metin.mid(nokta + 1);
    // The sign depends on the rounded digits, not on x: -0.004 gives "0.00", which has no digit
    // but 0, and so prints "0,00" without a minus.
    bool sifir = true;
    for (const QChar c : metin)
        if (c.isDigit() && c != QLatin1Char('0'))
            sifir = false;
    if (x < 0 && !sifir)
        sonuc.prepend(QLatin1Char('-'));
    return sonuc;
}

QString ksPara(double x) {
    return ksSayi(x) + QStringLiteral(" ₺");
}

QString ksMiktar(double x) {
    if (!std::isfinite(x))
        x = 0;
    QString metin = QString::number(ksYuvarla(x, 3), 'f', 3);
    // The fixed three decimals guarantee a point, which stops this loop: 10 goes from "10.000" to
    // "10." and then "10", keeping its own zero.
    while (metin.endsWith(QLatin1Char('0')))
        metin.chop(1);
    if (metin.endsWith(QLatin1Char('.')))
        metin.chop(1);
    if (metin == QLatin1String("-0"))
        metin = QStringLiteral("0");
    metin.replace(QLatin1Char('.'), QLatin1Char(','));
    return metin;
}

QString ksTarihSaat(const QString &metin) {
    const QString t = metin.trimmed();
    const std::optional<QDateTime> zaman = ksTarihOku(t);
    if (!zaman)
        return t;
    QString sonuc = zaman->date().toString(QStringLiteral("dd.MM.yyyy"));
    // A bare date has 10 characters, so a longer text is taken to carry a time. Without this test
    // "2025-03-01" would show a midnight nobody entered.
    if (t.size() >= 11)
        sonuc += QLatin1Char(' ') + zaman->time().toString(QStringLiteral("HH:mm"));
    return sonuc;
}

QString ksAramaAnahtari(const QString &metin) {
    QString t = metin;
    t.replace(QChar(0x0130), QLatin1Char('i')); // İ
    t.replace(QLatin1Char('I'), QChar(0x0131)); // I → ı, the Turkish way
    t = t.toLower();
    static const std::array<std::pair<char16_t, char16_t>, 6> kDonusum{{
        {u'ı', u'i'},
        {u'ş', u's'},
        {u'ğ', u'g'},
        {u'ü', u'u'},
        {u'ö', u'o'},
        {u'ç', u'c'},
    }};
    // Runs after lower-casing, so the table needs only the small letters. The "ı" made above also
    // ends as "i", so "IŞIK" and "ışık" both give "isik".
    for (const auto &[eski, yeni] : kDonusum)
        t.replace(QChar(eski), QChar(yeni));
    return t.simplified();
}

std::optional<QString> ksAgirlikTuru(const QString &birim) {
    QString t = birim.toLower();
    static const QRegularExpression kBosluk(QStringLiteral("\\s"));
    t.remove(kBosluk);
    if (t == u"kg" || t == u"kilogram" || t == u"kilo")
        return QStringLiteral("kg");
    if (t == u"gr" || t == u"gram" || t == u"g")
        return QStringLiteral("gr");
    return std::nullopt;
}

double ksFiyatCevir(const QString &urunBirimi, const QString &satisBirimi, double fiyat) {
    const auto urun = ksAgirlikTuru(urunBirimi);
    const auto satis = ksAgirlikTuru(satisBirimi);
    if (!urun || !satis || *urun == *satis)
        return fiyat;
    // The units are known to differ here, so one test settles the direction: 250 per kg sold by
    // gram is 0.25, and 0.25 per gram sold by kg is 250.
    return *urun == u"kg" ? fiyat / 1000.0 : fiyat * 1000.0;
}

QString ksIslemIdUret() {
    return modulIslemIdUret();
}

bool ksIslemIdGecerli(const QString &metin) {
    return modulIslemIdGecerli(metin);
}

} // namespace tarvix
