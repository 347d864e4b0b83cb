#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>

#include <optional>

namespace tarvix {

struct PyBildirim;

// Which marketplace alerts a user wants on this computer: orders, customer questions. Both on
// unless switched off.
struct PyTercih {
    bool siparis = true;
    bool soru = true;

    Json json() const;
    // Anything but an object gives both on; a flag is off only when it is exactly false.
    static PyTercih coz(const Json &deger);
    PyTercih copyWith(std::optional<bool> yeniSiparis, std::optional<bool> yeniSoru) const;
    // Orders by siparis, questions by soru, any other kind never.
    bool gosterir(const PyBildirim &bildirim) const;

    bool operator==(const PyTercih &) const = default;
};

// Up to which alert id one user's alerts in one company were handled, and when that was last
// confirmed.
struct PyIz {
    qint64 sonId = 0;
    QDateTime zaman;

    // {"son_id", "zaman": milliseconds since the epoch}.
    Json json() const;
    // None unless an object with "son_id" and a "zaman" above 0; a negative id reads as 0.
    static std::optional<PyIz> coz(const Json &deger);

    bool operator==(const PyIz &diger) const {
        return sonId == diger.sonId && zaman == diger.zaman && zaman.timeSpec() == diger.zaman.timeSpec();
    }
};

} // namespace tarvix
