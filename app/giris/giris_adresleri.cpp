/*
 * Builds the sign-in page's address from the API base and filters picture addresses taken from a
 * page, as plain functions that keep no state.
 */
#include "app/giris/giris_adresleri.h"

#include <QUrlQuery>

namespace tarvix {

QUrl girisSayfasiAdresi(const QUrl &apiTaban, const QString &dil) {
    QUrl adres;
    adres.setScheme(apiTaban.scheme());
    adres.setHost(apiTaban.host());
    adres.setPort(apiTaban.port());
    adres.setPath(QStringLiteral("/login"));
    QUrlQuery sorgu;
    sorgu.addQueryItem(QStringLiteral("lang"), dil);
    adres.setQuery(sorgu);
    return adres;
}

std::optional<QUrl> slaytGorselAdresi(const QString &gorsel, const QUrl &sayfa) {
    const QString metin = gorsel.trimmed();
    if (metin.isEmpty())
        return std::nullopt;
    const QUrl goreli(metin);
    if (!goreli.isValid())
        return std::nullopt;
    // An absolute value keeps its own scheme and host, while "img/a.png" on a page at "/login"
    // becomes "/img/a.png" on that page's host, so the checks below judge the final address.
    const QUrl adres = sayfa.resolved(goreli);
    const QString sema = adres.scheme();
    if (!adres.isValid() || adres.host().isEmpty() ||
        (sema != QLatin1String("http") && sema != QLatin1String("https")))
        return std::nullopt;
    return adres;
}

} // namespace tarvix
