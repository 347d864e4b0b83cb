#include "app/ekranlar/ortak/kargo_adi.h"

#include <QRegularExpression>

#include <array>

namespace tarvix {

namespace {

struct BilinenKargo {
    QRegularExpression kalip;
    QString ad;
};

// Tried in order on the lower-cased name; matched anywhere. Word boundaries are ASCII ones, so
// "pttavm" has no word end after "ptt" while "ptt kargo" has.
const std::array<BilinenKargo, 16> &bilinen() {
    static const std::array<BilinenKargo, 16> tablo{{
        {QRegularExpression(QStringLiteral("trendyol\\s*express|^tex\\b")), QStringLiteral("TEX")},
        {QRegularExpression(QStringLiteral("hepsi\\s*jet")), QStringLiteral("HepsiJet")},
        {QRegularExpression(QStringLiteral("s[üu]rat")), QStringLiteral("Sürat")},
        {QRegularExpression(QStringLiteral("yurt\\s*i[çc]i")), QStringLiteral("Yurtiçi")},
        {QRegularExpression(QStringLiteral("aras")), QStringLiteral("Aras")},
        {QRegularExpression(QStringLiteral("\\bptt\\b")), QStringLiteral("PTT")},
        {QRegularExpression(QStringLiteral("dhl")), QStringLiteral("DHL")},
        {QRegularExpression(QStringLiteral("\\bmng\\b")), QStringLiteral("MNG")},
        {QRegularExpression(QStringLiteral("kolay\\s*gelsin")), QStringLiteral("Kolay Gelsin")},
        {QRegularExpression(QStringLiteral("sendeo")), QStringLiteral("Sendeo")},
        {QRegularExpression(QStringLiteral("\\bups\\b")), QStringLiteral("UPS")},
        {QRegularExpression(QStringLiteral("horoz")), QStringLiteral("Horoz")},
        {QRegularExpression(QStringLiteral("borusan")), QStringLiteral("Borusan")},
        {QRegularExpression(QStringLiteral("n\\s*kolay")), QStringLiteral("N Kolay")},
        {QRegularExpression(QStringLiteral("navlungo")), QStringLiteral("Navlungo")},
        {QRegularExpression(QStringLiteral("geliver")), QStringLiteral("Geliver")},
    }};
    return tablo;
}

// Words that only say "carrier" or the company form; each counts only as a word of its own (no
// letter of any alphabet, digit or underscore touching it).
const QRegularExpression &dolguKelimeleri() {
    static const QRegularExpression kalip(
        QStringLiteral(
            "(?<![\\p{L}\\p{Nd}_])(?:marketplace|kargo|cargo|lojistik|a\\.?ş\\.?)(?![\\p{L}\\p{Nd}_])"),
        QRegularExpression::CaseInsensitiveOption);
    return kalip;
}

QString turkceKucukHarf(QString metin) {
    metin.replace(QChar(0x0130), QLatin1Char('i')).replace(QLatin1Char('I'), QChar(0x0131));
    return metin.toLower();
}

} // namespace

QString kargoAdi(const QString &ham) {
    const QString kirpik = ham.trimmed();
    if (kirpik.isEmpty() || kirpik == QStringLiteral("—") || kirpik == QStringLiteral("-"))
        return kKargoBelirtilmemis;
    const QString kucuk = turkceKucukHarf(kirpik);
    for (const BilinenKargo &kargo : bilinen())
        if (kargo.kalip.match(kucuk).hasMatch())
            return kargo.ad;
    QString ad = kirpik;
    ad.remove(dolguKelimeleri());
    ad = ad.simplified();
    return ad.isEmpty() ? kKargoBelirtilmemis : ad;
}

} // namespace tarvix
