#pragma once

// For a module's source that defines cached read families (SaglayiciAilesi): the family reloads
// every entry at each step of the module's refresh counter (the old values kept while they load
// again), and a family a test made without a retry rule retries as the modules' reads do.

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/tazeleme_sayaci.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

#include <utility>

namespace tarvix {

template <typename Aile> void tazelemeyeBagla(TazelemeSayaci &sayac, Aile *aile) {
    QObject::connect(&sayac, &TazelemeSayaci::degisti, aile, [aile] { aile->yenile(); });
}

inline YenidenDenemeKurali okumaKuraliVeya(YenidenDenemeKurali kural) {
    return kural ? std::move(kural) : YenidenDenemeKurali(&ModulAktarim::okumaTekrari);
}

} // namespace tarvix
