#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace tarvix::test {

// The computer's zone for as long as this lives (TZ, then tzset, which Qt's local time follows),
// the one before put back after. An empty name leaves the zone as it is. A test of days and
// clock times across a change of the clock names a zone that has one ("Europe/Berlin",
// "America/New_York"), so it passes on any machine, whatever its own zone.
class SaatDilimi {
public:
    explicit SaatDilimi(const QByteArray &bolge)
        : eski_(qgetenv("TZ")), vardi_(qEnvironmentVariableIsSet("TZ")) {
        if (bolge.isEmpty())
            return;
        degisti_ = true;
        qputenv("TZ", bolge);
        tzset();
    }
    ~SaatDilimi() {
        if (!degisti_)
            return;
        if (vardi_)
            qputenv("TZ", eski_);
        else
            qunsetenv("TZ");
        tzset();
    }
    SaatDilimi(const SaatDilimi &) = delete;
    SaatDilimi &operator=(const SaatDilimi &) = delete;

private:
    QByteArray eski_;
    bool vardi_;
    bool degisti_ = false;
};

} // namespace tarvix::test
