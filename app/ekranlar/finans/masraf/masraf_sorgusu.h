#pragma once

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHashFunctions>
#include <QString>

namespace tarvix {

// The filter of the expense list, read from the route "/masraflar".
struct MasrafSorgusu {
    QString durum;      // empty (all), "odenecek", "gecikmis" or "odendi"
    qint64 kalemId = 0; // category, 0 = all
    QString ay;         // "2024-05", or empty
    QString bas;
    QString bit;
    QString q;
    int sayfa = 1;
    int limit = 50;
    qint64 tekrarId = 0; // recurring template, 0 = none

    // The category from "kalem", else "kalem_id"; the template from "tekrar", else "tekrar_id".
    // The route never sets a day range, a page or a page size. Never fails.
    static MasrafSorgusu rotadan(const RotaParametreleri &sorgu);

    bool operator==(const MasrafSorgusu &) const = default;
};

size_t qHash(const MasrafSorgusu &s, size_t seed = 0) noexcept;

} // namespace tarvix
