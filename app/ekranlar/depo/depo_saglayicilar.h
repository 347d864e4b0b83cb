#pragma once

// The warehouse's cached reads that screens watch, one family per read, each a per-session
// service. The families without a key are watched under 0.

#include "app/ekranlar/depo/depo_hareketi.h"
#include "app/ekranlar/depo/depo_lokasyonu.h"
#include "app/ekranlar/depo/hareket_sorgusu.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

namespace tarvix {

class Kapsayici;

#define TARVIX_DEPO_SAGLAYICI(Ad, A, T)                                                                      \
    class Ad final : public SaglayiciAilesi<A, T> {                                                          \
    public:                                                                                                  \
        static constexpr bool kOturumaAit = true;                                                            \
        explicit Ad(Kapsayici &kapsayici);                                                                   \
    };

// One movement page per query.
TARVIX_DEPO_SAGLAYICI(HareketListesiSaglayici, HareketSorgusu, HareketListesi)
TARVIX_DEPO_SAGLAYICI(HareketSecenekleriSaglayici, int, HareketSecenekleri)
TARVIX_DEPO_SAGLAYICI(IstasyonListeleriSaglayici, int, IstasyonListeleri)
// Locations by warehouse id; 0 for every warehouse's.
TARVIX_DEPO_SAGLAYICI(DepoLokasyonlariSaglayici, qint64, QList<DepoLokasyonu>)

#undef TARVIX_DEPO_SAGLAYICI

HareketListesiSaglayici &hareketListesiProvider(Kapsayici &kapsayici);
HareketSecenekleriSaglayici &hareketSecenekleriProvider(Kapsayici &kapsayici);
IstasyonListeleriSaglayici &istasyonListeleriProvider(Kapsayici &kapsayici);
DepoLokasyonlariSaglayici &depoLokasyonlariProvider(Kapsayici &kapsayici);

} // namespace tarvix
