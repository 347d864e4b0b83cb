// The warehouse client's product-list operations, over its transport.
#include "app/ekranlar/depo/urunler/depo_urun_istemci.h"

#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

using namespace depo_oku;

namespace {

// Built outside the coroutines: GCC 12 cannot compile string literals in braced lists there.
DepoUrunIstemci::Alanlar listeSorgusu(const UrunSorgusu &sorgu) {
    DepoUrunIstemci::Alanlar alanlar = sorgu.sorgu();
    alanlar.append({QStringLiteral("partial"), QStringLiteral("1")});
    return alanlar;
}

DepoUrunIstemci::Alanlar baslikSorgusu() {
    return {{QStringLiteral("adet"), QStringLiteral("10")}};
}

Json matrisGovdesi(bool acik) {
    return Json{{"aktif", acik ? "1" : "0"}};
}

HttpForm stokFormu(const MatrisHucresi &h, qint64 stok) {
    return HttpForm{{{QStringLiteral("mapping_id"), QString::number(h.mappingId)},
                     {QStringLiteral("marketplace_id"), QString::number(h.marketplaceId)},
                     {QStringLiteral("external_product_id"), h.externalProductId},
                     {QStringLiteral("external_variant_id"), h.externalVariantId},
                     {QStringLiteral("stock"), QString::number(stok)}}};
}

} // namespace

QCoro::Task<UrunListesi> DepoUrunIstemci::urunler(UrunSorgusu sorgu) {
    QString yol = QStringLiteral("/depo/urunler");
    Alanlar alanlar = listeSorgusu(sorgu);
    const Json zarf = co_await al(std::move(yol), std::move(alanlar));
    co_return UrunListesi::fromJson(m(azAlan(zarf, "data")), client().tabanUrl());
}

QCoro::Task<UrunBasligi> DepoUrunIstemci::urunBasligi() {
    QString yol = QStringLiteral("/depo/urunler");
    Alanlar alanlar = baslikSorgusu();
    const Json zarf = co_await al(std::move(yol), std::move(alanlar));
    co_return UrunBasligi::fromJson(m(azAlan(zarf, "data")));
}

QCoro::Task<QString> DepoUrunIstemci::pazaryeriMatrisi(bool acik, QString islemId) {
    QString yol = QStringLiteral("/depo/pazaryeri-matrisi");
    HttpGovde govde = matrisGovdesi(acik);
    const Json zarf = co_await gonder(std::move(yol), std::move(govde), std::move(islemId));
    co_return s(azAlan(zarf, "message"));
}

QCoro::Task<std::optional<qint64>> DepoUrunIstemci::pazaryeriStokGonder(MatrisHucresi hucre, qint64 stok,
                                                                        QString islemId) {
    QString yol = QStringLiteral("/eticaret/ssy/stok");
    HttpGovde govde = stokFormu(hucre, stok);
    const Json zarf = co_await gonder(std::move(yol), std::move(govde), std::move(islemId));
    co_return in(azAlan(m(azAlan(zarf, "data")), "new_stock"));
}

DepoUrunIstemci &depoUrunIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<DepoUrunIstemci>();
}

} // namespace tarvix
