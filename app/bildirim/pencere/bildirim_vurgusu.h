#pragma once

#include "app/bildirim/zelpa_bildirim.h"
#include "app/kit/ikon.h"

#include <QRgb>

namespace tarvix {

// The card's accent: its own colour when it has one, else its kind's.
QRgb bildirimVurgusu(const ZelpaBildirim &kart);
QRgb bildirimTurRengi(BildirimTuru tur);
// The icon of the card's kind box.
Ikon bildirimTurIkonu(BildirimTuru tur);

} // namespace tarvix
