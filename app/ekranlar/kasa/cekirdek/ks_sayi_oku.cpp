#include "app/ekranlar/kasa/cekirdek/ks_sayi_oku.h"

#include <QLocale>
#include <QRegularExpression>

#include <limits>

namespace tarvix {

namespace {

std::optional<double> oku(const QString &metin) {
    bool tamam = false;
    // The C locale: a point and nothing else is the decimal mark.
    const double deger = QLocale::c().toDouble(metin, &tamam);
    if (tamam)
        return deger;
    // Qt refuses what overflows a double; a run of digits that long is still a number, an
    // infinite one, and the dialogs refuse it as such.
    static const QRegularExpression uzunSayi(QStringLiteral("^-?[0-9]+(\\.[0-9]*)?$"));
    if (uzunSayi.match(metin).hasMatch())
        return metin.startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::infinity()
                                                  : std::numeric_limits<double>::infinity();
    return std::nullopt;
}

} // namespace

std::optional<double> ksSayiOku(const QString &metin, bool binlik) {
    QString t = metin.trimmed();
    t.remove(QRegularExpression(QStringLiteral("\\s")));
    t.remove(QChar(0x20BA)); // ₺
    if (t.isEmpty())
        return std::nullopt;
    if (t.contains(QLatin1Char(',')) && t.contains(QLatin1Char('.'))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        return oku(t);
    }
    static const QRegularExpression binlikler(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})+$"));
    if (binlik && binlikler.match(t).hasMatch()) {
        t.remove(QLatin1Char('.'));
        return oku(t);
    }
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return oku(t);
}

QString ksSaat(const QDateTime &zaman) {
    const QTime s = zaman.time();
    return QStringLiteral("%1:%2")
        .arg(s.hour(), 2, 10, QLatin1Char('0'))
        .arg(s.minute(), 2, 10, QLatin1Char('0'));
}

QString ksGunTr(const QDateTime &zaman) {
    const QDate g = zaman.date();
    return QStringLiteral("%1.%2.%3")
        .arg(g.day(), 2, 10, QLatin1Char('0'))
        .arg(g.month(), 2, 10, QLatin1Char('0'))
        .arg(g.year());
}

} // namespace tarvix
