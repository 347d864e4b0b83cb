#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class Kapsayici;
class KorumaliDepo;

// The session's bearer token and this installation's device id, kept in the protected store.
// Each operation completes when the store has answered; a store failure throws KorumaliDepoHatasi.
class TokenStorage {
public:
    static inline const QString kTokenAnahtari = QStringLiteral("tvx_auth_token");
    static inline const QString kCihazAnahtari = QStringLiteral("tvx_device_uid");

    explicit TokenStorage(Kapsayici &kapsayici); // over the container's protected store
    explicit TokenStorage(KorumaliDepo &depo) : depo_(depo) {}

    QCoro::Task<std::optional<QString>> readToken();
    QCoro::Task<> saveToken(QString token);
    QCoro::Task<> clearToken();
    // For a 401 that answers a request sent with `token` (empty: sent without one): deletes the
    // stored token only when it is that same token, so that a late 401 of an earlier session never
    // ends the session signed in since. True when that session is over (its token deleted, or
    // none stored); false when another token is stored now, which is kept.
    QCoro::Task<bool> clearTokenIfCurrent(QString token);
    QCoro::Task<std::optional<QString>> readDeviceUid();
    QCoro::Task<> saveDeviceUid(QString uid);

private:
    KorumaliDepo &depo_;
};

} // namespace tarvix
