#pragma once

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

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

    // The fields a copy replaces. Without a page it is on page 1, so a filter change starts over.
    struct Degisim {
        std::optional<QString> durum{};
        std::optional<qint64> kalemId{};
        std::optional<QString> ay{}, bas{}, bit{}, q{};
        std::optional<int> sayfa{}, limit{};
        std::optional<qint64> tekrarId{};
    };
    MasrafSorgusu kopya(const Degisim &d) const;
    // A status, category, month, day, search text or template; page and size are no filter.
    bool filtreVar() const;
    // "durum", "kalem_id", "ay", "bas", "bit", "q", "tekrar_id" when set, then "sayfa", "limit".
    QList<std::pair<QString, QString>> sorgu() const;
    // The same without page and size: the export holds every matching expense.
    QList<std::pair<QString, QString>> disaAktarSorgusu() const;

    bool operator==(const MasrafSorgusu &) const = default;
};

size_t qHash(const MasrafSorgusu &s, size_t seed = 0) noexcept;

} // namespace tarvix
