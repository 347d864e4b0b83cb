#pragma once

// The product card's cached reads, per-session families keyed by the card id: the card detail
// over the warehouse client, and the per-channel status over the shared HTTP client. Neither is
// retried on its own; the dialog and the channel tab offer "Tekrar dene".

#include "app/ekranlar/depo/depo_karti.h"
#include "app/ekranlar/depo/kart/urun_kanal.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

namespace tarvix {

class Kapsayici;

TARVIX_OTURUM_SAGLAYICISI(UrunKartiSaglayici, urunKartiProvider, SaglayiciAilesi<qint64, UrunKartiDetayi>);

TARVIX_OTURUM_SAGLAYICISI(UkDurumSaglayici, ukDurumProvider, SaglayiciAilesi<qint64, UkDurum>);

} // namespace tarvix
