#pragma once

#include "app/ekranlar/depo/doviz/doviz_kayitlari.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

namespace tarvix {

class Kapsayici;

// One currency page per query, per session; equal queries share one load.
TARVIX_OTURUM_SAGLAYICISI(DovizSayfasiSaglayici, dovizSayfasiProvider,
                          SaglayiciAilesi<DovizSorgusu, DovizSayfasi>);

} // namespace tarvix
