#pragma once

// The label module's cached reads, one family per read, each a per-session service (so a sign-in
// of another company or user starts them empty). Failed loads retry by kargoEtiketYenidenDene.

#include "app/ekranlar/kargo/etiket/etiket_sablonu.h"
#include "app/ekranlar/kargo/etiket/kargo_etiket_kayitlari.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"
#include "app/yazdirma/oto/baski_kayitlari.h"

#include <QHashFunctions>

#include <utility>

namespace tarvix {

class Kapsayici;

#define TARVIX_KE_SAGLAYICI(Ad, A, T)                                                                        \
    class Ad final : public SaglayiciAilesi<A, T> {                                                          \
    public:                                                                                                  \
        static constexpr bool kOturumaAit = true;                                                            \
        explicit Ad(Kapsayici &oturum);                                                                      \
    };

using YeniSiparisAnahtari = std::pair<bool, QString>;

// Keyless families are watched under 0.
TARVIX_KE_SAGLAYICI(SablonListesiSaglayici, int, SablonListesi)
TARVIX_KE_SAGLAYICI(OnizlemeVerisiSaglayici, int, OnizlemeVerisi)
TARVIX_KE_SAGLAYICI(BasimGecmisiSaglayici, QString, QList<BasimGecmisiSatiri>)
// (basilmislar, kanal)
TARVIX_KE_SAGLAYICI(YeniSiparislerSaglayici, YeniSiparisAnahtari, YeniSiparisListesi)

// The automatic printing reads the label screens share: the firm's settings (asked with this
// computer's device key), the waiting orders as any computer sees them, the last automatic prints.
TARVIX_KE_SAGLAYICI(BaskiAyarlariSaglayici, int, BaskiAyarlari)
TARVIX_KE_SAGLAYICI(BaskiBekleyenleriSaglayici, int, BekleyenListe)
TARVIX_KE_SAGLAYICI(BaskiGecmisiSaglayici, int, QList<BaskiGecmisSatiri>)

#undef TARVIX_KE_SAGLAYICI

SablonListesiSaglayici &sablonListesiProvider(Kapsayici &oturum);
OnizlemeVerisiSaglayici &onizlemeVerisiProvider(Kapsayici &oturum);
BasimGecmisiSaglayici &basimGecmisiProvider(Kapsayici &oturum);
YeniSiparislerSaglayici &yeniSiparislerProvider(Kapsayici &oturum);
BaskiAyarlariSaglayici &baskiAyarlariProvider(Kapsayici &oturum);
BaskiBekleyenleriSaglayici &baskiBekleyenleriProvider(Kapsayici &oturum);
BaskiGecmisiSaglayici &baskiGecmisiProvider(Kapsayici &oturum);

} // namespace tarvix
