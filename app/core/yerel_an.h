#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace tarvix {

// A wall-clock time of this computer's zone as a moment. A time the clock skips (the hour lost
// when summer time begins) is the moment it would have been with the offset before the skip, as
// the clock shows it then: 02:30 on such a day is 03:30. A plain QDateTime of it is invalid, and
// what reads it drops it or puts it on today. Invalid only for an invalid date or time.
QDateTime yerelAn(const QDate &gun, const QTime &saat);

} // namespace tarvix
