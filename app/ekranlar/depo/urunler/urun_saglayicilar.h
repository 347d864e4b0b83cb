#pragma once

// The product list's cached reads: one page per query, and the header (watched under 0), each a
// per-session service.

#include "app/ekranlar/depo/urun_sorgusu.h"
#include "app/ekranlar/depo/urunler/urun_listesi.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

namespace tarvix {

class Kapsayici;

TARVIX_OTURUM_SAGLAYICISI(UrunListesiSaglayici, urunListesiProvider,
                          SaglayiciAilesi<UrunSorgusu, UrunListesi>);

TARVIX_OTURUM_SAGLAYICISI(UrunBasligiSaglayici, urunBasligiProvider, SaglayiciAilesi<int, UrunBasligi>);

} // namespace tarvix
