/*
 * Stores the mode before signalling, so a slot reads the new value; the first call also signals,
 * since an empty optional equals neither mode.
 */
#include "app/ekranlar/kafe/kafe_kasa_kipi.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

void KafeKasaKipi::ayarla(bool garson) {
    if (garson_ == garson)
        return;
    garson_ = garson;
    Q_EMIT degisti();
}

KafeKasaKipi &kafeKasaKipiProvider(Kapsayici &oturum) {
    return oturum.al<KafeKasaKipi>();
}

} // namespace tarvix
