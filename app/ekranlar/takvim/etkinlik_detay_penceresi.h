#pragma once

#include <QtGlobal>

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvix {

// Opens the detail dialog of an event over baglam's window and completes when it has closed.
// Until the calendar screen brings its full dialog this one names the event and offers to open
// the calendar on it.
QCoro::Task<> etkinlikDetayPenceresi(QWidget *baglam, qint64 etkinlikId);

} // namespace tarvix
