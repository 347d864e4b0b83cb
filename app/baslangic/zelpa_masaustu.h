#pragma once

#include "app/baslangic/oturum_kapisi.h"

class QWidget;

namespace tarvix {

class GuncellemeKatmani;
class Kapsayici;

struct ZelpaMasaustu {
    OturumKapisi *kapi;
    GuncellemeKatmani *katman;
    // The login hold flag changed: both follow it.
    void tutucuDegisti();
};

// The root view: builds, inside the engine's view, the session gate as its home page, wrapped in
// the update layer, with the desktop theme and the Turkish locale. The gate's pages come from
// kurucu; tutuluyor tells whether the login screen holds the gate.
ZelpaMasaustu zelpaMasaustuKur(QWidget *kok, Kapsayici &kapsayici, std::function<bool()> tutuluyor,
                               OturumKapisi::SayfaKurucu kurucu);

} // namespace tarvix
