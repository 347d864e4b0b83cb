/*
 * Picks the colour and icon of a card from its tur; a colour carried by the card itself wins over
 * the one for its kind. Both switches name their cases without a default and end in the same look
 * as bilgi.
 */
#include "app/bildirim/pencere/bildirim_vurgusu.h"

#include "app/bildirim/zelpa_bildirim.h"
#include "app/core/tema.h"

namespace tarvix {

QRgb bildirimTurRengi(BildirimTuru tur) {
    switch (tur) {
    case BildirimTuru::hatirlatma:
        return Tema::hatirlatmaVurgusu;
    case BildirimTuru::etiket:
        return Tema::Palet::amber600;
    case BildirimTuru::bilgi:
        return Tema::Palet::mavi600;
    case BildirimTuru::siparis:
        return Tema::Palet::yesil600;
    case BildirimTuru::soru:
        return Tema::Palet::turkuaz600;
    }
    // Reached only by a value outside the named cases, such as a number cast to the enum; the
    // function still returns a usable colour.
    return Tema::Palet::mavi600;
}

Ikon bildirimTurIkonu(BildirimTuru tur) {
    switch (tur) {
    case BildirimTuru::hatirlatma:
        return {0xF0F3, IkonStili::Cizgi};
    case BildirimTuru::etiket:
        return {0xF02F, IkonStili::Dolu};
    case BildirimTuru::bilgi:
        return {0xF05A, IkonStili::Dolu};
    case BildirimTuru::siparis:
        return {0xF290, IkonStili::Dolu};
    case BildirimTuru::soru:
        return {0xF4AD, IkonStili::Cizgi};
    }
    return {0xF05A, IkonStili::Dolu};
}

QRgb bildirimVurgusu(const ZelpaBildirim &kart) {
    return kart.renk ? QRgb(*kart.renk) : bildirimTurRengi(kart.tur);
}

} // namespace tarvix
