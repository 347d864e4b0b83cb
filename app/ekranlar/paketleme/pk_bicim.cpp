/*
 * Builds the short texts of the packing screens from plain numbers, dates and keys. The functions
 * stand alone and share no state; two local helpers supply the decimal comma and the two-digit
 * padding. The formats are fixed and do not follow the system's locale.
 */
#include "app/ekranlar/paketleme/pk_bicim.h"

#include <cmath>

namespace tarvix {

namespace {

QString ondalik(double deger, int basamak) {
    return QString::number(deger, 'f', basamak).replace(u'.', u',');
}

// Pads but never cuts: 7 gives "07" and 123 stays "123".
QString iki(qint64 n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QString boyutMetni(qint64 bayt) {
    if (bayt < 1024)
        return QString::number(bayt) + QStringLiteral(" B");
    // The unit is chosen before rounding, so 1048575 bytes read "1024 KB" and one byte more reads
    // "1,0 MB".
    if (bayt < 1048576)
        return QString::number(std::llround(double(bayt) / 1024.0)) + QStringLiteral(" KB");
    if (bayt >= 1073741824LL)
        return ondalik(double(bayt) / 1073741824.0, 2) + QStringLiteral(" GB");
    return ondalik(double(bayt) / 1048576.0, 1) + QStringLiteral(" MB");
}

QString sureMetni(std::optional<qint64> saniye) {
    if (!saniye || *saniye < 0)
        return QStringLiteral("—");
    if (*saniye < 60)
        return QString::number(*saniye) + QStringLiteral("sn");
    // Minutes are not carried into hours: 125 gives "2dk 5sn" and 3725 gives "62dk 5sn".
    return QStringLiteral("%1dk %2sn").arg(*saniye / 60).arg(*saniye % 60);
}

QString kisaZaman(const std::optional<QDateTime> &zaman) {
    if (!zaman)
        return QStringLiteral("—");
    const QDate g = zaman->date();
    const QTime s = zaman->time();
    return QStringLiteral("%1.%2 %3:%4").arg(iki(g.day()), iki(g.month()), iki(s.hour()), iki(s.minute()));
}

QString gunMetni(const QDate &gun) {
    return QStringLiteral("%1-%2-%3").arg(QString::number(gun.year()), iki(gun.month()), iki(gun.day()));
}

QString kronometre(std::chrono::milliseconds sure) {
    const qint64 sn = std::max<qint64>(0, std::chrono::duration_cast<std::chrono::seconds>(sure).count());
    if (sn < 3600)
        return QStringLiteral("%1:%2").arg(iki(sn / 60), iki(sn % 60));
    // Minutes need their own % 60 once hours are split off: 3723 s is 1 hour, 62 % 60 = 2 minutes
    // and 3 seconds, "1:02:03".
    return QStringLiteral("%1:%2:%3").arg(QString::number(sn / 3600), iki(sn / 60 % 60), iki(sn % 60));
}

QString pazaryeriAdi(const QString &anahtar) {
    if (anahtar.isEmpty())
        return QStringLiteral("—");
    // Lower case serves the comparison only; an unlisted key keeps its own spelling after the
    // first letter, so "yeniPazar" becomes "YeniPazar".
    const QString k = anahtar.toLower();
    if (k == QLatin1String("trendyol"))
        return QStringLiteral("Trendyol");
    if (k == QLatin1String("hepsiburada"))
        return QStringLiteral("Hepsiburada");
    if (k == QLatin1String("n11"))
        return QStringLiteral("n11");
    if (k == QLatin1String("pttavm") || k == QLatin1String("ptt"))
        return QStringLiteral("PTT AVM");
    if (k == QLatin1String("pazarama"))
        return QStringLiteral("Pazarama");
    if (k == QLatin1String("trendruum"))
        return QStringLiteral("Trendruum");
    return anahtar.left(1).toUpper() + anahtar.mid(1);
}

} // namespace tarvix
