#pragma once

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHashFunctions>
#include <QString>

namespace tarvix {

// The filter of the stock movements, read from the route "/depo/hareketler".
struct HareketSorgusu {
    QString q;
    QString tip;
    QString kaynak;
    QString tarih1;
    QString tarih2;
    qint64 depoId = 0; // "depo_id"
    int sayfa = 1;
    int sayfaBoyutu = 50; // fixed: the route carries no page size

    static HareketSorgusu rotadan(const RotaParametreleri &sorgu);

    bool operator==(const HareketSorgusu &) const = default;
};

size_t qHash(const HareketSorgusu &s, size_t seed = 0) noexcept;

} // namespace tarvix
