#pragma once

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// The filter of the stock movements, read from the route "/depo/hareketler". An immutable value:
// changes are copies (kopya), and the page cache is keyed by it.
struct HareketSorgusu {
    QString q;
    QString tip;
    QString kaynak;
    QString tarih1; // year-month-day, empty for none
    QString tarih2;
    qint64 depoId = 0; // "depo_id"; 0 for all
    int sayfa = 1;
    int sayfaBoyutu = 50; // fixed: the route carries no page size

    // The fields a copy replaces; the page goes back to 1 unless it is given.
    struct Degisim {
        std::optional<QString> q{}, tip{}, kaynak{}, tarih1{}, tarih2{};
        std::optional<qint64> depoId{};
        std::optional<int> sayfa{};
    };

    static HareketSorgusu rotadan(const RotaParametreleri &sorgu);

    HareketSorgusu kopya(const Degisim &degisim) const;
    // The request's query: q, tip, kaynak, tarih1, tarih2 when not empty, depo_id above 0, then
    // sayfa and adet always.
    QList<std::pair<QString, QString>> sorgu() const;
    // The number of filters in use: each non-empty text, and the warehouse when one is chosen.
    int acikFiltre() const;

    bool operator==(const HareketSorgusu &) const = default;
};

size_t qHash(const HareketSorgusu &s, size_t seed = 0) noexcept;

} // namespace tarvix
