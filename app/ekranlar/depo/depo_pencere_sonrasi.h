#pragma once

#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>

namespace tarvix {

// A window that may change what a screen shows (a card, a movement, a warehouse form): when it
// reports a change and the screen that opened it still stands, sonra runs (the screen's reload).
QCoro::Task<> degisirse(QObject *ekran, QCoro::Task<bool> pencere, std::function<void()> sonra);

} // namespace tarvix
