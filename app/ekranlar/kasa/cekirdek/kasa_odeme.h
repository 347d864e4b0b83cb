#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <optional>

namespace tarvix {

// One payment of a sale, as sale requests and results carry it.
struct KasaOdeme {
    KsOdemeTipi tip = KsOdemeTipi::nakit;
    double tutar = 0;
    std::optional<double> alinan; // the amount handed over

    // None for a payment type no rule knows.
    static std::optional<KasaOdeme> json(const Json &deger);
    // Amounts rounded to two decimals; "received" only when present.
    Json toJson() const;

    bool operator==(const KasaOdeme &) const = default;
};

} // namespace tarvix
