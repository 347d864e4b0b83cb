#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

namespace tarvix {

// What shows a window's failure in its place, for a test that reads the failure instead of a box.
using DjHataGoster = std::function<QCoro::Task<>(QString baslik, QString metin)>;

// The kit's failure box over baglam (dpxHata), or the hook when one is set.
QCoro::Task<> djHataGoster(QWidget *baglam, DjHataGoster kanca, QString baslik, QString metin);

} // namespace tarvix
