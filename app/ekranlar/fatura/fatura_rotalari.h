#pragma once

#include "app/ekranlar/ekran_kurucu.h"

namespace tarvix {

// The invoice module's route factory: the incoming and outgoing lists ("/faturalar/gelen",
// "/faturalar/giden", a trailing "/" allowed) with the query read from the route; the module's
// other paths keep their stand-in until their screens are built. Empty for any other route.
EkranKurucu faturaEkraniUret(const RotaParcalari &rota);

} // namespace tarvix
