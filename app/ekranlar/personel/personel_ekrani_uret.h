#pragma once

#include "app/ekranlar/ekran_kurucu.h"

namespace tarvix {

// The staff screen a route names, built with what its query carries; empty for a route that is
// not a staff screen the desktop has yet (the resolver's staff stand-in answers those).
EkranKurucu personelEkraniUret(const RotaParcalari &rota);

} // namespace tarvix
