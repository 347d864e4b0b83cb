#pragma once

#include <qcoro/qcorotask.h>

#include <QString>

class QWidget;

namespace tarvix {

// A modal error notice with one red "Tamam" button; finishes when the box closes ("Tamam",
// Enter, Escape or a click outside).
QCoro::Task<> dpxHata(QWidget *baglam, QString baslik, QString detay = {});

} // namespace tarvix
