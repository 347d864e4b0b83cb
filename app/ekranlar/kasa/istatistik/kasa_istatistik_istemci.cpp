/*
 * Builds a query from the two dates, leaving out an empty one, awaits the GET and parses the
 * response's data into KasaIstatistik; an exception on the way reaches the awaiting caller.
 */
#include "app/ekranlar/kasa/istatistik/kasa_istatistik_istemci.h"

#include "app/ekranlar/kasa/cekirdek/kasa_aktarim.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/ortak/sorgu_alanlari.h"

namespace tarvix {

QCoro::Task<KasaIstatistik> KasaIstatistikIstemci::istatistik(QString bas, QString bit) {
    KasaAktarim::Sorgu sorgu;
    doluAlanlariEkle(sorgu, {{"bas", bas}, {"bit", bit}});
    const HttpYanit yanit = co_await aktarim_._get(QStringLiteral("/kasa/istatistik"), std::move(sorgu));
    co_return KasaIstatistik::json(KasaAktarim::_veri(yanit));
}

} // namespace tarvix
