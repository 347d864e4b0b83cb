#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace tarvix::demo {

// The stand-in's one clock: every "today" and "now" it computes (generated days, tickets,
// histories, reminders, expiries) is read here, so that a test or a developer can fix the day
// ("--bugun", or "bugun" through "/_demo/ayar") and tests compare with the same day the stand-in
// used. A fixed clock starts at its moment and runs on from there, as a real one would. The
// stand-in answers on the main thread, and so does this clock.
QDateTime demoSimdi();
QDate demoBugun();
qint64 demoSimdiMs(); // milliseconds since the epoch

// Starts the clock at an, running on; an invalid moment gives the system's clock back.
void demoSaatiKur(const QDateTime &an);
bool demoSaatSabit();

// "YYYY-MM-DD" (noon of that day), "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS" (a space may stand
// for the "T"), in local time; anything else is invalid.
QDateTime demoAnCoz(const QString &metin);

// A local wall time as a moment; one the clock skips at the change to summer time (02:30 on that
// day) is the moment after the skip (03:30), where a plain QDateTime is invalid and would be
// written as an empty text.
QDateTime demoYerelAn(const QDate &gun, const QTime &saat);

} // namespace tarvix::demo
