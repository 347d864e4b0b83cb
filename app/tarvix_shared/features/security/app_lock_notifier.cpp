/*
 * Loads the app-lock settings from the protected store and announces them through one signal. Both
 * coroutines end in yayinla(), the one place that assigns durum_, so state() shows either the old
 * record or a completely read one.
 */
#include "app/tarvix_shared/features/security/app_lock_notifier.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/security/screen_security.h"
#include "app/tarvix_shared/features/security/security_storage.h"

#include <QPointer>

namespace tarvix {

AppLockNotifier::AppLockNotifier(Kapsayici &kapsayici)
    : AppLockNotifier(kapsayici.al<SecurityStorage>(), kapsayici.al<ScreenSecurity>()) {}

AppLockNotifier::AppLockNotifier(SecurityStorage &depo, ScreenSecurity &ekran, QObject *ust)
    : QObject(ust), depo_(depo), ekran_(ekran) {}

QCoro::Task<> AppLockNotifier::initialize() {
    QPointer<AppLockNotifier> self(this);
    AppLockState okunan;
    okunan.pinSet = co_await depo_.isPinSet();
    // The object may be destroyed while a read is suspended, so the QPointer is tested after each
    // co_await before a member is touched; a plain this would dangle.
    if (!self)
        co_return;
    okunan.biometricEnabled = co_await self->depo_.isBiometricEnabled();
    if (!self)
        co_return;
    okunan.autoLockSeconds = co_await self->depo_.autoLockSeconds();
    if (!self)
        co_return;
    okunan.flagSecure = co_await self->depo_.isFlagSecure();
    if (!self)
        co_return;
    okunan.pinOfferDismissed = co_await self->depo_.isPinOfferDismissed();
    if (!self)
        co_return;
    co_await self->ekran_.setSecure(okunan.flagSecure);
    if (!self)
        co_return;
    okunan.initialized = true;
    self->yayinla(okunan);
}

QCoro::Task<> AppLockNotifier::unlockAfterLogin() {
    QPointer<AppLockNotifier> self(this);
    co_await depo_.resetFailState();
    if (!self)
        co_return;
    // Later sign-ins skip the reads and republish the record held. On the first one initialize()
    // already emits, so degisti fires twice.
    if (!self->durum_.initialized) {
        co_await self->initialize();
        if (!self)
            co_return;
    }
    self->yayinla(self->durum_);
}

void AppLockNotifier::yayinla(AppLockState durum) {
    durum_ = durum;
    Q_EMIT degisti(durum_);
}

} // namespace tarvix
