#pragma once

// The production reads that screens and windows watch (per session): each value is kept only
// while something watches it, an overtaken load is thrown away, and a failed read is tried again
// by the modules' retry rule. urTazele reloads every one of them.

#include "app/ekranlar/ortak/tazeleme_sayaci.h"
#include "app/ekranlar/uretim/uretim_veri.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

namespace tarvix {

class Kapsayici;

class UrTazeleme final : public TazelemeSayaci {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    using TazelemeSayaci::TazelemeSayaci;
};

// The summary has one key: the unit value 0.
class UrOzetSaglayici final : public SaglayiciAilesi<int, UrOzet> {
public:
    static constexpr bool kOturumaAit = true;
    explicit UrOzetSaglayici(Kapsayici &oturum);
};
class UrRecetelerSaglayici final : public SaglayiciAilesi<UrSorgu, UrReceteListesi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit UrRecetelerSaglayici(Kapsayici &oturum);
};
class UrEmirlerSaglayici final : public SaglayiciAilesi<UrSorgu, UrEmirListesi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit UrEmirlerSaglayici(Kapsayici &oturum);
};
class UrReceteSaglayici final : public SaglayiciAilesi<qint64, UrReceteDetay> {
public:
    static constexpr bool kOturumaAit = true;
    explicit UrReceteSaglayici(Kapsayici &oturum);
};
class UrEmirSaglayici final : public SaglayiciAilesi<qint64, UrEmirDetay> {
public:
    static constexpr bool kOturumaAit = true;
    explicit UrEmirSaglayici(Kapsayici &oturum);
};

UrTazeleme &urTazelemeProvider(Kapsayici &oturum);
UrOzetSaglayici &urOzetProvider(Kapsayici &oturum);
UrRecetelerSaglayici &urRecetelerProvider(Kapsayici &oturum);
UrEmirlerSaglayici &urEmirlerProvider(Kapsayici &oturum);
UrReceteSaglayici &urReceteProvider(Kapsayici &oturum);
UrEmirSaglayici &urEmirProvider(Kapsayici &oturum);

// Reloads the summary, the recipe lists, the recipes, the order lists and the orders, in this
// order, and steps the refresh counter.
void urTazele(Kapsayici &oturum);

} // namespace tarvix
