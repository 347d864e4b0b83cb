#pragma once

#include "app/tarvix_shared/features/security/app_lock_state.h"

#include <QObject>

#include <qcoro/qcorotask.h>

namespace tarvix {

class Kapsayici;
class ScreenSecurity;
class SecurityStorage;

// The app-lock state of the process (one per container). The session calls
// unlockAfterLogin() after every successful sign-in, before the session counts as signed in.
class AppLockNotifier : public QObject {
    Q_OBJECT
public:
    explicit AppLockNotifier(Kapsayici &kapsayici);
    AppLockNotifier(SecurityStorage &depo, ScreenSecurity &ekran, QObject *ust = nullptr);

    const AppLockState &state() const { return durum_; }

    // Reads the lock settings, one after the other, passes the screen-capture setting to the
    // native side and publishes them with initialized set. A store failure throws
    // KorumaliDepoHatasi and leaves the state as it was.
    QCoro::Task<> initialize();

    // Clears the PIN failure state, reads the settings once per process, and publishes the state
    // again (a new record, also when nothing changed) so that listeners hear of the sign-in.
    QCoro::Task<> unlockAfterLogin();

Q_SIGNALS:
    // Also for a republished state equal to the old one.
    void degisti(const tarvix::AppLockState &durum);

private:
    void yayinla(AppLockState durum);

    SecurityStorage &depo_;
    ScreenSecurity &ekran_;
    AppLockState durum_;
};

} // namespace tarvix
