#include "app/core/vekil_http_kurali.h"

#include <QStringList>

namespace tarvix {

namespace {

// "vekil:3128" or "[::1]:8080" into host and port; nullopt when the port is unusable.
std::optional<QNetworkProxy> httpVekili(QStringView hedef) {
    const qsizetype ikiNokta = hedef.lastIndexOf(u':');
    if (ikiNokta <= 0)
        return std::nullopt;
    QStringView host = hedef.left(ikiNokta);
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    bool tamam = false;
    const uint port = hedef.mid(ikiNokta + 1).toUInt(&tamam);
    if (!tamam || host.isEmpty() || port == 0 || port > 65535)
        return std::nullopt;
    return QNetworkProxy(QNetworkProxy::HttpProxy, host.toString(), quint16(port));
}

} // namespace

QList<QNetworkProxy> VekilHttpKurali::secimdenVekiller(const QString &secim) {
    QList<QNetworkProxy> vekiller;
    for (const QString &ham : secim.split(u';', Qt::SkipEmptyParts)) {
        const QString giris = ham.trimmed();
        if (giris.compare(QLatin1String("DIRECT"), Qt::CaseInsensitive) == 0) {
            vekiller << QNetworkProxy(QNetworkProxy::NoProxy);
        } else if (giris.startsWith(QLatin1String("PROXY "), Qt::CaseInsensitive)) {
            if (auto vekil = httpVekili(QStringView(giris).mid(6).trimmed()))
                vekiller << *vekil;
        }
    }
    if (vekiller.isEmpty())
        vekiller << QNetworkProxy(QNetworkProxy::NoProxy);
    return vekiller;
}

QList<QNetworkProxy> VekilHttpKurali::queryProxy(const QNetworkProxyQuery &sorgu) {
    if (sorgu.queryType() != QNetworkProxyQuery::UrlRequest)
        return {QNetworkProxy(QNetworkProxy::NoProxy)};
    return secimdenVekiller(ayar_.proxySec(sorgu.url()));
}

} // namespace tarvix
