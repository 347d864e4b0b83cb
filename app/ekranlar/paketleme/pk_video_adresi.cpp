/*
 * Reads how long a video address stays valid, decides whether an address may be used, and builds
 * the API's own stream address. The functions keep no state, and each result depends on the
 * arguments alone.
 */
#include "app/ekranlar/paketleme/pk_video_adresi.h"

#include <QHostAddress>

#include <algorithm>

namespace tarvix {

qint64 videoGecerliligi(const Json &deger) {
    qint64 sn = 600;
    if (deger.is_number_integer())
        sn = deger.get<qint64>();
    else if (deger.is_number_float())
        sn = qint64(deger.get<double>());
    else if (deger.is_string()) {
        bool tamam = false;
        const qint64 okunan = QString::fromStdString(deger.get<std::string>()).trimmed().toLongLong(&tamam);
        if (tamam)
            sn = okunan;
    }
    // Zero and negative numbers are caught here as well: 0 becomes 30, and 100000 becomes 86400.
    return std::clamp<qint64>(sn, 30, 86400);
}

bool videoAdresiKabul(const QUrl &adres, const QUrl &apiTaban) {
    if (!adres.isValid() || adres.host().isEmpty() || !adres.userInfo().isEmpty())
        return false;
    const QString sema = adres.scheme().toLower();
    if (sema == QLatin1String("https"))
        return true;
    if (sema != QLatin1String("http"))
        return false;
    if (QHostAddress(adres.host()).isLoopback() ||
        adres.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // A port left out counts as the default of its scheme, so an http address without a port
    // matches an API base that names port 80, but not one on 8080.
    return adres.host().compare(apiTaban.host(), Qt::CaseInsensitive) == 0 &&
           adres.port(adres.scheme() == QLatin1String("https") ? 443 : 80) ==
               apiTaban.port(apiTaban.scheme() == QLatin1String("https") ? 443 : 80);
}

QUrl dogrudanVideoAdresi(const QUrl &apiTaban, qint64 kayitId, qint64 videoId) {
    QString taban = apiTaban.toString(QUrl::FullyEncoded);
    while (taban.endsWith(QLatin1Char('/')))
        taban.chop(1);
    // A video id below 1 means there is no part to name, so the record id goes into the query.
    const QString sorgu =
        videoId >= 1 ? QStringLiteral("id=%1").arg(videoId) : QStringLiteral("kayit_id=%1").arg(kayitId);
    return QUrl(taban + QStringLiteral("/paketleme/video?") + sorgu, QUrl::StrictMode);
}

} // namespace tarvix
