#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class Kapsayici;
class KorumaliDepo;

// The app-lock keys in the same protected store as the session token. Every value is text; each
// operation completes when the store has answered, and a store failure throws KorumaliDepoHatasi.
class SecurityStorage {
public:
    static inline const QString kPinEnabled = QStringLiteral("sec_pin_enabled");
    static inline const QString kBiometricEnabled = QStringLiteral("sec_biometric_enabled");
    static inline const QString kAutoLockSeconds = QStringLiteral("sec_autolock_seconds");
    static inline const QString kFlagSecure = QStringLiteral("sec_flag_secure");
    static inline const QString kPinOfferDismissed = QStringLiteral("sec_pin_offer_dismissed");
    static inline const QString kPinFailCount = QStringLiteral("sec_pin_fail_count");
    static inline const QString kPinLockStage = QStringLiteral("sec_pin_lock_stage");
    static inline const QString kPinLockUntil = QStringLiteral("sec_pin_lock_until");
    static constexpr int kVarsayilanKilitSaniyesi = 30;

    explicit SecurityStorage(Kapsayici &kapsayici); // over the container's protected store
    explicit SecurityStorage(KorumaliDepo &depo) : depo_(depo) {}

    // On only when the value is "1".
    QCoro::Task<bool> isPinSet();
    QCoro::Task<bool> isBiometricEnabled();
    QCoro::Task<bool> isPinOfferDismissed();
    // On when the value is "1" or the key is missing: protection is the default.
    QCoro::Task<bool> isFlagSecure();
    // The value as an integer; 30 when missing or not an integer.
    QCoro::Task<int> autoLockSeconds();

    // "0" to the failure count, then "0" to the lock stage, then the lock end deleted: a PIN
    // lock-out never survives a sign-in with the password.
    QCoro::Task<> resetFailState();

private:
    KorumaliDepo &depo_;
};

} // namespace tarvix
