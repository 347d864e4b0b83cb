/*
 * Turns the window's JSON payload into cards and a count, dropping whatever cannot be read instead
 * of reporting it.
 */
#include "app/bildirim/bildirim_penceresi_durumu.h"

#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

BildirimPenceresiDurumu BildirimPenceresiDurumu::coz(const Json &deger) {
    BildirimPenceresiDurumu d;
    if (!deger.is_object())
        return d;
    const Json &kartlar = azAlan(deger, "kartlar");
    if (kartlar.is_array())
        for (const Json &k : kartlar)
            if (auto kart = ZelpaBildirim::coz(k))
                d.kartlar.append(*kart);
    // A sent -3 becomes 0, a 4 stays 4.
    d.fazla = std::max<qint64>(0, azI(azAlan(deger, "fazla")));
    return d;
}

} // namespace tarvix
