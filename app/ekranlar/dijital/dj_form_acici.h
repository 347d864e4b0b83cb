#pragma once

#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_form_penceresi.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <functional>

namespace tarvix {

// An editor body of the module in the kit's window over baglam, which takes it over (ayar.govde
// is set here): the window's primary button runs the body's save, acildi sees the body before
// the window opens (tests drive it from there), p is the leave guard's. What the window ended
// with.
template <class G>
QCoro::Task<QVariant> djFormAc(QWidget *baglam, G *govde, DpxFormPenceresi::Ayar ayar,
                               std::function<void(G *)> acildi, FormPenceresiAyari p,
                               QCoro::Task<> (G::*kaydet)() = &G::kaydet) {
    ayar.govde = govde;
    auto *pencere = new DpxFormPenceresi(std::move(ayar));
    govde->pencereAyarla(pencere);
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [g = QPointer<G>(govde), kaydet] {
        if (g)
            (g.data()->*kaydet)();
    });
    if (acildi)
        acildi(govde);
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere, std::move(p));
    co_return sonuc;
}

} // namespace tarvix
