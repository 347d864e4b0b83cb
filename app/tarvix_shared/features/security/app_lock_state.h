#pragma once

#include <QMetaType>

namespace tarvix {

// The app-lock settings as read from the protected store at the first sign-in. The desktop has
// no lock screen: the values are kept so that shared code reads the same state everywhere.
struct AppLockState {
    bool initialized = false; // the store has been read
    bool pinSet = false;
    bool biometricEnabled = false;
    int autoLockSeconds = 30;
    bool flagSecure = true;
    bool pinOfferDismissed = false;

    bool operator==(const AppLockState &) const = default;
};

} // namespace tarvix

Q_DECLARE_METATYPE(tarvix::AppLockState)
