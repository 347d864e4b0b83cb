/*
 * Sends the return's body to "/kasa/refund" as an idempotent write and hands back the raw reply.
 */
#include "app/ekranlar/kasa/iade/kasa_iade_istemci.h"

#include "app/ekranlar/kasa/cekirdek/kasa_aktarim.h"

namespace tarvix {

QCoro::Task<KasaHamYanit> KasaIadeIstemci::iadeHam(Json govde) {
    return aktarim_.idempotentYaz(QStringLiteral("/kasa/refund"), std::move(govde), KsYazma::iade);
}

} // namespace tarvix
