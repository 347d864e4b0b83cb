#pragma once

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHashFunctions>
#include <QString>

namespace tarvix {

// The filter of the assets handed to people, read from the route "/depo/zimmet".
struct ZimmetSorgusu {
    QString gorunum = QStringLiteral("kisi"); // "kisi" (by person) or "kayit" (by record)
    QString durum;
    QString q;
    QString kisi;
    int page = 0; // counted from 0

    // "gorunum" must be exactly "kayit" for the record view.
    static ZimmetSorgusu rotadan(const RotaParametreleri &sorgu);

    bool operator==(const ZimmetSorgusu &) const = default;
};

size_t qHash(const ZimmetSorgusu &s, size_t seed = 0) noexcept;

} // namespace tarvix
