/*
 * Carries the two day-end calls over the till's transport: one reads the figures into a
 * KasaGunSonu, the other sends the close and hands its raw reply back unparsed.
 */
#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_istemci.h"

#include "app/ekranlar/kasa/cekirdek/kasa_aktarim.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

namespace tarvix {

QCoro::Task<KasaGunSonu> KasaGunSonuIstemci::gunSonu(qint64 kasaId, QString tarih) {
    KasaAktarim::Sorgu sorgu;
    if (kasaId > 0)
        sorgu.append({QStringLiteral("kasa_id"), QString::number(kasaId)});
    if (const QString gun = tarih.trimmed(); !gun.isEmpty())
        sorgu.append({QStringLiteral("tarih"), gun});
    const HttpYanit yanit = co_await aktarim_._get(QStringLiteral("/kasa/day-end"), std::move(sorgu));
    co_return KasaGunSonu::json(azAlan(KasaAktarim::_zarf(yanit), "data"));
}

// Not a coroutine: the transport's own task is passed on, so no frame here keeps a reference to
// this object.
QCoro::Task<KasaHamYanit> KasaGunSonuIstemci::gunSonuKapatHam(Json govde) {
    return aktarim_.idempotentYaz(QStringLiteral("/kasa/day-end/kapat"), std::move(govde), KsYazma::kapanis);
}

} // namespace tarvix
