#pragma once

#include "app/bildirim/zelpa_bildirim.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>

namespace tarvix {

// The payload the notification window receives, read back: the visible cards, oldest first,
// and how many more the stack holds.
struct BildirimPenceresiDurumu {
    QList<ZelpaBildirim> kartlar{};
    qint64 fazla = 0;

    // Never fails: what is not a map is the empty payload, a "kartlar" that is no list gives no
    // cards, unreadable cards are skipped and a negative "fazla" is 0.
    static BildirimPenceresiDurumu coz(const Json &deger);

    bool operator==(const BildirimPenceresiDurumu &) const = default;
};

} // namespace tarvix
