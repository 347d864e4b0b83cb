#pragma once

// The asset page per query, a per-session service; equal queries share one page. The asset
// screen (and later the staff module's asset view) watch and reload it.

#include "app/ekranlar/depo/zimmet/zimmet_kayitlari.h"
#include "app/ekranlar/depo/zimmet_sorgusu.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

namespace tarvix {

class Kapsayici;

TARVIX_OTURUM_SAGLAYICISI(ZimmetSayfasiSaglayici, zimmetSayfasiProvider,
                          SaglayiciAilesi<ZimmetSorgusu, ZimmetSayfasi>);

} // namespace tarvix
