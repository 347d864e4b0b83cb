#pragma once

// The asset page per query, a per-session service; equal queries share one page. The asset
// screen (and later the staff module's asset view) watch and reload it.

#include "app/ekranlar/depo/zimmet/zimmet_kayitlari.h"
#include "app/ekranlar/depo/zimmet_sorgusu.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

namespace tarvix {

class Kapsayici;

class ZimmetSayfasiSaglayici final : public SaglayiciAilesi<ZimmetSorgusu, ZimmetSayfasi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit ZimmetSayfasiSaglayici(Kapsayici &kapsayici);
};

ZimmetSayfasiSaglayici &zimmetSayfasiProvider(Kapsayici &kapsayici);

} // namespace tarvix
