/*
 * Fetches a history page or a single receipt with a GET over the shared transport and hands the
 * reply's "data" to the matching record reader.
 */
#include "app/ekranlar/kasa/gecmis/kasa_gecmis_istemci.h"

#include "app/ekranlar/kasa/cekirdek/kasa_aktarim.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

namespace tarvix {

QCoro::Task<KasaGecmisSayfasi> KasaGecmisIstemci::gecmis(KasaGecmisSorgusu sorgu) {
    const HttpYanit yanit = co_await aktarim_._get(QStringLiteral("/kasa/history"), sorgu.parametreler());
    // Nothing of this object is read after the wait, so a temporary client may already be gone
    // here.
    co_return KasaGecmisSayfasi::json(azAlan(KasaAktarim::_zarf(yanit), "data"));
}

QCoro::Task<KasaFisDetayi> KasaGecmisIstemci::fisDetay(qint64 satisId) {
    const HttpYanit yanit =
        co_await aktarim_._get(QStringLiteral("/kasa/history/") + QString::number(satisId));
    co_return KasaFisDetayi::json(KasaAktarim::_veri(yanit));
}

} // namespace tarvix
