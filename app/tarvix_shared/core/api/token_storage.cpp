/*
 * Keeps the token and the device id as two separate entries of one protected store, so clearing
 * the token leaves the id in place. Each method hands back the store's own task, and only the
 * conditional delete combines two of them, a read and then a delete.
 */
#include "app/tarvix_shared/core/api/token_storage.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "platform/korumali_depo.h"

namespace tarvix {

namespace {

QCoro::Task<bool> buysaSil(KorumaliDepo &depo, QString anahtar, QString beklenen) {
    const std::optional<QString> okunan = co_await depodanOku(depo, anahtar);
    // A missing entry and a stored empty text count alike: both mean no session is left, so the
    // answer is true whatever token was expected.
    const QString simdiki = okunan.value_or(QString());
    if (simdiki.isEmpty())
        co_return true;
    if (simdiki != beklenen)
        co_return false;
    co_await depodanSil(depo, std::move(anahtar));
    co_return true;
}

} // namespace

TokenStorage::TokenStorage(Kapsayici &kapsayici) : depo_(kapsayici.al<KorumaliDepo>()) {}

QCoro::Task<std::optional<QString>> TokenStorage::readToken() {
    return depodanOku(depo_, kTokenAnahtari);
}

QCoro::Task<> TokenStorage::saveToken(QString token) {
    return depoyaYaz(depo_, kTokenAnahtari, std::move(token));
}

QCoro::Task<> TokenStorage::clearToken() {
    return depodanSil(depo_, kTokenAnahtari);
}

QCoro::Task<bool> TokenStorage::clearTokenIfCurrent(QString token) {
    return buysaSil(depo_, kTokenAnahtari, std::move(token));
}

QCoro::Task<std::optional<QString>> TokenStorage::readDeviceUid() {
    return depodanOku(depo_, kCihazAnahtari);
}

QCoro::Task<> TokenStorage::saveDeviceUid(QString uid) {
    return depoyaYaz(depo_, kCihazAnahtari, std::move(uid));
}

} // namespace tarvix
