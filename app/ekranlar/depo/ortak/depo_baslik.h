#pragma once

#include "app/kit/dpx_modul_baslik.h"

namespace tarvix {

class Kapsayici;

// The header of every warehouse screen: the module's title, the screen's actions and the tabs
// that lead from one warehouse screen to another. The selected tab does nothing; the coming-soon
// one ("Projeler") leads nowhere.
class DepoBaslik : public DpxModulBaslik {
    Q_OBJECT
public:
    DepoBaslik(Kapsayici &kapsayici, const QString &seciliSekme, QList<QWidget *> eylemler = {},
               QWidget *ust = nullptr);

    static QList<DpxSekme> sekmeler();
};

} // namespace tarvix
