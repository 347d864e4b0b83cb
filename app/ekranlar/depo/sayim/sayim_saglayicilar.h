#pragma once

// The stock-count page per query, a per-session service; equal queries share one page.

#include "app/ekranlar/depo/sayim/sayim_kayitlari.h"
#include "app/ekranlar/depo/sayim_sorgusu.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

namespace tarvix {

class Kapsayici;

TARVIX_OTURUM_SAGLAYICISI(SayimSayfasiSaglayici, sayimSayfasiProvider,
                          SaglayiciAilesi<SayimSorgusu, SayimSayfasi>);

} // namespace tarvix
