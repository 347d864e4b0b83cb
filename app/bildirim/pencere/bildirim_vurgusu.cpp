#include "app/bildirim/pencere/bildirim_vurgusu.h"

#include "app/bildirim/zelpa_bildirim.h"

namespace tarvix {

QRgb bildirimTurRengi(BildirimTuru tur) {
    switch (tur) {
    case BildirimTuru::hatirlatma:
        return 0xFF5B4AF5;
    case BildirimTuru::etiket:
        return 0xFFD97706;
    case BildirimTuru::bilgi:
        return 0xFF2563EB;
    case BildirimTuru::siparis:
        return 0xFF16A34A;
    case BildirimTuru::soru:
        return 0xFF0891B2;
    }
    return 0xFF2563EB;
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
