/*
 * Server JSON is turned here into numbers, flags, texts, dates and colours, with a fallback in
 * place of an error. Two constant tables hold the built-in types and categories, linked by the
 * category key that each type but the holiday carries. The other functions mostly build on one
 * another: numbers pass through one cut to 64 bits, dates are read as text before being formatted,
 * and a colour is tried as hex before the type table is asked.
 */
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"

#include "app/core/tema.h"
#include "app/core/tr_okuyucular.h"
#include "app/core/yerel_an.h"
#include "app/ekranlar/takvim/ortak/tk_palet.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvix {

namespace {

// Converting a double outside the range of qint64 is undefined in C++, so large values are pinned
// to the limits first. The bound 9.2e18 lies just below 2^63 (about 9.223e18). NaN and infinity
// give 0; 2.9 gives 2 and -2.9 gives -2.
qint64 kes(double d) {
    if (!std::isfinite(d))
        return 0;
    if (d >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (d <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return qint64(std::trunc(d));
}

} // namespace

// Built on the first call and shared from then on. The order matters beyond display: tkTurBul
// takes its fallback, "other", by position, so an entry added or moved before it must be matched
// there.
const QList<TkTur> &tkTurler() {
    static const QList<TkTur> liste{
        {QStringLiteral("reminder"), QStringLiteral("Hatırlatma"), Tema::Palet::sari500,
         QStringLiteral("hatirlatici")},
        {QStringLiteral("meeting"), QStringLiteral("Toplantı"), Tema::Palet::gri700,
         QStringLiteral("toplanti")},
        {QStringLiteral("task"), QStringLiteral("Görev"), Tema::Palet::amber500, QStringLiteral("gorev")},
        {QStringLiteral("milestone"), QStringLiteral("Kilometre Taşı"), Tema::Palet::gri700,
         QStringLiteral("toplanti")},
        {QStringLiteral("payment"), QStringLiteral("Ödeme"), Tema::Palet::zumrut500, QStringLiteral("odeme")},
        {QStringLiteral("birthday"), QStringLiteral("Doğum Günü"), Tema::Palet::mavi500,
         QStringLiteral("ozel")},
        {QStringLiteral("other"), QStringLiteral("Diğer"), Tema::Palet::mavi500, QStringLiteral("ozel")},
        {QStringLiteral("holiday"), QStringLiteral("Tatil"), Tema::Palet::kirmizi500, QString(), false},
    };
    return liste;
}

// The category keys must agree with those in tkTurler. No type points to "egitim" or "kampanya",
// and their type lists are empty: a new training event gets the type "meeting", which alone leads
// back to "toplanti", so the type is not enough to recover these two.
const QList<TkKategori> &tkKategoriler() {
    static const QList<TkKategori> liste{
        {QStringLiteral("egitim"),
         QStringLiteral("Eğitimler"),
         Tema::Palet::civit500,
         Tema::Palet::civit50,
         TkPalet::egitimKoyu,
         {},
         QStringLiteral("meeting")},
        {QStringLiteral("kampanya"),
         QStringLiteral("Kampanyalar"),
         Tema::Palet::gul500,
         TkPalet::kampanyaAcik,
         TkPalet::kampanyaKoyu,
         {},
         QStringLiteral("other")},
        {QStringLiteral("odeme"),
         QStringLiteral("Ödemeler"),
         Tema::Palet::zumrut500,
         Tema::Palet::zumrut50,
         Tema::Palet::zumrut700,
         {QStringLiteral("payment")},
         QStringLiteral("payment")},
        {QStringLiteral("ozel"),
         QStringLiteral("Özel Günler"),
         Tema::Palet::mavi500,
         Tema::Palet::mavi50,
         Tema::Palet::mavi700,
         {QStringLiteral("birthday"), QStringLiteral("other")},
         QStringLiteral("other")},
        {QStringLiteral("toplanti"),
         QStringLiteral("Toplantılar"),
         Tema::Palet::gri700,
         Tema::Palet::gri100,
         Tema::Palet::gri900,
         {QStringLiteral("meeting"), QStringLiteral("milestone")},
         QStringLiteral("meeting")},
        {QStringLiteral("gorev"),
         QStringLiteral("Görevler"),
         Tema::Palet::amber500,
         Tema::Palet::amber50,
         Tema::Palet::amber700,
         {QStringLiteral("task")},
         QStringLiteral("task")},
        {QStringLiteral("hatirlatici"),
         QStringLiteral("Hatırlatıcılar"),
         Tema::Palet::sari500,
         Tema::Palet::sari50,
         Tema::Palet::sari700,
         {QStringLiteral("reminder")},
         QStringLiteral("reminder")},
    };
    return liste;
}

QString tkTurAdi(const QString &kod) {
    // Only a truly empty code gives the dash; the comparison is exact, without trimming or case
    // folding.
    if (kod.isEmpty())
        return QStringLiteral("—");
    for (const TkTur &t : tkTurler())
        if (t.anahtar == kod)
            return t.ad;
    return kod;
}

std::optional<TkKategori> tkKategoriBul(const QString &anahtar) {
    for (const TkKategori &k : tkKategoriler())
        if (k.anahtar == anahtar)
            return k;
    return std::nullopt;
}

QString tkKategoriAnahtari(const QString &tur) {
    // The holiday matches by key but has no category, so it drops out of the condition and ends at
    // the fallback like an unknown type.
    for (const TkTur &t : tkTurler())
        if (t.anahtar == tur && !t.kategoriAnahtari.isEmpty())
            return t.kategoriAnahtari;
    return QStringLiteral("toplanti");
}

qint64 tkSayi(const Json &v) {
    // nlohmann counts unsigned values as integers too, so they are told apart here: one above
    // INT64_MAX is held at that limit instead of turning negative.
    if (v.is_number_integer())
        return v.is_number_unsigned() ? qint64(std::min<quint64>(v.get<quint64>(), quint64(INT64_MAX)))
                                      : v.get<qint64>();
    if (v.is_number_float())
        return kes(v.get<double>());
    if (v.is_boolean())
        return v.get<bool>() ? 1 : 0;
    if (!v.is_string())
        return 0;
    const QString t = QString::fromStdString(v.get<std::string>()).trimmed();
    bool tamam = false;
    const qint64 n = t.toLongLong(&tamam);
    if (tamam)
        return n;
    // Reached for decimals and for whole numbers too long for qint64. "12,9" becomes 12.9 and is
    // cut to 12; "1.234,5" becomes "1.234.5", which does not parse, and gives 0.
    const double d = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&tamam);
    return tamam ? kes(d) : 0;
}

bool tkBayrak(const Json &v) {
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number_integer())
        return v.is_number_unsigned() ? v.get<quint64>() != 0 : v.get<qint64>() != 0;
    if (v.is_number_float())
        return v.get<double>() != 0.0;
    if (!v.is_string())
        return false;
    // Texts are matched against a fixed list, not read as numbers: the text "2" is false although
    // the number 2 is true.
    const QString t = QString::fromStdString(v.get<std::string>()).trimmed().toLower();
    return t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("evet") ||
           t == QLatin1String("on") || t == QLatin1String("yes");
}

bool tkBayrak(const Json &v, bool varsayilan) {
    if (v.is_null() || v.is_discarded())
        return varsayilan;
    // Only a blank text takes the default. Any other text is judged by the plain reader, so "abc"
    // is false even when the default is true.
    if (v.is_string() && QString::fromStdString(v.get<std::string>()).trimmed().isEmpty())
        return varsayilan;
    return tkBayrak(v);
}

Json tkM(const Json &v) {
    return azM(v);
}

QList<Json> tkL(const Json &v) {
    return crL(v);
}

QStringList tkMetinler(const Json &v) {
    QStringList sonuc;
    const auto ekle = [&](const QString &t) {
        if (const QString k = t.trimmed(); !k.isEmpty())
            sonuc << k;
    };
    // A single text is treated as a comma list: "a, ,b" gives "a" and "b". Inside a real array the
    // items are not split again, so an item "a,b" stays whole. A bare number or flag gives an
    // empty list.
    if (v.is_string()) {
        for (const QString &p : QString::fromStdString(v.get<std::string>()).split(QLatin1Char(',')))
            ekle(p);
    } else if (v.is_array() || v.is_object()) {
        for (const Json &e : v)
            ekle(tkMetin(e));
    }
    return sonuc;
}

QDateTime tkGunEkle(const QDateTime &an, int n) {
    // The time of day is dropped. Adding n times 24 hours instead would miss midnight across a 23
    // or 25 hour day.
    return QDateTime(an.date().addDays(n), QTime(0, 0));
}

QString tkMetin(const Json &v) {
    if (v.is_null() || v.is_discarded())
        return {};
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    if (v.is_boolean())
        return v.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    // Numbers come out as JSON writes them; an array or object comes out as its whole JSON text.
    return QString::fromStdString(v.dump());
}

std::optional<QDateTime> tkTarihOku(const QString &metin) {
    QString t = metin.trimmed();
    // A zero date such as "0000-00-00" stands for no date and is turned away before parsing.
    if (t.isEmpty() || t.startsWith(QLatin1String("0000")))
        return std::nullopt;
    // Only the first blank is replaced: "2024-05-01 09:30:00" becomes "2024-05-01T09:30:00", the
    // form the ISO parser takes.
    const qsizetype bosluk = t.indexOf(QLatin1Char(' '));
    if (bosluk >= 0)
        t[bosluk] = QLatin1Char('T');
    // Ten characters is the length of yyyy-MM-dd, so such a text must be a valid day by itself and
    // is never tried as a date-time.
    if (t.size() == 10) {
        const QDate gun = QDate::fromString(t, Qt::ISODate);
        if (!gun.isValid())
            return std::nullopt;
        return yerelAn(gun, QTime(0, 0));
    }
    const QDateTime an = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (an.isValid())
        return an;
    // A local time the clock skips at the change to summer time reads as the moment after the
    // skip: the event stays on its day rather than vanishing or standing under today.
    if (an.timeSpec() == Qt::LocalTime && an.date().isValid() && an.time().isValid())
        return yerelAn(an.date(), an.time());
    return std::nullopt;
}

QString tkTarih(const QDateTime &an) {
    return an.date().toString(QStringLiteral("dd.MM.yyyy"));
}

QString tkTarih(const QString &metin) {
    if (const auto an = tkTarihOku(metin))
        return tkTarih(*an);
    // The unreadable text is returned with its outer blanks; trimming serves only the blank test.
    return metin.trimmed().isEmpty() ? QStringLiteral("—") : metin;
}

namespace {

bool tkRakamlar(QStringView metin, qsizetype bas, qsizetype adet) {
    // The length is checked before any character is read, so callers may ask past the end and
    // simply get false.
    if (bas + adet > metin.size())
        return false;
    for (qsizetype i = bas; i < bas + adet; ++i)
        if (!metin.at(i).isDigit())
            return false;
    return true;
}

bool tkSaatVar(QStringView metin, qsizetype bas) {
    // The order of the tests keeps at() within the text. Only the shape is checked, not the range
    // of hour or minute, and whatever follows, such as seconds, is ignored.
    return tkRakamlar(metin, bas, 2) && bas + 2 < metin.size() && metin.at(bas + 2) == u':' &&
           tkRakamlar(metin, bas + 3, 2);
}

} // namespace

// The calendar's texts are read by hand, not by patterns: the reminders and the top bar read them
// at sign-in, and a pattern would bring the expression engine into the shell's memory.
bool tkGunBasi(QStringView metin) {
    // Each size test guards the at() after it. This too is a test of shape: "2024-13-99" passes,
    // and text may follow the day.
    return tkRakamlar(metin, 0, 4) && metin.size() > 4 && metin.at(4) == u'-' && tkRakamlar(metin, 5, 2) &&
           metin.size() > 7 && metin.at(7) == u'-' && tkRakamlar(metin, 8, 2);
}

QString tkSaatKes(const QString &metin) {
    // In "2024-05-01T09:30:00+03:00" the match is at index 11, after the "T", and gives "09:30".
    // The offset's "03:00" could not match, as a "+" stands before it.
    for (qsizetype i = 0; i + 5 <= metin.size(); ++i)
        if ((i == 0 || metin.at(i - 1) == u' ' || metin.at(i - 1) == u'T') && tkSaatVar(metin, i))
            return metin.mid(i, 5);
    return QString();
}

QString tkHatirlatmaEtiketi(qint64 dakika) {
    if (dakika <= 0)
        return QStringLiteral("Başlangıç saatinde");
    if (dakika < 60)
        return QString::number(dakika) + QStringLiteral(" dk önce");
    // Days are tested before hours because 1440 also divides by 60 and would otherwise read as 24
    // hours. Only exact multiples change unit: 1500 gives "25 saat önce", while 90 falls through
    // to "90 dk önce".
    if (dakika % 1440 == 0)
        return QString::number(dakika / 1440) + QStringLiteral(" gün önce");
    if (dakika % 60 == 0)
        return QString::number(dakika / 60) + QStringLiteral(" saat önce");
    return QString::number(dakika) + QStringLiteral(" dk önce");
}

std::optional<quint32> tkRenk(const QString &metin) {
    QString t = metin.trimmed();
    if (t.startsWith(QLatin1Char('#')))
        t.remove(0, 1);
    // Checking each character first keeps out signs and the "0x" prefix, which toUInt would accept
    // in base 16, so the conversions below cannot fail.
    if (t.isEmpty() || !std::all_of(t.cbegin(), t.cend(), [](QChar c) {
            const char16_t u = c.unicode();
            return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
        }))
        return std::nullopt;
    // The short form doubles each digit: "f80" becomes "ff8800" and then 0xFFFF8800, opaque. Four
    // digits become eight and take the alpha branch.
    if (t.size() == 3 || t.size() == 4) {
        QString uzun;
        for (const QChar c : t)
            uzun += QString(2, c);
        t = uzun;
    }
    if (t.size() == 6)
        return 0xFF000000u | t.toUInt(nullptr, 16);
    if (t.size() == 8) {
        const quint32 rgba = t.toUInt(nullptr, 16);
        // The text has alpha last while the result needs it first, so the lowest byte moves to the
        // top: "FF880080" gives 0x80FF8800.
        return (rgba >> 8) | ((rgba & 0xFFu) << 24);
    }
    return std::nullopt;
}

TkTur tkTurBul(const QString &tur) {
    const QString anahtar = tur.trimmed();
    for (const TkTur &t : tkTurler())
        if (t.anahtar == anahtar)
            return t;
    // Index 6 is "other" in tkTurler, with the holiday after it.
    return tkTurler().at(6);
}

// Blank and unknown types part ways here: a blank one takes the reminder's colour, while an
// unknown one goes through tkTurBul and takes that of "other".
quint32 tkRenkVeyaTur(const QString &renk, const QString &tur) {
    if (const auto r = tkRenk(renk))
        return *r;
    // An item without a type is a reminder (as an event without "event_type" reads).
    return tkTurBul(tur.trimmed().isEmpty() ? QStringLiteral("reminder") : tur).renk;
}

} // namespace tarvix
