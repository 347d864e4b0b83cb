#pragma once

#include "app/kit/dpx_modul_baslik.h"

namespace tarvix {

class Kapsayici;

// The agency module's header: "Dijital Operasyonlar" with its twelve tabs, the screen's own tab
// marked; each tab opens its route in the program. The actions sit at the header's right.
class DijitalBaslik : public DpxModulBaslik {
    Q_OBJECT
public:
    DijitalBaslik(Kapsayici &oturum, const QString &seciliAnahtar, QList<QWidget *> eylemler = {},
                  QWidget *ust = nullptr);

    static QList<DpxSekme> sekmeler();
};

} // namespace tarvix
