#pragma once

// The header every accounting screen opens with: the module's title, its tabs and "Yenile".

#include "app/kit/dpx_modul_baslik.h"

class QVBoxLayout;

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

    // Puts yeni where the screen's header stands at the top of dizi (the first one goes in first)
    // and lets the old one go; baslik then points at yeni.
    static void yerlestir(QVBoxLayout *dizi, QWidget *&baslik, MuhasebeBaslik *yeni);
};

} // namespace tarvix
