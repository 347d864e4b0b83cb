#include "app/ekranlar/ortak/api_zarf.h"

#include "app/tarvix_shared/core/utils/format.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

namespace tarvix {

QString azTarih(const QString &t) {
    static const QRegularExpression kTarih(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{2}):(\\d{2}))?"));
    const QRegularExpressionMatch eslesme = kTarih.match(t);
    if (!eslesme.hasMatch())
        return t;
    QString sonuc =
        eslesme.captured(3) + QLatin1Char('.') + eslesme.captured(2) + QLatin1Char('.') + eslesme.captured(1);
    if (eslesme.hasCaptured(4))
        sonuc += QLatin1Char(' ') + eslesme.captured(4) + QLatin1Char(':') + eslesme.captured(5);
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
