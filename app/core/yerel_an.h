#pragma once

#include <QDateTime>

namespace tarvix {

// The instant a wall-clock time of a day stands for in this computer's zone. A time the clock
// skips (the hour it is put forward) is read forward by the gap, as a clock read late would show
// it (02:30 on the night the clock goes from 02:00 to 03:00 is 03:30); of a time the clock shows
// twice (the hour it is put back) the zone's own choice is taken.
//
// The same time on another day is yerelAn(gun.addDays(n), saat), never a multiple of 86,400 s
// added: a day with a change of the clock has 23 or 25 hours.
QDateTime yerelAn(const QDate &gun, const QTime &saat);

} // namespace tarvix
