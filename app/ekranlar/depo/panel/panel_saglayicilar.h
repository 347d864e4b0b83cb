#pragma once

// The dashboard's and the warehouse detail's cached reads, per-session families.

#include "app/ekranlar/depo/panel/depo_paneli_verisi.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

namespace tarvix {

class Kapsayici;

// The one dashboard record, watched under 0.
class DepoPaneliSaglayici final : public SaglayiciAilesi<int, DepoPanelVerisi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit DepoPaneliSaglayici(Kapsayici &kapsayici);
};

// One detail per warehouse and applied search.
class DepoDetaySaglayici final : public SaglayiciAilesi<DepoDetayAnahtari, DepoDetayVerisi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit DepoDetaySaglayici(Kapsayici &kapsayici);
};

DepoPaneliSaglayici &depoPanelProvider(Kapsayici &kapsayici);
DepoDetaySaglayici &depoDetayProvider(Kapsayici &kapsayici);

} // namespace tarvix
