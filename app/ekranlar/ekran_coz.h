#pragma once

#include "app/ekranlar/ekran_kurucu.h"
#include "app/ekranlar/rota_turu.h"

#include <QString>

class QWidget;

namespace tarvix {

class Kapsayici;

// The table of desktop screens: the screen a route names, with its arguments read from the
// route's query. The resolver's own paths come first, then the modules' paths and route factories
// (moduller()), then the stand-ins of modules not written yet, then ekEkranUret, and last the
// placeholder TasinmadiEkrani for any other route.
// It holds no state: the same route always gives an equal screen. Never empty.
EkranKurucu ekranCoz(const QString &rota);

// The screen for the route, built afresh on every call. Never null.
QWidget *ekranUret(Kapsayici &kapsayici, const QString &rota, QWidget *ust = nullptr);

// Whether the desktop shows this route itself rather than a placeholder. The notification
// services ask it, and open the web panel where it says no. Both kinds of placeholder count as
// none here; rotaTuruCoz tells them apart.
bool masaustuEkraniVar(const QString &rota);

// Which of the three the route gives: a screen, a module's stand-in or the placeholder of a path
// the desktop never has. Links inside module screens open the last kind in the web panel.
RotaTuru rotaTuruCoz(const QString &rota);

} // namespace tarvix
