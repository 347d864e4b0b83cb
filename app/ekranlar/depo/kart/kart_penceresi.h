#pragma once

// The frame of the card's edit dialogs (info, cover, price): the kit's dialog frame around a body
// that saves on the primary button, holds its busy flag and says when it saved. A click outside
// does not close it, nor does Esc while the body is busy.

#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_pencere.h"

#include <QPointer>
#include <QVariant>

#include <qcoro/qcorotask.h>

namespace tarvix {

// Govde: a widget with kaydet(), mesgul() and the signal mesgulDegisti(bool). True when the body
// closed the dialog with true (dpxDiyalogKapat).
template <class Govde>
QCoro::Task<bool> kartPenceresiAc(QWidget *baglam, Govde *govde, QString baslik, qreal genislik,
                                  QString birincil) {
    DpxPencere::Ayar ayar;
    ayar.baslik = std::move(baslik);
    ayar.govde = govde;
    ayar.enFazlaGenislik = genislik;
    ayar.birincilEtiket = std::move(birincil);
    QPointer<Govde> g(govde);
    ayar.birincilEylem = [g] {
        if (g)
            g->kaydet();
    };
    auto *pencere = new DpxPencere(std::move(ayar));
    QPointer<DpxPencere> p(pencere);
    QObject::connect(govde, &Govde::mesgulDegisti, pencere, [p](bool mesgul) {
        if (p)
            p->mesgulAyarla(mesgul);
    });
    DpxDiyalogAyari diyalog;
    diyalog.disariTiklaKapatir = false;
    diyalog.kapatmaIzni = [g] {
        return !g || !g->mesgul();
    };
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere, std::move(diyalog));
    co_return sonuc.isValid() && sonuc.toBool();
}

} // namespace tarvix
