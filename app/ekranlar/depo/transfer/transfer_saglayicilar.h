#pragma once

// The transfers' cached reads, per-session services: the list by state filter (the empty text for
// every state) and one transfer's detail by id.

#include "app/ekranlar/depo/transfer/transfer_kayitlari.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

namespace tarvix {

class Kapsayici;

TARVIX_OTURUM_SAGLAYICISI(TransferListesiSaglayici, transferListesiProvider,
                          SaglayiciAilesi<QString, TransferListesi>);

TARVIX_OTURUM_SAGLAYICISI(TransferDetayiSaglayici, transferDetayiProvider,
                          SaglayiciAilesi<qint64, TransferDetayi>);

} // namespace tarvix
