#pragma once

#include "app/kabuk/kabuk_durumu.h"

#include <functional>

class QObject;
class QWidget;

namespace tarvix {

class Kapsayici;

// The content of the shell's right-hand region for that panel (the assistant or the team
// workspace). Each has a header with a close button that closes the region.
QWidget *sagPanelKur(Kapsayici &kapsayici, SagPanel panel, QWidget *ust);

// Opens the assistant's panel, as long as baglam lives, whenever the assistant asks for it (a
// question another module hands it).
void asistanAcmaIstekleriniIzle(Kapsayici &kapsayici, QObject *baglam);

bool teamsGenisMi(Kapsayici &kapsayici);
// Calls degisince, as long as baglam lives, whenever the team panel's wide mode changes.
void teamsGenisIzle(Kapsayici &kapsayici, QObject *baglam, std::function<void()> degisince);

} // namespace tarvix
