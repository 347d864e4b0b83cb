#pragma once

// The stock-count page per query, a per-session service; equal queries share one page.

#include "app/ekranlar/depo/sayim/sayim_kayitlari.h"
#include "app/ekranlar/depo/sayim_sorgusu.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

namespace tarvix {

class Kapsayici;

class SayimSayfasiSaglayici final : public SaglayiciAilesi<SayimSorgusu, SayimSayfasi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit SayimSayfasiSaglayici(Kapsayici &kapsayici);
};

SayimSayfasiSaglayici &sayimSayfasiProvider(Kapsayici &kapsayici);

} // namespace tarvix
