#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

#include <optional>

namespace tarvix {

// One snooze choice of a card, offered behind its "er" action.
struct ErtelemeSecenegi {
    qint64 dk = 0; // always above 0
    QString etiket{};

    // {"dk", "etiket"}.
    Json json() const;
    // None unless a map whose "dk" reads as more than 0; an empty label becomes "<dk> dk".
    static std::optional<ErtelemeSecenegi> coz(const Json &deger);

    bool operator==(const ErtelemeSecenegi &) const = default;
};

} // namespace tarvix
