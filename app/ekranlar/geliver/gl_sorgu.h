#pragma once

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHashFunctions>
#include <QString>
#include <QStringList>

namespace tarvix {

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

    bool operator==(const GlSorgu &) const = default;
};

size_t qHash(const GlSorgu &s, size_t seed = 0) noexcept;

} // namespace tarvix
