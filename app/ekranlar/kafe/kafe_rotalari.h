#pragma once

#include "app/ekranlar/ekran_kurucu.h"

namespace tarvix {

// The cafe's routes: the point of sale for cashiers ("/zelpa-kafem", key "kafe-pos-kasa") and
// waiters ("/zelpa-kafem/garson", "kafe-pos-garson"), the kitchen display, the menu, the halls, the
// QR settings, the reports and the reservations; the query is ignored, any other path (a trailing
// slash too) is not the cafe's. No right is checked here: the shell's tabs and the screens do.
EkranKurucu kafeEkraniUret(const RotaParcalari &rota);

} // namespace tarvix
