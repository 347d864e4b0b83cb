#pragma once

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHashFunctions>
#include <QString>

namespace tarvix {

// The filter of the cheques and notes, read from the route "/cek-senet".
struct CsSorgusu {
    QString yon = QStringLiteral("alinan"); // "alinan" or "verilen"
    QString durum;
    QString tur; // "cek", "senet" or empty
    QString bas;
    QString bit;
    QString q; // trimmed
    int sayfa = 1;
    int limit = 50;

    static CsSorgusu rotadan(const RotaParametreleri &sorgu);

    bool operator==(const CsSorgusu &) const = default;
};

size_t qHash(const CsSorgusu &s, size_t seed = 0) noexcept;

} // namespace tarvix
