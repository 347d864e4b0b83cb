#pragma once

#include "app/ekranlar/tepsi_katkisi.h"

#include <QList>

namespace tarvix {

// What the tray shows of the signed-in user, handed over by the main shell on every change and
// replaced whole: the shares of the modules and background features (reminders, marketplace
// alerts, the label printer) and of the shell's own team messages, in the tray's order. The empty
// value stands for nobody signed in.
struct TepsiBilgisi {
    bool girisYapildi = false;
    QList<TepsiKatkisi> katkilar{}; // those that show something

    // Something waits for the user: the tray shows the attention icon (when signed in).
    bool dikkat() const;

    // Shares compare by what they show: equal snapshots may still act differently, which is why
    // the tray takes the actions of the latest one.
    bool operator==(const TepsiBilgisi &) const = default;
};

// Whether the share shows anything at all; one that does not is left out of the snapshot.
bool tepsideGorunur(const TepsiKatkisi &katki);

} // namespace tarvix
