#pragma once

#include "app/tarvix_shared/features/auth/mobile_user.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace tarvix {

class DeviceInfoHelper;
class HttpClient;
class Kapsayici;
class TokenStorage;

struct AuthSinirlari {
    // Reading the device identity before a sign-in (the protected store may wait for the user).
    std::chrono::milliseconds cihazBilgisi{15000};
    // The whole sign-out request: after it the token is deleted whatever the server does.
    std::chrono::milliseconds cikis{4000};
};

// The session endpoints of the server (one per container): sign-in,
// "who am I" and sign-out, over the shared HTTP client, the token store and the device identity.
class AuthRepository : public QObject {
    Q_OBJECT
public:
    using Sinirlar = AuthSinirlari;

    explicit AuthRepository(Kapsayici &kapsayici);
    AuthRepository(HttpClient &client, TokenStorage &tokenlar, DeviceInfoHelper &cihaz,
                   Sinirlar sinirlar = {}, QObject *ust = nullptr);

    // For tests: shorter limits.
    void sinirlariAyarla(Sinirlar sinirlar) { sinirlar_ = sinirlar; }
    const Sinirlar &sinirlar() const { return sinirlar_; }

    // POST "/auth/login" with the e-mail, the password and the device identity. On success the
    // token is stored and the user returned. Every failure of the transport or the server throws
    // ApiException (LoginVerificationRequired for an unverified account); a reply of the wrong
    // shape throws YanitBicimiHatasi, a store failure KorumaliDepoHatasi. Whatever fails, no token
    // of this attempt is left stored. The password is kept only until the request has gone.
    QCoro::Task<MobileUser> login(QString email, QString password);

    // GET "/auth/me" with the stored token: the user, or none when there is no token or the server
    // answers 401 (the token is then deleted). Any other failure throws, and may be retried.
    QCoro::Task<std::optional<MobileUser>> me();

    // POST "/auth/logout", then deletes the stored token in every case: when the server fails, is
    // unreachable or does not answer within the sign-out limit. Only a store failure of the
    // deletion throws (KorumaliDepoHatasi).
    QCoro::Task<> logout();

private:
    HttpClient &client_;
    TokenStorage &tokenlar_;
    DeviceInfoHelper &cihaz_;
    Sinirlar sinirlar_;
};

} // namespace tarvix
