/*
 * Turns the text values of the protected store into the flags and the number the app lock uses.
 * The public methods are no coroutines: they hand back the task of a file-local helper that refers
 * to the store itself, so the store must outlive the task.
 */
#include "app/tarvix_shared/features/security/security_storage.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "platform/korumali_depo.h"

namespace tarvix {

namespace {

// A missing key compares unequal to "1", as do "true" and an empty text, so all of them read as
// off.
QCoro::Task<bool> birMi(KorumaliDepo &depo, QString anahtar) {
    const std::optional<QString> deger = co_await depodanOku(depo, std::move(anahtar));
    co_return deger == QStringLiteral("1");
}

QCoro::Task<bool> yokVeyaBirMi(KorumaliDepo &depo, QString anahtar) {
    const std::optional<QString> deger = co_await depodanOku(depo, std::move(anahtar));
    co_return !deger || *deger == QStringLiteral("1");
}

QCoro::Task<int> tamsayi(KorumaliDepo &depo, QString anahtar, int varsayilan) {
    const std::optional<QString> deger = co_await depodanOku(depo, std::move(anahtar));
    bool tamam = false;
    // toInt() sets tamam only when the whole text parses: "45" gives 45, while "4x" or a missing
    // key gives varsayilan. "0" and negative numbers pass through.
    const int sayi = deger ? deger->toInt(&tamam) : 0;
    co_return tamam ? sayi : varsayilan;
}

QCoro::Task<> sifirla(KorumaliDepo &depo) {
    // Each step waits for the one before, so a throw here leaves the stage and the lock end
    // untouched.
    co_await depoyaYaz(depo, SecurityStorage::kPinFailCount, QStringLiteral("0"));
    co_await depoyaYaz(depo, SecurityStorage::kPinLockStage, QStringLiteral("0"));
    co_await depodanSil(depo, SecurityStorage::kPinLockUntil);
}

} // namespace

SecurityStorage::SecurityStorage(Kapsayici &kapsayici) : depo_(kapsayici.al<KorumaliDepo>()) {}

QCoro::Task<bool> SecurityStorage::isPinSet() {
    return birMi(depo_, kPinEnabled);
}

QCoro::Task<bool> SecurityStorage::isBiometricEnabled() {
    return birMi(depo_, kBiometricEnabled);
}

QCoro::Task<bool> SecurityStorage::isPinOfferDismissed() {
    return birMi(depo_, kPinOfferDismissed);
}

QCoro::Task<bool> SecurityStorage::isFlagSecure() {
    return yokVeyaBirMi(depo_, kFlagSecure);
}

QCoro::Task<int> SecurityStorage::autoLockSeconds() {
    return tamsayi(depo_, kAutoLockSeconds, kVarsayilanKilitSaniyesi);
}

QCoro::Task<> SecurityStorage::resetFailState() {
    return sifirla(depo_);
}

} // namespace tarvix
