#pragma once

// The price agreements' cached reads, per-session families over the warehouse client.

#include "app/ekranlar/depo/fiyat/fiyat_kayitlari.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

namespace tarvix {

class Kapsayici;

// The price page, watched under 0.
TARVIX_OTURUM_SAGLAYICISI(FiyatSayfasiSaglayici, fiyatSayfasiProvider, SaglayiciAilesi<int, FiyatSayfasi>);

// One history page per page number, from 1.
TARVIX_OTURUM_SAGLAYICISI(FiyatGecmisiSaglayici, fiyatGecmisiProvider, SaglayiciAilesi<int, FiyatGecmisi>);

// One card's price information per card id.
TARVIX_OTURUM_SAGLAYICISI(FiyatKartSaglayici, fiyatKartProvider, SaglayiciAilesi<qint64, FiyatKartBilgisi>);

} // namespace tarvix
