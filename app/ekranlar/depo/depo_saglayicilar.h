#pragma once

// The warehouse's cached reads that screens watch, one family per read, each a per-session
// service. The families without a key are watched under 0.

#include "app/ekranlar/depo/depo_hareketi.h"
#include "app/ekranlar/depo/depo_lokasyonu.h"
#include "app/ekranlar/depo/hareket_sorgusu.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

namespace tarvix {

class Kapsayici;

// One movement page per query.
TARVIX_OTURUM_SAGLAYICISI(HareketListesiSaglayici, hareketListesiProvider,
                          SaglayiciAilesi<HareketSorgusu, HareketListesi>);
TARVIX_OTURUM_SAGLAYICISI(HareketSecenekleriSaglayici, hareketSecenekleriProvider,
                          SaglayiciAilesi<int, HareketSecenekleri>);
TARVIX_OTURUM_SAGLAYICISI(IstasyonListeleriSaglayici, istasyonListeleriProvider,
                          SaglayiciAilesi<int, IstasyonListeleri>);
// Locations by warehouse id; 0 for every warehouse's.
TARVIX_OTURUM_SAGLAYICISI(DepoLokasyonlariSaglayici, depoLokasyonlariProvider,
                          SaglayiciAilesi<qint64, QList<DepoLokasyonu>>);

} // namespace tarvix
