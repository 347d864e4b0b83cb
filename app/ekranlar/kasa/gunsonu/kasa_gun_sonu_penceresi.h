#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvix {

class Kapsayici;

// Opens the day end of that till as a modal till window over baglam's window; finishes when it
// closes (Esc or its close button). The till id is 0 when none is known.
QCoro::Task<> ksGunSonuAc(QWidget *baglam, Kapsayici &kapsayici, QString kasaAdi, qint64 kasaId);

} // namespace tarvix
