#pragma once

// The price agreements' cached reads, per-session families over the warehouse client.

#include "app/ekranlar/depo/fiyat/fiyat_kayitlari.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

namespace tarvix {

class Kapsayici;

// The price page, watched under 0.
class FiyatSayfasiSaglayici final : public SaglayiciAilesi<int, FiyatSayfasi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit FiyatSayfasiSaglayici(Kapsayici &kapsayici);
};

// One history page per page number, from 1.
class FiyatGecmisiSaglayici final : public SaglayiciAilesi<int, FiyatGecmisi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit FiyatGecmisiSaglayici(Kapsayici &kapsayici);
};

// One card's price information per card id.
class FiyatKartSaglayici final : public SaglayiciAilesi<qint64, FiyatKartBilgisi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit FiyatKartSaglayici(Kapsayici &kapsayici);
};

FiyatSayfasiSaglayici &fiyatSayfasiProvider(Kapsayici &kapsayici);
FiyatGecmisiSaglayici &fiyatGecmisiProvider(Kapsayici &kapsayici);
FiyatKartSaglayici &fiyatKartProvider(Kapsayici &kapsayici);

} // namespace tarvix
