#pragma once

#include <QPointer>

#include <qcoro/qcorotask.h>

namespace tarvix {

class Haberci;

// Asks the native side to keep the window out of screen captures, over the method channel
// "tarvix/screen_security" (method "setSecure", argument {"enabled": flag}). The desktop runner
// answers nobody on that channel, so here the call changes nothing; it is made all the same so
// that a runner that learns it needs no change on this side.
class ScreenSecurity {
public:
    static constexpr const char *kKanal = "tarvix/screen_security";

    // The application's end of the engine's messenger; without one every call is a no-op, as a
    // missing native handler would be.
    void haberciAta(Haberci *haberci);

    // Sends the call and completes at once: a refusal of the native side and a missing handler
    // are ignored, and nothing else can fail.
    QCoro::Task<> setSecure(bool enabled);

private:
    QPointer<Haberci> haberci_;
};

} // namespace tarvix
