#pragma once

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHashFunctions>
#include <QString>

namespace tarvix {

// The filter of the currency prices, read from the route "/depo/doviz".
struct DovizSorgusu {
    QString durum;
    QString kod; // currency code, upper case
    QString q;
    int sayfa = 1;

    static DovizSorgusu rotadan(const RotaParametreleri &sorgu);

    bool operator==(const DovizSorgusu &) const = default;
};

size_t qHash(const DovizSorgusu &s, size_t seed = 0) noexcept;

} // namespace tarvix
