#pragma once

#include "app/tarvix_shared/features/menu/sunucu_menu_agaci.h"

namespace tarvix {

// The cafe's own entry in the menu: "Salonlar & Masalar" under "zelpa_kafem", right after the
// first sub-entry that leads to the menu management ("/zelpa-kafem/menu" or
// "/zelpa-kafem/menu-yonetimi"), else last; unless a sub-entry already leads to
// "/zelpa-kafem/salonlar". Never fails.
SunucuMenuAgaci kafeMenuyeSalonEkle(const SunucuMenuAgaci &agac);

} // namespace tarvix
