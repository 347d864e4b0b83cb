#pragma once

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace tarvix {

// The fields a copy of the filter replaces; those left unset are kept.
struct GlSorguDegisikligi {
    std::optional<QString> q{};
    std::optional<QString> grup{};
    std::optional<QString> durum{};
};

// The filter of the Geliver shipments, read from the route "/geliver".
struct GlSorgu {
    QString q;     // trimmed
    QString grup;  // one of the built-in status groups, or empty for all
    QString durum; // trimmed
    int sayfa = 1; // from 1
    int adet = 30; // always 30

    // The status groups a route may select, in their order.
    static const QStringList &gruplar();

    // An unknown group is dropped; a page below 1 is 1. Never fails.
    static GlSorgu rotadan(const RotaParametreleri &sorgu);

    // The same filter on that page with the given fields replaced.
    GlSorgu kopya(int sayfa, const GlSorguDegisikligi &d) const;
    GlSorgu kopya(int sayfa) const;
    // The query of "/geliver/gonderiler": "q", "grup", "durum" when not empty, then "sayfa" and
    // "adet", in this order.
    QList<std::pair<QString, QString>> parametreler() const;
    // A search, a group or a status code narrows the list.
    bool suzgecli() const;

    bool operator==(const GlSorgu &) const = default;
};

size_t qHash(const GlSorgu &s, size_t seed = 0) noexcept;

} // namespace tarvix
