#pragma once

// The campaign analysis' day picker: a Turkish calendar from 1 January 2020 to 31 December of
// next year, opening on the day the current value names (today when it names none).

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace tarvix {

// The day as "YYYY-MM-DD", none when cancelled.
QCoro::Task<std::optional<QString>> pzmKaTarihSec(QWidget *baglam, QString simdiki);

} // namespace tarvix
