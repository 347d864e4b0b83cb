#pragma once

// The dashboard's and the warehouse detail's cached reads, per-session families.

#include "app/ekranlar/depo/panel/depo_paneli_verisi.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

namespace tarvix {

class Kapsayici;

// The one dashboard record, watched under 0.
TARVIX_OTURUM_SAGLAYICISI(DepoPaneliSaglayici, depoPanelProvider, SaglayiciAilesi<int, DepoPanelVerisi>);

// One detail per warehouse and applied search.
TARVIX_OTURUM_SAGLAYICISI(DepoDetaySaglayici, depoDetayProvider,
                          SaglayiciAilesi<DepoDetayAnahtari, DepoDetayVerisi>);

} // namespace tarvix
