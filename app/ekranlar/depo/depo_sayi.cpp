/*
 * Derives the warehouse's number rules from the kit's presets and checks typed texts against them
 * with the kit's reader.
 */
#include "app/ekranlar/depo/depo_sayi.h"

namespace tarvix {

DpxSayiKurali depoMiktarKurali(const QString &birim, bool eksi) {
    DpxSayiKurali k = DpxSayiKurali::miktar(4, birim);
    // Only the lower bound moves; the upper one stays as the preset set it.
    if (eksi)
        k.enAz = -1e12;
    return k;
}

DpxSayiKurali depoFiyatKurali(const QString &birim) {
    DpxSayiKurali k = DpxSayiKurali::miktar(4, birim);
    return k;
}

DpxSayiKurali depoOranKurali() {
    DpxSayiKurali k = DpxSayiKurali::oran();
    k.ondalik = 4;
    return k;
}

std::optional<QString> depoSayiHatasi(const QString &metin, const DpxSayiKurali &kural) {
    return dpxSayiHatasi(metin, kural);
}

} // namespace tarvix
