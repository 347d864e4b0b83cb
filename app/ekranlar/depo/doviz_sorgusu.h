#pragma once

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// The filter of the currency prices, read from the route "/depo/doviz". An immutable value:
// changes are copies (kopya), and the page cache is keyed by it.
struct DovizSorgusu {
    QString durum;
    QString kod; // currency code, upper case
    QString q;
    int sayfa = 1;

    // The fields a copy replaces besides the page, which every copy names.
    struct Degisim {
        std::optional<QString> durum{}, kod{}, q{};
    };

    static DovizSorgusu rotadan(const RotaParametreleri &sorgu);

    DovizSorgusu kopya(int sayfa) const;
    DovizSorgusu kopya(int sayfa, const Degisim &degisim) const;
    // The request's query: "durum", "kod" and "q" when not empty, "sayfa" only above 1.
    QList<std::pair<QString, QString>> sorgu() const;

    bool operator==(const DovizSorgusu &) const = default;
};

size_t qHash(const DovizSorgusu &s, size_t seed = 0) noexcept;

} // namespace tarvix
