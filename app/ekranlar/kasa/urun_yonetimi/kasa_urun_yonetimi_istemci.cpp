#include "app/ekranlar/kasa/urun_yonetimi/kasa_urun_yonetimi_istemci.h"

#include "app/ekranlar/kasa/cekirdek/kasa_aktarim.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_yonetim_kayitlari.h"

namespace tarvix {

QCoro::Task<KasaYonetimSayfasi> KasaUrunYonetimiIstemci::urunYonetimi(KasaYonetimSorgusu sorgu) {
    KasaAktarim::Sorgu parametreler = sorgu.parametreler();
    const HttpYanit yanit = co_await aktarim_._get(QStringLiteral("/kasa/urun-yonetimi"),
                                                   std::move(parametreler), KasaAktarim::kOkumaSuresi);
    co_return KasaYonetimSayfasi::json(KasaAktarim::_veri(yanit));
}

QCoro::Task<KasaSatisaAcSonucu> KasaUrunYonetimiIstemci::urunSatisaAc(QList<qint64> idler, bool acik) {
    Json liste = Json::array();
    for (const qint64 id : idler)
        liste.push_back(id);
    Json govde{{"ids", std::move(liste)}, {"acik", acik}};
    const HttpYanit yanit =
        co_await aktarim_._post(QStringLiteral("/kasa/urun-yonetimi/satisa-ac"), std::move(govde));
    co_return KasaSatisaAcSonucu::json(KasaAktarim::_veri(yanit));
}

QCoro::Task<> KasaUrunYonetimiIstemci::urunAlanKaydet(qint64 stokKartId, Json alanlar) {
    Json govde{{"stok_kart_id", stokKartId}};
    if (alanlar.is_object())
        for (auto it = alanlar.begin(); it != alanlar.end(); ++it)
            if (it.key() != "stok_kart_id") // the id of the call decides which product changes
                govde[it.key()] = it.value();
    const HttpYanit yanit =
        co_await aktarim_._post(QStringLiteral("/kasa/urun-yonetimi/alan"), std::move(govde));
    KasaAktarim::_zarf(yanit);
}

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
