/*
 * Turns day, time and month text into Qt values and back for the planner. Readers return nullopt
 * for text they can't use, leaving the fallback to the caller. Functions with a bugun parameter
 * take an invalid date to mean the system's current day, so a caller can pin today.
 */
#include "app/ekranlar/dijital/plan/dijital_plan_penceresi.h"

#include "app/ekranlar/dijital/dj_gorunum.h"

#include <QRegularExpression>

namespace tarvix {

namespace {

QDate bugunVeya(const QDate &bugun) {
    return bugun.isValid() ? bugun : QDate::currentDate();
}

// The month is padded to two digits, so May 2024 gives "2024-05" and keys of four-digit years sort
// as text in calendar order.
QString ayAnahtari(const QDate &gun) {
    return QStringLiteral("%1-%2").arg(gun.year()).arg(gun.month(), 2, 10, QLatin1Char('0'));
}

} // namespace

std::optional<QDate> djGunOku(const QString &metin) {
    const QString t = metin.trimmed();
    if (t.size() < 10)
        return std::nullopt;
    // Only the strict shape: two-digit month and day, so "2024-5-7" is no day.
    static const QRegularExpression bicim(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    // Whatever follows the first ten characters is ignored, so "2024-05-07T10:30" reads as 7 May
    // 2024.
    const QString on = t.left(10);
    if (!bicim.match(on).hasMatch())
        return std::nullopt;
    const QDate gun = QDate::fromString(on, Qt::ISODate);
    // The pattern checks digits only; "2024-02-30" passes it and is turned away here.
    if (!gun.isValid())
        return std::nullopt;
    return gun;
}

std::optional<QTime> djSaatOku(const QString &metin) {
    // The pattern has no end anchor, so seconds may follow: "9:05:30" reads as 09:05.
    static const QRegularExpression bicim(QStringLiteral("^(\\d{1,2}):(\\d{2})"));
    const QRegularExpressionMatch m = bicim.match(metin.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const int saat = m.captured(1).toInt();
    const int dakika = m.captured(2).toInt();
    if (saat > 23 || dakika > 59)
        return std::nullopt;
    return QTime(saat, dakika);
}

QString djHaftaGunu(const QDate &gun) {
    static const QStringList adlar{QStringLiteral("Pazartesi"), QStringLiteral("Salı"),
                                   QStringLiteral("Çarşamba"),  QStringLiteral("Perşembe"),
                                   QStringLiteral("Cuma"),      QStringLiteral("Cumartesi"),
                                   QStringLiteral("Pazar")};
    // An invalid date has day number 0, which would index -1 below; valid days run from 1 (Monday)
    // to 7 (Sunday).
    if (!gun.isValid())
        return {};
    return adlar.at(gun.dayOfWeek() - 1);
}

QString djGunMetni(const QDate &gun) {
    return dijital::tarihSaat(dijital::tarihAnahtari(gun)) + QLatin1Char(' ') + djHaftaGunu(gun);
}

QString djSaatMetni(const QTime &saat) {
    return QStringLiteral("%1:%2")
        .arg(saat.hour(), 2, 10, QLatin1Char('0'))
        .arg(saat.minute(), 2, 10, QLatin1Char('0'));
}

// Today itself is not past, and an invalid day never is.
bool djGecmisGun(const QDate &gun, const QDate &bugun) {
    return gun.isValid() && gun < bugunVeya(bugun);
}

QString djBuAy(const std::optional<QDate> &gun, const QDate &bugun) {
    return ayAnahtari(gun && gun->isValid() ? *gun : bugunVeya(bugun));
}

// More lenient than djGunOku: "2024-5" is accepted and gives 1 May 2024, while month 0 or 13 gives
// nullopt.
std::optional<QDate> djAyTarihi(const QString &ay) {
    static const QRegularExpression bicim(QStringLiteral("^(\\d{4})-(\\d{1,2})$"));
    const QRegularExpressionMatch m = bicim.match(ay.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const int ayNo = m.captured(2).toInt();
    if (ayNo < 1 || ayNo > 12)
        return std::nullopt;
    return QDate(m.captured(1).toInt(), ayNo, 1);
}

QString djAyKaydir(const QString &ay, int delta, const QDate &bugun) {
    // Counting from the first of the month carries over years cleanly: "2024-12" shifted by 1
    // gives "2025-01". An unreadable key starts from today's month, and the shift still applies.
    const QDate bas = djAyTarihi(ay).value_or(QDate(bugunVeya(bugun).year(), bugunVeya(bugun).month(), 1));
    return ayAnahtari(bas.addMonths(delta));
}

} // namespace tarvix
