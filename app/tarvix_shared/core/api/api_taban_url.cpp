#include "app/tarvix_shared/core/api/api_taban_url.h"

#include <QDebug>
#include <QHostAddress>

#ifndef TARVIX_API_HOST
#error "TARVIX_API_HOST is set by the build (CMake cache variable)"
#endif

namespace tarvix {

bool yerelHostMu(const QString &host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress adres;
    return adres.setAddress(host) && adres.isLoopback();
}

QUrl apiTabanUrl(const QString &apiHost, const QString &ortamDegeri) {
    QUrl yerlesik;
    yerlesik.setScheme(QStringLiteral("https"));
    yerlesik.setHost(apiHost);
    yerlesik.setPath(QStringLiteral("/api/mobile"));
    if (ortamDegeri.isEmpty())
        return yerlesik;

    const QUrl istenen(ortamDegeri.trimmed(), QUrl::StrictMode);
    const QString sema = istenen.scheme().toLower();
    const bool kabul =
        istenen.isValid() && !istenen.host().isEmpty() &&
        (sema == QLatin1String("https") || (sema == QLatin1String("http") && yerelHostMu(istenen.host())));
    // Whatever the variable holds, a login or a query in it stays out of the log.
    const QString gosterilen =
        istenen.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (!kabul) {
        qWarning().noquote() << "[http] TARVIX_API_URL kullanılmadı (" + gosterilen +
                                    "): yalnızca https ya da bu bilgisayara düz http kabul edilir; "
                                    "yerleşik adres kullanılıyor: " +
                                    yerlesik.toString();
        return yerlesik;
    }
    qInfo().noquote() << "[http] API adresi TARVIX_API_URL ile: " + gosterilen;
    return istenen;
}

QUrl apiTabanUrl() {
    // Several services ask at start; the address is worked out, and logged, once per value of the
    // variable.
    static QString sonDeger;
    static QUrl sonAdres;
    static bool bilinen = false;
    const QString ortam = qEnvironmentVariable("TARVIX_API_URL");
    if (!bilinen || ortam != sonDeger) {
        sonAdres = apiTabanUrl(QStringLiteral(TARVIX_API_HOST), ortam);
        sonDeger = ortam;
        bilinen = true;
    }
    return sonAdres;
}

} // namespace tarvix
