#pragma once

// What every module's header (DpxModulBaslik) is built of in the same way: a tab of its row from
// plain texts, and the settings that carry the tabs, the chosen one and where a chosen tab leads.

#include "app/kit/dpx_modul_baslik.h"

#include <QList>
#include <QString>

namespace tarvix {

class Kapsayici;

// A tab: its key and target route in Latin-1, its label in UTF-8 (Turkish), its icon.
DpxSekme modulSekmesi(const char *anahtar, const char *etiket, const char *hedef, char32_t simge);

// A header's settings with these tabs and the chosen one; a tab chosen goes where it leads
// (modulSekmesineGit). The icon, the titles and the actions are the caller's to set.
DpxModulBaslik::Ayar modulBasligiAyari(Kapsayici &oturum, QList<DpxSekme> sekmeler, QString seciliAnahtar);

} // namespace tarvix
