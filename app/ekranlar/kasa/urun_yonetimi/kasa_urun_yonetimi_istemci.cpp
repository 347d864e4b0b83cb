/*
 * Turns the product management's reads and writes into requests over aktarim_ and unpacks the
 * answers into records. Opening for sale and saving fields go through yaz, which can carry a
 * request id and rewords an unclear outcome; barcodes and favourites are posted directly, without
 * an id. Failures reach the caller as exceptions.
 */
#include "app/ekranlar/kasa/urun_yonetimi/kasa_urun_yonetimi_istemci.h"

#include "app/ekranlar/kasa/cekirdek/kasa_aktarim.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_yonetim_kayitlari.h"

namespace tarvix {

QCoro::Task<KasaYonetimSayfasi> KasaUrunYonetimiIstemci::urunYonetimi(KasaYonetimSorgusu sorgu) {
    KasaAktarim::Sorgu parametreler = sorgu.parametreler();
    const HttpYanit yanit = co_await aktarim_._get(QStringLiteral("/kasa/urun-yonetimi"),
                                                   std::move(parametreler), KasaAktarim::kOkumaSuresi);
    co_return KasaYonetimSayfasi::json(KasaAktarim::_veri(yanit));
}

// Without an id the write is sent and read with the transport's defaults. With one, both the
// sending and the reading of the answer use the sale table, and both stand inside the try, so an
// unclear outcome from either is reworded.
QCoro::Task<Json> KasaUrunYonetimiIstemci::yaz(QString yol, Json govde, QString kimlik) {
    if (kimlik.isEmpty()) {
        const HttpYanit yanit = co_await aktarim_._post(std::move(yol), std::move(govde));
        co_return KasaAktarim::_zarf(yanit);
    }
    // Read by the till's write table: the server may have stored what it did not answer.
    try {
        const HttpYanit yanit = co_await aktarim_._post(std::move(yol), std::move(govde), std::move(kimlik),
                                                        std::nullopt, KsYazma::satis);
        co_return KasaAktarim::_zarf(yanit, KsYazma::satis);
    } catch (const KsHata &hata) {
        // The write table's text speaks of a sale; this one names what may have been stored.
        if (hata.belirsiz())
            throw hata.belirsizOlarak(kBelirsiz);
        // Errors with a clear outcome keep their own text.
        throw;
    }
}

QCoro::Task<KasaSatisaAcSonucu> KasaUrunYonetimiIstemci::urunSatisaAc(QList<qint64> idler, bool acik,
                                                                      QString kimlik) {
    // An explicit array, so that an empty selection is sent as [] and not as null. Ids 4 and 9 to
    // be opened give {"ids":[4,9],"acik":true}.
    Json liste = Json::array();
    for (const qint64 id : idler)
        liste.push_back(id);
    Json govde{{"ids", std::move(liste)}, {"acik", acik}};
    const Json zarf =
        co_await yaz(QStringLiteral("/kasa/urun-yonetimi/satisa-ac"), std::move(govde), std::move(kimlik));
    co_return KasaSatisaAcSonucu::json(azM(azAlan(zarf, "data")));
}

// Fields that are not a JSON object are ignored, leaving only the product's id in the body.
QCoro::Task<> KasaUrunYonetimiIstemci::urunAlanKaydet(qint64 stokKartId, Json alanlar, QString kimlik) {
    Json govde{{"stok_kart_id", stokKartId}};
    if (alanlar.is_object())
        for (auto it = alanlar.begin(); it != alanlar.end(); ++it)
            if (it.key() != "stok_kart_id") // the id of the call decides which product changes
                govde[it.key()] = it.value();
    // Awaited for its exceptions alone; a normal return means the write was accepted.
    const Json zarf =
        co_await yaz(QStringLiteral("/kasa/urun-yonetimi/alan"), std::move(govde), std::move(kimlik));
    Q_UNUSED(zarf)
}

// With otomatik set the given barkod is not sent. The result is the barcode named in the answer,
// which is how the caller learns an automatic one.
QCoro::Task<QString> KasaUrunYonetimiIstemci::urunBarkodKaydet(qint64 stokKartId, QString barkod,
                                                               bool otomatik) {
    Json govde{{"stok_kart_id", stokKartId}};
    if (otomatik)
        govde["otomatik"] = 1;
    else
        govde["barkod"] = barkod.toStdString();
    const HttpYanit yanit =
        co_await aktarim_._post(QStringLiteral("/kasa/urun-yonetimi/barkod"), std::move(govde));
    co_return ksS(azAlan(KasaAktarim::_veri(yanit), "barkod"));
}

// Returns the number of favourites the answer reports, not the length of the list sent.
QCoro::Task<qint64> KasaUrunYonetimiIstemci::favorilerKaydet(QList<qint64> idler) {
    Json liste = Json::array();
    for (const qint64 id : idler)
        liste.push_back(id);
    Json govde{{"ids", std::move(liste)}};
    const HttpYanit yanit =
        co_await aktarim_._post(QStringLiteral("/kasa/urun-yonetimi/favoriler"), std::move(govde));
    co_return ksI(azAlan(KasaAktarim::_veri(yanit), "favori_sayisi"));
}

} // namespace tarvix
