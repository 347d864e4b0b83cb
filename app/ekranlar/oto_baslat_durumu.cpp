/*
 * Signals the state that resulted after each attempt, even an unchanged one, so a control showing
 * the wish can correct itself.
 */
#include "app/ekranlar/oto_baslat_durumu.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

bool OtoBaslatDurumu::ayarla(bool acik) {
    const bool sonuc = oto_.ayarla(acik);
    Q_EMIT degisti(sonuc);
    return sonuc;
}

OtoBaslatDurumu &otoBaslatDurumu(Kapsayici &kapsayici) {
    return kapsayici.al<OtoBaslatDurumu>();
}

} // namespace tarvix
