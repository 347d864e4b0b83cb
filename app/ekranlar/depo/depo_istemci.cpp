#include "app/ekranlar/depo/depo_istemci.h"

#include "app/ekranlar/ortak/az_istemci.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

// Built outside the coroutine: GCC 12 cannot compile string literals in braced lists there.
AzSorgu kartAramaSorgusu(const QString &q) {
    return {{QStringLiteral("q"), q}};
}

} // namespace

DepoIstemci::DepoIstemci(Kapsayici &kapsayici) : DepoIstemci(kapsayici.al<AzIstemci>()) {}

QCoro::Task<QList<DepoKarti>> DepoIstemci::kartAra(QString q) {
    QString yol = QStringLiteral("/depo/kart-ara");
    AzSorgu sorgu = kartAramaSorgusu(q);
    const Json data = co_await az_.get(std::move(yol), std::move(sorgu));
    QList<DepoKarti> kartlar;
    const auto items = data.find("items");
    if (items == data.end() || !items->is_array())
        co_return kartlar;
    const QUrl taban = az_.client().tabanUrl();
    for (const Json &oge : *items)
        if (oge.is_object())
            kartlar.append(DepoKarti::fromJson(oge, taban));
    co_return kartlar;
}

} // namespace tarvix
