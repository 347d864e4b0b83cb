/*
 * Holds the lenient conversions the calendar's records are built on: JSON values to numbers, flags
 * and texts, and texts to dates, times, labels and colours. A value that does not fit gives a
 * neutral result or nullopt, so callers need not check its kind first. The event types' names and
 * colours sit in one table, which tkRenkVeyaTur falls back on through tkTurBul when a colour text
 * does not read.
 */
#include "app/ekranlar/takvim/tk_yardimcilar.h"

#include "app/core/tema.h"

#include <QList>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace tarvix {

namespace {

// Drops the fraction toward zero, so 1.9 gives 1 and -1.9 gives -1. The limits lie just inside the
// range of qint64 (about 9.223e18), because casting a double beyond that range is undefined.
qint64 kes(double d) {
    if (!std::isfinite(d))
        return 0;
    if (d >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (d <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return qint64(std::trunc(d));
}

// The order matters: tkTurBul takes index 6, "other", for unknown types, so a row added or moved
// before it must change that index too.
const QList<TkTur> &turlar() {
    static const QList<TkTur> liste{
        {QStringLiteral("reminder"), QStringLiteral("Hatırlatma"), Tema::Palet::sari500},
        {QStringLiteral("meeting"), QStringLiteral("Toplantı"), Tema::Palet::gri700},
        {QStringLiteral("task"), QStringLiteral("Görev"), Tema::Palet::amber500},
        {QStringLiteral("milestone"), QStringLiteral("Kilometre taşı"), Tema::Palet::gri700},
        {QStringLiteral("payment"), QStringLiteral("Ödeme"), Tema::Palet::zumrut500},
        {QStringLiteral("birthday"), QStringLiteral("Doğum günü"), Tema::Palet::mavi500},
        {QStringLiteral("other"), QStringLiteral("Diğer"), Tema::Palet::mavi500},
        {QStringLiteral("holiday"), QStringLiteral("Tatil"), Tema::Palet::kirmizi500},
    };
    return liste;
}

} // namespace

qint64 tkSayi(const Json &v) {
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
    // Whole numbers are tried first because a double would lose the last digits of a large id.
    const qint64 n = t.toLongLong(&tamam);
    if (tamam)
        return n;
    // A decimal comma is accepted: "12,7" becomes 12.7 and then 12. "1.234,5" turns into
    // "1.234.5", which does not read, and gives 0.
    const double d = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&tamam);
    return tamam ? kes(d) : 0;
}

// Numbers are true when they are not zero, but texts only when they are one of the listed words:
// the number 2 is true, the text "2" is false.
bool tkBayrak(const Json &v) {
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number_integer())
        return v.is_number_unsigned() ? v.get<quint64>() != 0 : v.get<qint64>() != 0;
    if (v.is_number_float())
        return v.get<double>() != 0.0;
    if (!v.is_string())
        return false;
    const QString t = QString::fromStdString(v.get<std::string>()).trimmed().toLower();
    return t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("evet") ||
           t == QLatin1String("on") || t == QLatin1String("yes");
}

QString tkMetin(const Json &v) {
    if (v.is_null() || v.is_discarded())
        return {};
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    if (v.is_boolean())
        return v.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    // Numbers, arrays and objects come back as their JSON text, so the number 12 gives "12".
    return QString::fromStdString(v.dump());
}

std::optional<QDateTime> tkTarihOku(const QString &metin) {
    QString t = metin.trimmed();
    // A zero date such as "0000-00-00 00:00:00" counts as no date.
    if (t.isEmpty() || t.startsWith(QLatin1String("0000")))
        return std::nullopt;
    const qsizetype bosluk = t.indexOf(QLatin1Char(' '));
    // Puts "2025-04-23 14:30:00" into the ISO form with a T. Just the first space is replaced.
    if (bosluk >= 0)
        t[bosluk] = QLatin1Char('T');
    if (t.size() == 10) {
        const QDate gun = QDate::fromString(t, Qt::ISODate);
        if (!gun.isValid())
            return std::nullopt;
        // A day without a time becomes local midnight.
        return QDateTime(gun, QTime(0, 0));
    }
    const QDateTime an = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!an.isValid())
        return std::nullopt;
    return an;
}

QString tkTarih(const QDateTime &an) {
    return an.date().toString(QStringLiteral("dd.MM.yyyy"));
}

QString tkTarih(const QString &metin) {
    if (const auto an = tkTarihOku(metin))
        return tkTarih(*an);
    // Text that does not read as a date is shown as it came; the dash is for blank text.
    return metin.trimmed().isEmpty() ? QStringLiteral("—") : metin;
}

QString tkSaatKes(const QString &metin) {
    // The two digits must open the text or follow a space or a T: "2025-04-23T14:30:00" gives
    // "14:30", while "9:05" gives "".
    static const QRegularExpression saat(QStringLiteral("(?:^|[ T])(\\d{2}:\\d{2})"));
    const QRegularExpressionMatch m = saat.match(metin);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString tkHatirlatmaEtiketi(qint64 dakika) {
    if (dakika <= 0)
        return QStringLiteral("Başlangıç saatinde");
    if (dakika < 60)
        return QString::number(dakika) + QStringLiteral(" dk önce");
    // Days are tested before hours, since every multiple of 1440 is one of 60 too: 2880 gives 2
    // days, 1500 gives 25 hours and 90 stays in minutes.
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
    static const QRegularExpression onaltilik(QStringLiteral("^[0-9A-Fa-f]+$"));
    // Also turns away an empty text, and lets the toUInt calls below go without a success check.
    if (!onaltilik.match(t).hasMatch())
        return std::nullopt;
    if (t.size() == 3 || t.size() == 4) {
        QString uzun;
        // Doubles each digit of the short form, so "#abc" becomes "aabbcc" and then 0xFFAABBCC.
        for (const QChar c : t)
            uzun += QString(2, c);
        t = uzun;
    }
    if (t.size() == 6)
        return 0xFF000000u | t.toUInt(nullptr, 16);
    if (t.size() == 8) {
        const quint32 rgba = t.toUInt(nullptr, 16);
        // Moves the alpha from the end of the text to the top byte: "11223380" gives 0x80112233.
        return (rgba >> 8) | ((rgba & 0xFFu) << 24);
    }
    return std::nullopt;
}

TkTur tkTurBul(const QString &tur) {
    QString anahtar = tur.trimmed();
    if (anahtar.isEmpty())
        anahtar = QStringLiteral("reminder");
    for (const TkTur &t : turlar())
        if (t.anahtar == anahtar)
            return t;
    // Index 6 is "other". A blank type never gets here, as it was turned into "reminder" above.
    return turlar().at(6);
}

quint32 tkRenkVeyaTur(const QString &renk, const QString &tur) {
    if (const auto r = tkRenk(renk))
        return *r;
    return tkTurBul(tur).renk;
}

} // namespace tarvix
