#pragma once

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHashFunctions>
#include <QString>

namespace tarvix {

// The filter of the product list, read from the route "/depo/urunler".
struct UrunSorgusu {
    QString q;
    QString kategori;
    QString marka;
    QString durum;
    QString kartDurum; // "kart_durum"
    QString barkodlu;
    qint64 depoId = 0; // "depo_id"
    int sayfa = 1;
    int adet = 25; // rows per page

    // Texts as given; numbers that are absent, empty or unreadable take the defaults.
    static UrunSorgusu rotadan(const RotaParametreleri &sorgu);

    bool operator==(const UrunSorgusu &) const = default;
};

size_t qHash(const UrunSorgusu &s, size_t seed = 0) noexcept;

} // namespace tarvix
