/*
 * Holds one flag that tut and birak set through ayarla, which signals only a real change.
 */
#include "app/giris/giris_tutucu.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

void GirisTutucu::ayarla(bool deger) {
    if (deger_ == deger)
        return;
    deger_ = deger;
    Q_EMIT degisti(deger_);
}

GirisTutucu &girisTutucuProvider(Kapsayici &kapsayici) {
    return kapsayici.al<GirisTutucu>();
}

} // namespace tarvix
