#pragma once

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// The filter of the assets handed to people, read from the route "/depo/zimmet". An immutable
// value: changes are copies, and the page cache is keyed by it (equal queries share one read).
struct ZimmetSorgusu {
    QString gorunum = QStringLiteral("kisi"); // "kisi" (by person) or "kayit" (by record)
    QString durum{};                          // empty for all; "aktif", "gecikmis", "iade"
    QString q{};                              // trimmed
    QString kisi{};                           // the open holder's key, empty for none
    int page = 0;                             // of the record view, counted from 0

    // The fields a copy replaces; the others stay.
    struct Degisim {
        std::optional<QString> gorunum{}, durum{}, q{}, kisi{};
        std::optional<int> page{};
    };

    // "gorunum" must be exactly "kayit" for the record view.
    static ZimmetSorgusu rotadan(const RotaParametreleri &sorgu);

    ZimmetSorgusu kopya(const Degisim &degisim) const;
    // The same view, status and search with no holder open, on the first page.
    ZimmetSorgusu listeye() const;
    // The page request's query: "gorunum" always; "durum", "q" and "kisi" when not empty; "page"
    // only above 0.
    QList<std::pair<QString, QString>> sorgu() const;

    bool operator==(const ZimmetSorgusu &) const = default;
};

size_t qHash(const ZimmetSorgusu &s, size_t seed = 0) noexcept;

} // namespace tarvix
