#pragma once

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// The filter of the product list, read from the route "/depo/urunler". An immutable value:
// changes are copies (kopya), and the page cache is keyed by it.
struct UrunSorgusu {
    QString q;
    QString kategori;
    QString marka;
    QString durum;     // "", "var", "yok", "kritik", "negatif"
    QString kartDurum; // "kart_durum": "" active only, "pasif", "tumu"
    QString barkodlu;  // "", "1", "yok"
    qint64 depoId = 0; // "depo_id"
    int sayfa = 1;
    int adet = 25; // rows per page

    // The fields a copy replaces; the page goes back to 1 unless it is given.
    struct Degisim {
        std::optional<QString> q{}, kategori{}, marka{}, durum{}, kartDurum{}, barkodlu{};
        std::optional<qint64> depoId{};
        std::optional<int> sayfa{}, adet{};
    };

    // Texts as given; numbers that are absent, empty or unreadable take the defaults.
    static UrunSorgusu rotadan(const RotaParametreleri &sorgu);

    UrunSorgusu kopya(const Degisim &degisim) const;
    // The request's query: q, kategori, marka, durum, kart_durum, barkodlu when not empty,
    // depo_id above 0, then sayfa and adet always.
    QList<std::pair<QString, QString>> sorgu() const;
    // The filters in use: each non-empty text of the six, and the warehouse when one is chosen.
    int acikFiltre() const;
    // The same over the advanced ones: card state, barcode and warehouse.
    int gelismisFiltre() const;

    bool operator==(const UrunSorgusu &) const = default;
};

size_t qHash(const UrunSorgusu &s, size_t seed = 0) noexcept;

} // namespace tarvix
