#pragma once

// The label module's cached reads, one family per read, each a per-session service (so a sign-in
// of another company or user starts them empty). Failed loads retry by kargoEtiketYenidenDene.

#include "app/ekranlar/kargo/etiket/etiket_sablonu.h"
#include "app/ekranlar/kargo/etiket/kargo_etiket_kayitlari.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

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

#undef TARVIX_KE_SAGLAYICI

SablonListesiSaglayici &sablonListesiProvider(Kapsayici &oturum);
OnizlemeVerisiSaglayici &onizlemeVerisiProvider(Kapsayici &oturum);
BasimGecmisiSaglayici &basimGecmisiProvider(Kapsayici &oturum);
YeniSiparislerSaglayici &yeniSiparislerProvider(Kapsayici &oturum);

} // namespace tarvix
