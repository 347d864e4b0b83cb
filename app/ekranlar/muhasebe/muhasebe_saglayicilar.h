#pragma once

// The cached accounting reads that screens watch, per-session families retried by rpYenidenDene.
// The declaration lists (one entry per trash flag) and the carry-overs reload on every rpTazele,
// keeping the old value while the new one loads; the payment accounts are read again whenever a
// screen starts watching them anew.

#include "app/ekranlar/muhasebe/muhasebe_veri.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

namespace tarvix {

class Kapsayici;

TARVIX_OTURUM_SAGLAYICISI(MhBeyannameSaglayici, mhBeyannameProvider,
                          SaglayiciAilesi<bool, MhBeyannameListesi>);

// Watched under 0.
TARVIX_OTURUM_SAGLAYICISI(MhVergiDevirSaglayici, mhVergiDevirProvider,
                          SaglayiciAilesi<int, MhVergiDevirListesi>);

// Watched under 0.
TARVIX_OTURUM_SAGLAYICISI(MhOdemeHesaplariSaglayici, mhOdemeHesaplariProvider,
                          SaglayiciAilesi<int, QList<MhHesap>>);

} // namespace tarvix
