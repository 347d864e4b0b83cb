#pragma once

#include "app/ekranlar/ekran_kurucu.h"
#include "app/ekranlar/rota_turu.h"

#include <QString>

class QWidget;

namespace tarvix {

class Kapsayici;

// The table of desktop screens: the screen a route names, with its arguments read from the
// route's query. The modules' paths and route factories come first (the list in the process's
// container, ModulListesi), then the stand-ins of modules not written yet (the resolver's own
// paths, its stand-in factories, then ekEkranUret), and last the placeholder TasinmadiEkrani for
// any other route: a module takes a stand-in's paths over by answering them. The table is made
// once per process, from its list, at the first question.
// The same route always gives an equal screen. Never empty.
EkranKurucu ekranCoz(Kapsayici &kapsayici, const QString &rota);

// The screen for the route, built afresh on every call. Never null.
QWidget *ekranUret(Kapsayici &kapsayici, const QString &rota, QWidget *ust = nullptr);

// Whether the desktop shows this route itself rather than a placeholder. The notification
// services ask it, and open the web panel where it says no. Both kinds of placeholder count as
// none here; rotaTuru tells them apart.
bool masaustuEkraniVar(Kapsayici &kapsayici, const QString &rota);

} // namespace tarvix
