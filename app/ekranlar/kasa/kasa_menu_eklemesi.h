#pragma once

#include "app/tarvix_shared/features/menu/sunucu_menu_agaci.h"

namespace tarvix {

// The till's own entry in the menu: "Satış Ekranı" first under "kasa_satis", unless a
// sub-entry already leads to "/kasa-satis". The tree comes back unchanged when there is no
// such module or the entry is there. Never fails.
SunucuMenuAgaci kasaMenuyeSatisEkle(const SunucuMenuAgaci &agac);

} // namespace tarvix
