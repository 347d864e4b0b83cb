#pragma once

// The small account operations the list, the detail screen and the statement share: each asks
// when it must, sends one write, reports the outcome over the caller and, after a success while
// the caller is still there, reloads every account view.

#include "app/ekranlar/cari/cari_sekme_veri.h"

#include <qcoro/qcorotask.h>

#include <QString>

class QWidget;

namespace tarvix {

class Kapsayici;

QCoro::Task<bool> cariPasifeAl(QWidget *baglam, Kapsayici &kapsayici, QString ad, qint64 id);
QCoro::Task<bool> cariAktifEt(QWidget *baglam, Kapsayici &kapsayici, QString ad, qint64 id);
// Always sends: the caller decides whether the type differs.
QCoro::Task<bool> cariTipDegistir(QWidget *baglam, Kapsayici &kapsayici, qint64 id, QString tip);
QCoro::Task<bool> cariHareketSil(QWidget *baglam, Kapsayici &kapsayici, EkstreSatiri satir);

// A write the server stored with something the user must read: finishes when it is closed.
QCoro::Task<> cariUyariPenceresi(QWidget *baglam, QString baslik, QString metin);

// The first line of a movement's deletion question: date, amount and document number.
QString cariHareketSilMaddesi(const EkstreSatiri &satir);

} // namespace tarvix
