#pragma once

#include "app/ekranlar/ekran_kurucu.h"

namespace tarvix {

// The sales orders' route factory: "/depo/satis-hazirlik" with an id above 0 gives that order's
// preparation detail, otherwise the preparation list on its "sekme" ("acik" by default);
// "/faturalar/satis-kuyrugu" the sales queue ("kesilen" only when "sekme" is exactly that).
// Paths are compared exactly; any other route gives none.
EkranKurucu satisEmriEkraniUret(const RotaParcalari &rota);

} // namespace tarvix
