#include "app/ekranlar/ortak/api_zarf.h"

#include "app/tarvix_shared/core/utils/format.h"

#include <QDateTime>

#include <cmath>

namespace tarvix {

QString azTarih(const QString &t) {
    // Read by hand: a list of thousands of rows shows a date on each, and a regular expression's
    // match cost more than the rest of such a row.
    const auto rakamlar = [&t](qsizetype bas, qsizetype adet) {
        if (t.size() < bas + adet)
            return false;
        for (qsizetype i = bas; i < bas + adet; ++i)
            if (t[i] < u'0' || t[i] > u'9')
                return false;
        return true;
    };
    const auto karakter = [&t](qsizetype i, char16_t c) {
        return i < t.size() && t[i] == c;
    };
    // "yyyy-MM-dd", then optionally " HH:mm" or "THH:mm"; whatever follows is left out.
    if (!rakamlar(0, 4) || !karakter(4, u'-') || !rakamlar(5, 2) || !karakter(7, u'-') || !rakamlar(8, 2))
        return t;
    QString sonuc = t.mid(8, 2) + QLatin1Char('.') + t.mid(5, 2) + QLatin1Char('.') + t.left(4);
    if ((karakter(10, u' ') || karakter(10, u'T')) && rakamlar(11, 2) && karakter(13, u':') &&
        rakamlar(14, 2))
        sonuc += QLatin1Char(' ') + t.mid(11, 2) + QLatin1Char(':') + t.mid(14, 2);
    return sonuc;
}

QString destekTarih(const QString &t) {
    QString iso = t;
    if (const qsizetype bosluk = iso.indexOf(u' '); bosluk >= 0)
        iso[bosluk] = u'T';
    QDateTime an = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!an.isValid())
        an = QDateTime::fromString(iso, Qt::ISODate);
    // A time with a zone ("Z", "+03:00") is shown on the computer's clock, like one without.
    return an.isValid() ? an.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")) : t;
}

QString azPara(double x) {
    if (!std::isfinite(x))
        return QStringLiteral("—");
    // The sign comes from the value itself, the digits from the rounded amount.
    return (x < 0 ? QStringLiteral("-") : QString()) + formatMoney(std::fabs(x), 2) + QStringLiteral(" ₺");
}

} // namespace tarvix
