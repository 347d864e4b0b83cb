#pragma once

// The transfers' cached reads, per-session services: the list by state filter (the empty text for
// every state) and one transfer's detail by id.

#include "app/ekranlar/depo/transfer/transfer_kayitlari.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

namespace tarvix {

class Kapsayici;

class TransferListesiSaglayici final : public SaglayiciAilesi<QString, TransferListesi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit TransferListesiSaglayici(Kapsayici &kapsayici);
};

class TransferDetayiSaglayici final : public SaglayiciAilesi<qint64, TransferDetayi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit TransferDetayiSaglayici(Kapsayici &kapsayici);
};

TransferListesiSaglayici &transferListesiProvider(Kapsayici &kapsayici);
TransferDetayiSaglayici &transferDetayiProvider(Kapsayici &kapsayici);

} // namespace tarvix
