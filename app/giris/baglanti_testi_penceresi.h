#pragma once

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvix {

// Opens the connection test window as a modal dialog over baglam's window, runs the test in it
// and ends when the user closes it.
QCoro::Task<> baglantiTestiniAc(QWidget *baglam);

} // namespace tarvix
