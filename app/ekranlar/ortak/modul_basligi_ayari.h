#pragma once

#include "app/kit/dpx_modul_baslik.h"

namespace tarvix {

class Kapsayici;

// A tab of a module's header: its label in UTF-8, its target a route of the program.
DpxSekme modulSekmesi(const char *anahtar, const char *etiket, const char *hedef, char32_t simge);

// What choosing a tab of a module header does besides opening it (modulSekmesineGit).
enum class ModulSekmeSecimi {
    hepsi,         // every tab opens, the selected one again too
    yalnizBaskasi, // the selected tab, and one with no target yet, do nothing
};

// The header of a module whose tabs lead to its screens: its title and subtitle, the screen's
// actions at the right, its tabs with the screen's own one selected.
DpxModulBaslik::Ayar modulBaslikAyari(Kapsayici &kapsayici, Ikon simge, QString baslik, QString altBaslik,
                                      QList<DpxSekme> sekmeler, QString seciliAnahtar,
                                      QList<QWidget *> eylemler,
                                      ModulSekmeSecimi secim = ModulSekmeSecimi::hepsi);

} // namespace tarvix
