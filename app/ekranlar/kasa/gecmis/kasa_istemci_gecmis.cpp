/*
 * Implements the history calls of KasaIstemci: each sends a GET, waits for the reply, opens its
 * envelope and gives the "data" part to the record's own reader.
 */
#include "app/ekranlar/kasa/kasa_istemci.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

namespace tarvix {

QCoro::Task<KasaGecmisSayfasi> KasaIstemci::gecmis(KasaGecmisSorgusu sorgu) {
    const HttpYanit yanit = co_await _get(QStringLiteral("/kasa/history"), sorgu.parametreler());
    co_return KasaGecmisSayfasi::json(azAlan(_zarf(yanit), "data"));
}

QCoro::Task<KasaFisDetayi> KasaIstemci::fisDetay(qint64 satisId) {
    const HttpYanit yanit = co_await _get(QStringLiteral("/kasa/history/") + QString::number(satisId));
    co_return KasaFisDetayi::json(azM(azAlan(_zarf(yanit), "data")));
}

} // namespace tarvix
