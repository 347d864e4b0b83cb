#pragma once

#include "app/kit/dpx_sekme_seridi.h"

#include <QList>

namespace tarvix {

// The web store header's seven tabs (overview, orders, stock synchronisation, catalogue, bulk
// prices, campaigns, settings); "ayarlar" opens on the web panel.
QList<DpxSekme> etSekmeleri();

} // namespace tarvix
