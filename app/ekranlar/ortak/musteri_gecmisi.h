#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

namespace tarvix {

// A repeat customer's earlier orders, as the marketplace hub and the packing station read them.
// Lenient: never fails.
struct OncekiKalem {
    QString baslik{}, barkod{}, gorsel{};
    qint64 adet = 1; // missing: 1; what the server sent otherwise, also 0 or less
    bool operator==(const OncekiKalem &) const = default;
};

struct OncekiSiparis {
    QString pazaryeri{}, kanalAdi{}, siparisNo{}, tarih{}, durumEtiket{};
    bool iptal = false, iade = false;
    QList<OncekiKalem> kalemler{};
    bool operator==(const OncekiSiparis &) const = default;
};

struct MusteriGecmisi {
    bool acik = false; // repeat detection is on
    QString alici{}, ilceIl{};
    qint64 toplam = 0;
    QList<OncekiSiparis> siparisler{};

    static MusteriGecmisi json(const Json &o);
    bool operator==(const MusteriGecmisi &) const = default;
};

} // namespace tarvix
