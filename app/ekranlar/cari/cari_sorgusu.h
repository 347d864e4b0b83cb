#pragma once

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHashFunctions>
#include <QString>

namespace tarvix {

// The filter of the customer and supplier list. The route "/musteriler" sets where the list
// starts; it keys the list's cached query, hence value equality.
struct CariSorgusu {
    QString tip = QStringLiteral("tumu");    // "tumu", "musteri", "tedarikci", "her_ikisi"
    QString durum = QStringLiteral("tumu");  // "tumu", "aktif", "pasif"
    QString q;                               // search text, trimmed
    QString siralama = QStringLiteral("az"); // "az", "za", "yeni", "eski"
    int limit = 25;                          // 10, 25, 50 or 100
    int sayfa = 1;                           // from 1

    // Values outside the allowed sets fall back to the defaults; "arama", when present even
    // empty, is the search text, else "q". Never fails.
    static CariSorgusu rotadan(const RotaParametreleri &sorgu);

    bool operator==(const CariSorgusu &) const = default;
};

size_t qHash(const CariSorgusu &s, size_t seed = 0) noexcept;

} // namespace tarvix
