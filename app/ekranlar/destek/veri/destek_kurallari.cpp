/*
 * Holds stateless rules for tickets, text, sizes and times: each function works from its arguments
 * alone, apart from the built-in dictionary and the computer's time zone. Functions that need the
 * present time take it as a parameter instead of reading the clock. Lengths are counted in code
 * points, and the counting and cutting functions must step over surrogate pairs in the same way.
 * Unknown statuses and categories fall through to a neutral colour or icon instead of failing.
 */
#include "app/ekranlar/destek/veri/destek_kurallari.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/api_zarf.h"

#include <cmath>
#include <limits>

namespace tarvix {

namespace {

// "1234567" → "1.234.567".
QString binlik(qint64 n) {
    // The dots go in from the right, on the digits alone; the sign is added last so that it isn't
    // counted as a digit. With "123456" the loop inserts at 3 and stops at 0, so no dot leads the
    // number.
    QString rakamlar = QString::number(n < 0 ? -n : n);
    for (qsizetype i = rakamlar.size() - 3; i > 0; i -= 3)
        rakamlar.insert(i, u'.');
    return n < 0 ? u'-' + rakamlar : rakamlar;
}

QString ikiHane(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

// The three lists fall back one by one: a server that sends only categories keeps those and gets
// the built-in priorities and statuses.
DestekSozluk destekSozlukTamamla(const DestekSozluk &sozluk) {
    const DestekSozluk &y = DestekSozluk::yerlesik();
    return {sozluk.kategoriler.isEmpty() ? y.kategoriler : sozluk.kategoriler,
            sozluk.oncelikler.isEmpty() ? y.oncelikler : sozluk.oncelikler,
            sozluk.durumlar.isEmpty() ? y.durumlar : sozluk.durumlar};
}

bool destekYanitlanabilir(const QString &durum) {
    return durum != u"kapali";
}

// Differs from destekYanitlanabilir for an empty status: such a ticket may be answered but not
// closed.
bool destekKapatilabilir(const QString &durum) {
    return !durum.isEmpty() && durum != u"kapali";
}

// A change in the unread count or the rating alone leaves the signature the same.
QString destekTalepImzasi(const DestekTalep &talep) {
    return talep.sonMesajAt + u'|' + talep.durum;
}

// A valid pair moves i twice but n once, so an emoji of two UTF-16 units counts as 1. A lone
// surrogate counts as 1 too.
qsizetype destekUzunluk(const QString &metin) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < metin.size(); ++i, ++n)
        if (metin[i].isHighSurrogate() && i + 1 < metin.size() && metin[i + 1].isLowSurrogate())
            ++i;
    return n;
}

// Steps exactly as destekUzunluk does, so the result never measures more than n. An n beyond the
// end gives the whole text.
QString destekIlkKodNoktalari(const QString &metin, qsizetype n) {
    qsizetype i = 0;
    for (qsizetype sayilan = 0; i < metin.size() && sayilan < n; ++i, ++sayilan)
        if (metin[i].isHighSurrogate() && i + 1 < metin.size() && metin[i + 1].isLowSurrogate())
            ++i;
    return metin.left(i);
}

QString destekAramaKirp(const QString &metin) {
    const QString t = metin.trimmed();
    if (destekUzunluk(t) <= 80)
        return t;
    // The cut may fall right after a blank inside the text, hence the second trim.
    return destekIlkKodNoktalari(t, 80).trimmed();
}

// The I-like letters are replaced before toLower, because lowering "İ" gives an "i" followed by a
// combining dot, which would match nothing typed. "IŞIK" and "ışık" both end as "işik".
QString destekAdAnahtari(const QString &ad) {
    QString t = ad.simplified();
    for (QChar &c : t)
        if (c == u'İ' || c == u'I' || c == u'ı')
            c = u'i';
    return t.toLower();
}

QString destekBoyutMetni(qint64 bayt) {
    if (bayt < 1024)
        return QString::number(bayt) + QStringLiteral(" B");
    // Rounds to the nearest KB. The unit is chosen before rounding, so 1048575 bytes show as
    // "1.024 KB" and not as "1,0 MB".
    if (bayt < 1048576)
        return binlik((bayt + 512) / 1024) + QStringLiteral(" KB");
    // Tenths of a megabyte, rounded half away from zero, in whole numbers so that no binary
    // fraction tips a half.
    const qint64 onda = bayt > std::numeric_limits<qint64>::max() / 10
                            ? qint64(std::llround(double(bayt) / 104857.6))
                            : (bayt * 10 + 524288) / 1048576;
    // For 1500000 bytes the sum is 15524288, which divided by 1048576 gives 14 tenths, split here
    // into 1 and 4. The floating-point branch above serves sizes whose product with 10 would
    // overflow.
    return binlik(onda / 10) + u',' + QString::number(onda % 10) + QStringLiteral(" MB");
}

QString destekGoreceli(const QDateTime &once, const QDateTime &simdi) {
    // A time in the future gives a negative difference and reads as "şimdi". The divisions drop
    // the remainder: 7199 seconds are "1 sa önce".
    const qint64 fark = once.secsTo(simdi);
    if (fark < 60)
        return QStringLiteral("şimdi");
    if (fark < 3600)
        return QString::number(fark / 60) + QStringLiteral(" dk önce");
    if (fark < 86400)
        return QString::number(fark / 3600) + QStringLiteral(" sa önce");
    return QString::number(fark / 86400) + QStringLiteral(" gün önce");
}

std::optional<QDateTime> destekTarihOku(const QString &metin) {
    QString iso = metin.trimmed();
    // The ISO formats expect a "T" between date and time, where the server may send a blank.
    if (const qsizetype bosluk = iso.indexOf(u' '); bosluk >= 0)
        iso[bosluk] = u'T';
    QDateTime an = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!an.isValid())
        an = QDateTime::fromString(iso, Qt::ISODate);
    if (!an.isValid())
        return std::nullopt;
    // A time with a zone is shown on the computer's clock, as a time without one already is.
    return an.toLocalTime();
}

QString destekKisaTarih(const QString &metin, const QDateTime &simdi) {
    const std::optional<QDateTime> an = destekTarihOku(metin);
    if (!an)
        return metin;
    // Counts calendar days, not spans of 24 hours: 23:59 seen at 00:01 is already "Dün". Both
    // sides are in local time, and a future day falls through to the full date.
    const qint64 gun = an->date().daysTo(simdi.toLocalTime().date());
    const QString saat = ikiHane(an->time().hour()) + u':' + ikiHane(an->time().minute());
    if (gun == 0)
        return QStringLiteral("Bugün ") + saat;
    if (gun == 1)
        return QStringLiteral("Dün ") + saat;
    return destekTarih(metin);
}

std::pair<QRgb, QRgb> destekDurumRenkleri(const QString &durum) {
    namespace P = Tema::Palet;
    if (durum == u"acik")
        return {P::mavi50, P::mavi700};
    if (durum == u"yanitlandi")
        return {P::yesil50, P::yesil700};
    if (durum == u"beklemede")
        return {P::amber50, P::amber700};
    if (durum == u"cozuldu")
        return {P::turkuaz50, P::turkuaz700};
    if (durum == u"kapali")
        return {P::gri100, P::gri600};
    // An unknown or empty status takes the background of a closed one with another text colour.
    return {P::gri100, P::gri500};
}

// An entry without a style keeps the default one of Ikon. A category the client doesn't know gets
// the comment icon at the end.
Ikon destekKategoriFaIkonu(const QString &kategori) {
    if (kategori == u"teknik")
        return {0xf7d9}; // screwdriver-wrench
    if (kategori == u"fatura")
        return {0xf543}; // receipt
    if (kategori == u"entegrasyon")
        return {0xf1e6}; // plug
    if (kategori == u"ozellik")
        return {0xf0eb, IkonStili::Cizgi}; // lightbulb
    if (kategori == u"egitim")
        return {0xf19d}; // graduation-cap
    if (kategori == u"diger")
        return {0xf141};               // ellipsis
    return {0xf4ad, IkonStili::Cizgi}; // comment-dots
}

} // namespace tarvix
