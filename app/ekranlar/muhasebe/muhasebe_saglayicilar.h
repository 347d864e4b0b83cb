#pragma once

// The cached accounting reads that screens watch, per-session families retried by rpYenidenDene.
// The declaration lists (one entry per trash flag) and the carry-overs reload on every rpTazele,
// keeping the old value while the new one loads; the payment accounts are read again whenever a
// screen starts watching them anew.

#include "app/ekranlar/muhasebe/muhasebe_veri.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

namespace tarvix {

class Kapsayici;

class MhBeyannameSaglayici final : public SaglayiciAilesi<bool, MhBeyannameListesi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit MhBeyannameSaglayici(Kapsayici &oturum);
};

// Watched under 0.
class MhVergiDevirSaglayici final : public SaglayiciAilesi<int, MhVergiDevirListesi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit MhVergiDevirSaglayici(Kapsayici &oturum);
};

// Watched under 0.
class MhOdemeHesaplariSaglayici final : public SaglayiciAilesi<int, QList<MhHesap>> {
public:
    static constexpr bool kOturumaAit = true;
    explicit MhOdemeHesaplariSaglayici(Kapsayici &oturum);
};

MhBeyannameSaglayici &mhBeyannameProvider(Kapsayici &oturum);
MhVergiDevirSaglayici &mhVergiDevirProvider(Kapsayici &oturum);
MhOdemeHesaplariSaglayici &mhOdemeHesaplariProvider(Kapsayici &oturum);

} // namespace tarvix
