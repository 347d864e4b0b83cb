#pragma once

#include "app/kit/dpx_modul_baslik.h"

namespace tarvix {

class Kapsayici;

// The quote module's header: "Zelpa Teklif" with its fixed tab row, "Teklifler" always selected;
// each tab opens its route in the program.
class TeklifModulBasligi : public DpxModulBaslik {
    Q_OBJECT
public:
    TeklifModulBasligi(Kapsayici &oturum, const QString &altBaslik, QList<QWidget *> eylemler = {},
                       QWidget *ust = nullptr);

    static QList<DpxSekme> sekmeler();
};

} // namespace tarvix
