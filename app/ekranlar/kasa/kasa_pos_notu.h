#pragma once

#include <QString>

namespace tarvix {

// A charge already made on the card terminal for an amount the server then refused. It belongs
// to the sale screen, so it outlives the payment window: the cashier must not charge the
// customer twice after closing and reopening it.
struct KasaPosNotu {
    double cekilen = 0;   // the amount charged on the terminal
    QString etiket;       // names the charge: "Kart", "Yemek kartı", "Kart kısmı"
    bool parcali = false; // the card part of a split payment

    bool operator==(const KasaPosNotu &) const = default;
};

} // namespace tarvix
