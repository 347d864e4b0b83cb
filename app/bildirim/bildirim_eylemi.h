#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

#include <optional>

namespace tarvix {

// One action button of a card. Its id goes back to the card's source when it is pressed ("er"
// snooze, "ok" read, "tm" done for the reminders).
struct BildirimEylemi {
    QString id{};     // never empty
    QString etiket{}; // never empty
    bool birincil = false;

    // {"id", "etiket"} and "birincil": true only for a primary action.
    Json json() const;
    // None unless a map whose "id" and "etiket" read as texts that are not empty.
    static std::optional<BildirimEylemi> coz(const Json &deger);

    bool operator==(const BildirimEylemi &) const = default;
};

} // namespace tarvix
