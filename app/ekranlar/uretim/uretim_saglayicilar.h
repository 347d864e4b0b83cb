#pragma once

// The production reads that screens and windows watch (per session): each value is kept only
// while something watches it, an overtaken load is thrown away, and a failed read is tried again
// by the modules' retry rule. urTazele reloads every one of them.

#include "app/ekranlar/ortak/tazeleme_sayaci.h"
#include "app/ekranlar/uretim/uretim_veri.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

namespace tarvix {

class Kapsayici;

class UrTazeleme final : public TazelemeSayaci {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    using TazelemeSayaci::TazelemeSayaci;
};

// The summary has one key: the unit value 0.
TARVIX_OTURUM_SAGLAYICISI(UrOzetSaglayici, urOzetProvider, SaglayiciAilesi<int, UrOzet>);
TARVIX_OTURUM_SAGLAYICISI(UrRecetelerSaglayici, urRecetelerProvider,
                          SaglayiciAilesi<UrSorgu, UrReceteListesi>);
TARVIX_OTURUM_SAGLAYICISI(UrEmirlerSaglayici, urEmirlerProvider, SaglayiciAilesi<UrSorgu, UrEmirListesi>);
TARVIX_OTURUM_SAGLAYICISI(UrReceteSaglayici, urReceteProvider, SaglayiciAilesi<qint64, UrReceteDetay>);
TARVIX_OTURUM_SAGLAYICISI(UrEmirSaglayici, urEmirProvider, SaglayiciAilesi<qint64, UrEmirDetay>);

UrTazeleme &urTazelemeProvider(Kapsayici &oturum);

// Reloads the summary, the recipe lists, the recipes, the order lists and the orders, in this
// order, and steps the refresh counter.
void urTazele(Kapsayici &oturum);

} // namespace tarvix
