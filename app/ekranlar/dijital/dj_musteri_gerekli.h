#pragma once

#include <qcoro/qcorotask.h>

#include <QString>

class QWidget;

namespace tarvix {

class Kapsayici;

// What a screen says when what it would add belongs to a client profile and there is none yet:
// metin why, and "Müşterilere git" takes the user to the client operations screen (unless
// baglam went meanwhile).
QCoro::Task<> djOnceMusteriProfili(QWidget *baglam, Kapsayici &oturum, QString metin);

} // namespace tarvix
