#pragma once

// The header every accounting screen opens with: the module's title, its tabs and "Yenile".

#include "app/kit/dpx_modul_baslik.h"

namespace tarvix {

class Kapsayici;

class MuhasebeBaslik : public DpxModulBaslik {
    Q_OBJECT
public:
    // eylemler stand before "Yenile" (taken over).
    MuhasebeBaslik(Kapsayici &oturum, const QString &aktifSekme, const QString &altBaslik,
                   QList<QWidget *> eylemler = {}, QWidget *ust = nullptr);

    // The tabs in their order: key, label, route.
    static QList<DpxSekme> sekmeler();
};

} // namespace tarvix
