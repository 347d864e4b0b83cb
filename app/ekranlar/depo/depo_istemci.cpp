#include "app/ekranlar/depo/depo_istemci.h"

#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

// Built outside the coroutine: GCC 12 cannot compile string literals in braced lists there.
HttpIstek kartAramaIstegi(const QString &q) {
    HttpIstek istek{.yol = QStringLiteral("/depo/kart-ara")};
    istek.sorgu.append({QStringLiteral("q"), q});
    return istek;
}

} // namespace

DepoIstemci::DepoIstemci(Kapsayici &kapsayici) : DepoIstemci(kapsayici.al<HttpClient>()) {}

QCoro::Task<QList<DepoKarti>> DepoIstemci::kartAra(QString q) {
    HttpYanit yanit;
    try {
        yanit = co_await client_.gonder(kartAramaIstegi(q));
    } catch (const HttpHatasi &hata) {
        throw hata.apiException();
    }
    const Json zarf = unwrapOrThrow(yanit);
    QList<DepoKarti> kartlar;
    const auto data = zarf.find("data");
    if (data == zarf.end() || !data->is_object())
        co_return kartlar;
    const auto items = data->find("items");
    if (items == data->end() || !items->is_array())
        co_return kartlar;
    for (const Json &oge : *items)
        if (oge.is_object())
            kartlar.append(DepoKarti::fromJson(oge, client_.tabanUrl()));
    co_return kartlar;
}

DepoIstemci &depoIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<DepoIstemci>();
}

} // namespace tarvix
