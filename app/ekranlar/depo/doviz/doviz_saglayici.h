#pragma once

#include "app/ekranlar/depo/doviz/doviz_kayitlari.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

namespace tarvix {

class Kapsayici;

// One currency page per query, per session; equal queries share one load.
class DovizSayfasiSaglayici final : public SaglayiciAilesi<DovizSorgusu, DovizSayfasi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit DovizSayfasiSaglayici(Kapsayici &kapsayici);
};

DovizSayfasiSaglayici &dovizSayfasiProvider(Kapsayici &kapsayici);

} // namespace tarvix
