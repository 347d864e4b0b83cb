#pragma once

// The product list's cached reads: one page per query, and the header (watched under 0), each a
// per-session service.

#include "app/ekranlar/depo/urun_sorgusu.h"
#include "app/ekranlar/depo/urunler/urun_listesi.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

namespace tarvix {

class Kapsayici;

class UrunListesiSaglayici final : public SaglayiciAilesi<UrunSorgusu, UrunListesi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit UrunListesiSaglayici(Kapsayici &kapsayici);
};

class UrunBasligiSaglayici final : public SaglayiciAilesi<int, UrunBasligi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit UrunBasligiSaglayici(Kapsayici &kapsayici);
};

UrunListesiSaglayici &urunListesiProvider(Kapsayici &kapsayici);
UrunBasligiSaglayici &urunBasligiProvider(Kapsayici &kapsayici);

} // namespace tarvix
