#pragma once

// The product card's cached reads, per-session families keyed by the card id: the card detail
// over the warehouse client, and the per-channel status over the shared HTTP client. Neither is
// retried on its own; the dialog and the channel tab offer "Tekrar dene".

#include "app/ekranlar/depo/depo_karti.h"
#include "app/ekranlar/depo/kart/urun_kanal.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

namespace tarvix {

class Kapsayici;

class UrunKartiSaglayici final : public SaglayiciAilesi<qint64, UrunKartiDetayi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit UrunKartiSaglayici(Kapsayici &kapsayici);
};

class UkDurumSaglayici final : public SaglayiciAilesi<qint64, UkDurum> {
public:
    static constexpr bool kOturumaAit = true;
    explicit UkDurumSaglayici(Kapsayici &kapsayici);
};

UrunKartiSaglayici &urunKartiProvider(Kapsayici &kapsayici);
UkDurumSaglayici &ukDurumProvider(Kapsayici &kapsayici);

} // namespace tarvix
