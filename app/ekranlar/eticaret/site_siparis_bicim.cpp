/*
 * Turns raw order values into the texts, badges and page numbers that the order screens draw.
 * parcalar does the rounding and grouping behind the money forms, so ssPara, ssTl and ssEksiTl
 * differ only in where the sign and "₺" go. The keys listed in ssSekmeler are compared again as
 * literals in ssDurumRozeti, so a key changed in one place has to change in the other. Nothing is
 * kept between calls except the constant tab list.
 */
#include "app/ekranlar/eticaret/site_siparis_bicim.h"

#include "app/core/tema.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <optional>
#include <set>

namespace tarvix {

namespace {

// The digits of |x| rounded to two decimals, with the sign the rules give.
std::pair<QString, QString> parcalar(double x) {
    // Rounding happens once, in hundredths, so a carry reaches the whole part: 0.999 becomes 100
    // and prints "1,00".
    const double yuvarlak = std::round(std::fabs(x) * 100);
    const qint64 kurus = qint64(yuvarlak);
    QString tam = QString::number(kurus / 100);
    // Dots go in from the right, and i > 0 prevents a leading one: "1234567" becomes "1234.567",
    // then "1.234.567", while "123" stays as it is.
    for (int i = int(tam.size()) - 3; i > 0; i -= 3)
        tam.insert(i, u'.');
    const QString ondalik = QStringLiteral("%1").arg(kurus % 100, 2, 10, QChar(u'0'));
    const QString isaret = x < 0 ? QStringLiteral("-") : QString();
    return {isaret, tam + u',' + ondalik};
}

} // namespace

QString ssPara(double x) {
    const auto [isaret, sayi] = parcalar(x);
    return isaret + sayi + QStringLiteral(" ₺");
}

QString ssTl(double x) {
    const auto [isaret, sayi] = parcalar(x);
    return isaret + QStringLiteral("₺") + sayi;
}

QString ssEksiTl(double x) {
    return QStringLiteral("-") + ssTl(std::fabs(x));
}

QString ssSayi(qint64 n) {
    QString s = QString::number(n < 0 ? -n : n);
    for (int i = int(s.size()) - 3; i > 0; i -= 3)
        s.insert(i, u'.');
    return n < 0 ? u'-' + s : s;
}

QString ssTarih(const QString &metin) {
    if (metin.isEmpty())
        return QStringLiteral("-");
    QString iso = metin;
    // The ISO form has "T" between date and time. Only the first space is replaced, and in a copy,
    // so an unreadable text can be returned untouched.
    if (const qsizetype bosluk = iso.indexOf(u' '); bosluk >= 0)
        iso[bosluk] = u'T';
    QDateTime an = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!an.isValid())
        an = QDateTime::fromString(iso, Qt::ISODate);
    if (!an.isValid())
        return metin;
    // A text without a zone parses as local time and keeps its clock reading;
    // "2025-03-05T14:07:00+03:00" shows as 11:07.
    if (an.timeSpec() != Qt::LocalTime)
        an = an.toUTC();
    return an.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

QString ssOran(double x) {
    // The tolerance absorbs floating point noise, so 17.9999999999 prints as "18" and not "18,00".
    if (std::fabs(x - std::round(x)) < 1e-9)
        return QString::number(qint64(std::round(x)));
    return QString::number(x, 'f', 2).replace(u'.', u',');
}

const QList<QPair<QString, QString>> &ssSekmeler() {
    static const QList<QPair<QString, QString>> l{
        {QStringLiteral("yeni"), QStringLiteral("Yeni")},
        {QStringLiteral("hazirlaniyor"), QStringLiteral("Hazırlanıyor")},
        {QStringLiteral("kargoda"), QStringLiteral("Kargoda")},
        {QStringLiteral("teslim"), QStringLiteral("Teslim")},
        {QStringLiteral("iptal"), QStringLiteral("İptaller")},
        {QStringLiteral("iade"), QStringLiteral("İadeler")},
        {QStringLiteral("bekleyen"), QStringLiteral("Ödeme Bekleyen")},
        {QString(), QStringLiteral("Tümü")},
    };
    return l;
}

QString ssSekmeEtiketi(const QString &anahtar) {
    for (const auto &[k, etiket] : ssSekmeler())
        if (k == anahtar)
            return etiket;
    return QStringLiteral("Tümü");
}

SsRozet ssDurumRozeti(const QString &sekme, const QString &durumAd, bool iptal) {
    using namespace Tema::Palet;
    // The cancel flag wins over the tab, and this label ignores the store's status name.
    if (iptal || sekme == u"iptal")
        return {QStringLiteral("İptal"), QColor::fromRgb(kirmizi600)};
    const auto ad = [&durumAd](const char *yedek) {
        return durumAd.isEmpty() ? QString::fromUtf8(yedek) : durumAd;
    };
    if (sekme == u"yeni")
        return {ad("Yeni"), QColor::fromRgb(mavi600)};
    if (sekme == u"hazirlaniyor")
        return {ad("Hazırlanıyor"), QColor::fromRgb(amber600)};
    if (sekme == u"kargoda")
        return {ad("Kargoda"), QColor::fromRgb(turkuaz600)};
    if (sekme == u"teslim")
        return {ad("Teslim"), QColor::fromRgb(yesil700)};
    if (sekme == u"iade")
        return {ad("İade"), QColor::fromRgb(kirmizi600)};
    return {ad("—"), QColor::fromRgb(gri500)};
}

QList<std::optional<int>> ssSayfaPenceresi(int sayfa, int sayfaSayisi) {
    std::set<int> sayfalar{1, sayfaSayisi};
    for (int s = sayfa - 2; s <= sayfa + 2; ++s)
        if (s >= 1 && s <= sayfaSayisi)
            sayfalar.insert(s);
    QList<std::optional<int>> l;
    int onceki = 0;
    for (int s : sayfalar) {
        // With a page count of 0 the set starts as {0, 1}; the 0 is dropped and page 1 alone
        // remains.
        if (s < 1)
            continue;
        // Page 6 of 12 gives 1, gap, 4 to 8, gap, 12. While onceki is 0 nothing is listed yet, so
        // no gap can come first.
        if (onceki && s != onceki + 1)
            l.push_back(std::nullopt);
        l.push_back(s);
        onceki = s;
    }
    return l;
}

} // namespace tarvix
