#pragma once

#include <QDateTime>

#include <functional>
#include <memory>

class QObject;

namespace tarvix {

// The time source and the one-shot timers of the notification panel, apart so that tests can
// move time on by hand instead of waiting seconds for a card to close.
class PanelSaati {
public:
    virtual ~PanelSaati() = default;
    virtual QDateTime simdi() const = 0;
    // Runs the job once after ms milliseconds, unless baglam is gone by then.
    virtual void sonra(int ms, QObject *baglam, std::function<void()> is) = 0;
};

// The wall clock and precise Qt timers: a promised minimum duration is never cut short.
std::unique_ptr<PanelSaati> gercekPanelSaati();

} // namespace tarvix
