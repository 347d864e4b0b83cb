#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_kayitlari.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <qcoro/qcorotask.h>

namespace tarvix {

class KasaAktarim;

// The return's call over the till's transport. Its calls use the object only until
// their first wait, so one made for a single call will do; the transport must outlive the call.
class KasaIadeIstemci {
public:
    explicit KasaIadeIstemci(KasaAktarim &aktarim) : aktarim_(aktarim) {}

    // POST "/kasa/refund", an idempotent write (KasaAktarim::idempotentYaz).
    QCoro::Task<KasaHamYanit> iadeHam(Json govde);

private:
    KasaAktarim &aktarim_;
};

} // namespace tarvix
