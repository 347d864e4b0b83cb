#pragma once

#include "app/bildirim/zelpa_bildirim.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

namespace tarvix {

// One action on a card, handed to the handler of the card's source.
struct BildirimOlayi {
    static constexpr qint64 kVarsayilanErteleme = 10;

    ZelpaBildirim bildirim{}; // as it was in the stack, with its data
    QString eylem{};          // the action id: one of the card's, or "ac", "kapat", "zaman", "er"
    Json veri = Json::object();

    // The snooze minutes the window sent ("dk"), when they lie in 1..1440; 10 otherwise.
    qint64 ertelemeDakikasi() const;
    // "BildirimOlayi(<card id>, <action>, <data>)", for logs.
    QString metin() const;
};

} // namespace tarvix
