#pragma once

#include "app/tarvix_shared/core/json_fwd.h"
#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace tarvix {

// What a copy of the query changes; a field not given keeps its value, except the page, which
// goes back to 1 unless given.
struct CariSorgusuDegisikligi {
    std::optional<QString> tip{};
    std::optional<QString> durum{};
    std::optional<QString> q{};
    std::optional<QString> siralama{};
    std::optional<int> limit{};
    std::optional<int> sayfa{};
};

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

    // Checks nothing: callers pass allowed values.
    CariSorgusu kopya(const CariSorgusuDegisikligi &d) const;
    // The parameters of GET "/cari", in order: "tip" or "cari_tipi" for one type, "durum", "q"
    // when there is a search text, "siralama", "limit", "sayfa".
    Json sorgu() const;
    // A search text, a type, a status or an extra setting narrows the list.
    bool filtreVar() const;
    // How many extra settings differ from their defaults: the order and the page size.
    int ekFiltreSayisi() const;

    bool operator==(const CariSorgusu &) const = default;
};

size_t qHash(const CariSorgusu &s, size_t seed = 0) noexcept;

} // namespace tarvix
