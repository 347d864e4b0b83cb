#pragma once

#include <QVariant>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

namespace tarvix {

// The kit's dialog (dpxDiyalogAc) for a box that a click beside it leaves open: an agency window
// holds work or input a stray click must not throw away. Escape closes it only when izin allows
// (none: always).
QCoro::Task<QVariant> djDiyalogAc(QWidget *baglam, QWidget *kutu, std::function<bool()> izin = {});

} // namespace tarvix
