#pragma once

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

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

    // The fields a copy replaces. Without a page it is on page 1, so a filter change starts over;
    // a new direction without a status drops the status, which belongs to the other direction.
    struct Degisim {
        std::optional<QString> yon{}, durum{}, tur{}, bas{}, bit{}, q{};
        std::optional<int> sayfa{}, limit{};
    };
    CsSorgusu kopya(const Degisim &d) const;
    // A status, a kind, a day or a search text; direction, page and size are no filter.
    bool filtreVar() const;
    // The request's query: "yon", the texts that are not empty, "sayfa" and "limit".
    QList<std::pair<QString, QString>> sorgu() const;
    // The same without page and size: the export holds every matching record.
    QList<std::pair<QString, QString>> disaAktarSorgusu() const;

    bool operator==(const CsSorgusu &) const = default;
};

size_t qHash(const CsSorgusu &s, size_t seed = 0) noexcept;

} // namespace tarvix
