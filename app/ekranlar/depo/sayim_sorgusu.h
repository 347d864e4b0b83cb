#pragma once

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <utility>

namespace tarvix {

// The filter of the stock counts, read from the route "/depo/sayim".
struct SayimSorgusu {
    QString liste = QStringLiteral("acik"); // "acik" or "tamamlanan"
    qint64 id = 0;                          // the count to open, 0 for none

    // "liste" must be exactly "tamamlanan" for the finished counts.
    static SayimSorgusu rotadan(const RotaParametreleri &sorgu);
    // The page request's query: "liste" always, "id" only above 0.
    QList<std::pair<QString, QString>> sorgu() const;
    // The same list with another count.
    SayimSorgusu kopya(qint64 yeniId) const { return {liste, yeniId}; }

    bool operator==(const SayimSorgusu &) const = default;
};

size_t qHash(const SayimSorgusu &s, size_t seed = 0) noexcept;

} // namespace tarvix
