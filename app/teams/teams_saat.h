#pragma once

#include <QDateTime>

#include <functional>

class QObject;

namespace tarvix::teams {

// The clocks and timers of the workspace's views (the chat's 3 s poll, the highlight, the typing
// pause, the panel's search pause and 20 s refresh). Tests hand a record whose timers they fire
// themselves, so no test waits for the clock.
struct TeamsSaat {
    std::function<QDateTime()> simdi; // the local time
    std::function<qint64()> ms;       // a steady count of milliseconds
    // Starts a timer that calls tik after ms (every ms when tekrar) while sahip lives; the
    // function returned stops it (safe to call after sahip went).
    std::function<std::function<void()>(QObject *sahip, int ms, bool tekrar, std::function<void()> tik)>
        zamanla;
};

TeamsSaat varsayilanTeamsSaati();

} // namespace tarvix::teams
