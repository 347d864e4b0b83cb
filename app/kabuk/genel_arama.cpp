/*
 * Turns a query into a request to "/arama" and the JSON reply into one flat list of hits. The
 * coroutine awaits the shared HTTP client, checks the envelope and hands its data to the reader,
 * which walks the groups and then their items. Each hit carries its group's key, because rota
 * later needs it to tell an order from the rest.
 */
#include "app/kabuk/genel_arama.h"

#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QUrl>

namespace tarvix {

namespace {

// The text form of a value: a text as it is, a number or flag as JSON writes it, nothing for a
// missing value or null.
QString metinBicimi(const Json &nesne, const char *anahtar) {
    return azS(azAlan(nesne, anahtar));
}

bool bilinenGrup(const QString &anahtar) {
    return anahtar == u"cari" || anahtar == u"fatura" || anahtar == u"siparis";
}

// Built outside the coroutine: GCC 12 cannot compile string literals in braced lists there.
HttpIstek aramaIstegi(const QString &q) {
    HttpIstek istek{.yol = QStringLiteral("/arama")};
    istek.sorgu.append({QStringLiteral("q"), q});
    return istek;
}

} // namespace

QString AramaSonucu::rota() const {
    // An order that lacks its channel or title cannot form the channel address, so it falls
    // through to its url like the other groups.
    if (grup == u"siparis" && !kanal.isEmpty() && !title.isEmpty()) {
        // A query component: "+" for a blank, everything else that is not plain percent-encoded.
        QString siparis = QString::fromLatin1(QUrl::toPercentEncoding(title, " "));
        // Must follow the encoding: a plus in the title is already "%2B" by now, so the pluses
        // added here can only mean blanks. "A+B 1" becomes "A%2BB+1".
        siparis.replace(u' ', u'+');
        return u'/' + kanal + QStringLiteral("?sekme=siparisler&siparis=") + siparis;
    }
    return url;
}

QList<AramaSonucu> genelAramaOku(const Json &data) {
    QList<AramaSonucu> sonuclar;
    if (!data.is_object())
        return sonuclar;
    const auto gruplar = data.find("gruplar");
    if (gruplar == data.end() || !gruplar->is_array())
        return sonuclar;
    for (const Json &grup : *gruplar) {
        if (!grup.is_object())
            continue;
        const QString anahtar = metinBicimi(grup, "key");
        if (!bilinenGrup(anahtar))
            continue;
        const auto ogeler = grup.find("items");
        if (ogeler == grup.end() || !ogeler->is_array())
            continue;
        for (const Json &oge : *ogeler) {
            if (!oge.is_object())
                continue;
            sonuclar.append({.grup = anahtar,
                             .title = metinBicimi(oge, "title"),
                             .sub = metinBicimi(oge, "sub"),
                             .badge = metinBicimi(oge, "badge"),
                             .url = metinBicimi(oge, "url"),
                             .kanal = metinBicimi(oge, "kanal")});
        }
    }
    return sonuclar;
}

GenelArama::GenelArama(Kapsayici &kapsayici) : GenelArama(kapsayici.al<HttpClient>()) {}

QCoro::Task<QList<AramaSonucu>> GenelArama::ara(QString q) {
    // The reply stays in a local of the coroutine because govde, and the iterators found in it
    // below, point into it.
    const HttpYanit yanit = co_await client_.gonder(aramaIstegi(q));
    const Json &govde = yanit.govde;
    if (!govde.is_object())
        co_return QList<AramaSonucu>();
    const auto basari = govde.find("success");
    // The type is tested before get<bool>, which throws on a value that is not a boolean; a
    // "success" of 1 or "true" therefore gives no hits.
    if (basari == govde.end() || !basari->is_boolean() || !basari->get<bool>())
        co_return QList<AramaSonucu>();
    const auto data = govde.find("data");
    QList<AramaSonucu> sonuclar = data == govde.end() ? QList<AramaSonucu>() : genelAramaOku(*data);
    co_return sonuclar;
}

GenelArama &genelAramaProvider(Kapsayici &kapsayici) {
    return kapsayici.al<GenelArama>();
}

} // namespace tarvix
