/*
 * Reads a till's day-end figures through the client's own request helpers; a till id of 0 or below
 * and a blank day stay out of the query instead of being sent empty.
 */
#include "app/ekranlar/kasa/kasa_istemci.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_kayitlari.h"

namespace tarvix {

QCoro::Task<KasaGunSonu> KasaIstemci::gunSonu(qint64 kasaId, QString tarih) {
    Sorgu sorgu;
    if (kasaId > 0)
        sorgu.append({QStringLiteral("kasa_id"), QString::number(kasaId)});
    if (const QString gun = tarih.trimmed(); !gun.isEmpty())
        sorgu.append({QStringLiteral("tarih"), gun});
    const HttpYanit yanit = co_await _get(QStringLiteral("/kasa/day-end"), std::move(sorgu));
    co_return KasaGunSonu::json(azAlan(_zarf(yanit), "data"));
}

} // namespace tarvix
