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

// A body G made from its state, which names the window (durum.baslik()), over its write flow, in
// the window pencere; ayar's leave question and test hook. True after a save.
template <class G, class D, class K, class A>
QCoro::Task<bool> djDurumFormuAc(QWidget *baglam, K &oturum, D durum, typename G::Akis *akis, A ayar,
                                 DpxFormPenceresi::Ayar pencere) {
    pencere.baslik = durum.baslik();
    auto *govde = new G(oturum, std::move(durum), *akis);
    FormPenceresiAyari p;
    p.soru = std::move(ayar.ayrilmaSorusu);
    QCoro::Task<QVariant> acilis =
        djFormAc(baglam, govde, std::move(pencere), std::move(ayar.acildi), std::move(p));
    const QVariant sonuc = co_await acilis;
    co_return sonuc.isValid() && sonuc.toBool();
}

} // namespace tarvix
