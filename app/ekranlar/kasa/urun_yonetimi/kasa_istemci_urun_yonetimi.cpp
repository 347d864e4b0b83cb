/*
 * Sends the product management requests of the till client: a read of one page and three kinds of
 * write. Each builds its parameters or JSON body, awaits the HTTP call and passes the answer
 * through _zarf; where a result is wanted, the object under "data" is turned into a record or a
 * string.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_yonetim_kayitlari.h"

namespace tarvix {

namespace {

Json veriNesnesi(const Json &zarf) {
    return azM(azAlan(zarf, "data"));
}

} // namespace

QCoro::Task<KasaYonetimSayfasi> KasaIstemci::urunYonetimi(KasaYonetimSorgusu sorgu) {
    Sorgu parametreler = sorgu.parametreler();
    const HttpYanit yanit = co_await _get(QStringLiteral("/kasa/urun-yonetimi"), std::move(parametreler),
                                          KasaAktarim::kOkumaSuresi);
    co_return KasaYonetimSayfasi::json(veriNesnesi(_zarf(yanit)));
}

QCoro::Task<KasaSatisaAcSonucu> KasaIstemci::urunSatisaAc(QList<qint64> idler, bool acik) {
    Json liste = Json::array();
    for (const qint64 id : idler)
        liste.push_back(id);
    Json govde{{"ids", std::move(liste)}, {"acik", acik}};
    const HttpYanit yanit = co_await _post(QStringLiteral("/kasa/urun-yonetimi/satisa-ac"), std::move(govde));
    co_return KasaSatisaAcSonucu::json(veriNesnesi(_zarf(yanit)));
}

QCoro::Task<> KasaIstemci::urunAlanKaydet(qint64 stokKartId, Json alanlar) {
    Json govde{{"stok_kart_id", stokKartId}};
    // Anything but an object adds no fields, and the body then holds the id alone.
    if (alanlar.is_object())
        for (auto it = alanlar.begin(); it != alanlar.end(); ++it)
            if (it.key() != "stok_kart_id") // the id of the call decides which product changes
                govde[it.key()] = it.value();
    const HttpYanit yanit = co_await _post(QStringLiteral("/kasa/urun-yonetimi/alan"), std::move(govde));
    _zarf(yanit);
}

QCoro::Task<QString> KasaIstemci::urunBarkodKaydet(qint64 stokKartId, QString barkod, bool otomatik) {
    Json govde{{"stok_kart_id", stokKartId}};
    // One of two keys is sent: with otomatik the barkod argument is ignored. The barcode returned
    // is in both cases the one in the answer, not the argument.
    if (otomatik)
        govde["otomatik"] = 1;
    else
        govde["barkod"] = barkod.toStdString();
    const HttpYanit yanit = co_await _post(QStringLiteral("/kasa/urun-yonetimi/barkod"), std::move(govde));
    co_return ksS(azAlan(veriNesnesi(_zarf(yanit)), "barkod"));
}

} // namespace tarvix
