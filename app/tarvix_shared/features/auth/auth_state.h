#pragma once

#include "app/tarvix_shared/features/auth/mobile_user.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace tarvix {

enum class ApiErrorKind; // api_hata_turu.h

// In this order: the session gate shows the splash, a shell, the login screen.
enum class AuthStatus {
    checking,
    authenticated,
    unauthenticated,
};

// "AuthStatus." followed by the value's name, e.g. "AuthStatus.checking".
QString authStatusMetni(AuthStatus status);

// The session of the process: what is going on, who is signed in, and why the last sign-in or
// restore failed.
struct AuthState {
    AuthStatus status = AuthStatus::checking;
    std::optional<MobileUser> user{};        // only while authenticated
    std::optional<QString> errorMessage{};   // the Turkish text of the last failure
    std::optional<ApiErrorKind> errorKind{}; // when that failure was an ApiException
    std::optional<int> errorCode{};          // its HTTP status
    std::optional<QString> errorDetail{};    // its technical detail

    // A sign-in or restore is under way; nothing else is set.
    static AuthState checking() { return AuthState{}; }
    // Signed out, without a message.
    static AuthState signedOut() { return AuthState{.status = AuthStatus::unauthenticated}; }
    static AuthState signedIn(MobileUser user) {
        return AuthState{.status = AuthStatus::authenticated, .user = std::move(user)};
    }

    // Who is signed in: the user while authenticated, else none (checking, signed out).
    const MobileUser *girisYapan() const {
        return status == AuthStatus::authenticated && user ? &*user : nullptr;
    }
    std::optional<qint64> girisYapanId() const {
        if (const MobileUser *k = girisYapan())
            return k->id;
        return std::nullopt;
    }

    bool operator==(const AuthState &) const = default;
};

} // namespace tarvix

Q_DECLARE_METATYPE(tarvix::AuthState)
