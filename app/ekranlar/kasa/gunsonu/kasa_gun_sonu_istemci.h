#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"
#include "app/ekranlar/kasa/cekirdek/kasa_kayitlari.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class KasaAktarim;

// The day end's calls over the till's transport. Its calls use the object only until
// their first wait, so one made for a single call will do; the transport must outlive the call.
class KasaGunSonuIstemci {
public:
    explicit KasaGunSonuIstemci(KasaAktarim &aktarim) : aktarim_(aktarim) {}

    // The figures of a till for today's open period, or of a past day ("yyyy-MM-dd"); the till
    // only when above 0, the day only when not blank.
    QCoro::Task<KasaGunSonu> gunSonu(qint64 kasaId, QString tarih = {});
    // The close, an idempotent write (KasaAktarim::idempotentYaz).
    QCoro::Task<KasaHamYanit> gunSonuKapatHam(Json govde);

private:
    KasaAktarim &aktarim_;
};

} // namespace tarvix
