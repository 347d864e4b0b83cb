/*
 * Turns the signed-in user into packing permissions: no user gives the default value, an owner or
 * super admin gets all three, and others get each one from its own permission key.
 */
#include "app/ekranlar/paketleme/pk_kayitlar.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"

namespace tarvix {

PaketlemeYetki PaketlemeYetki::kullanicidan(const MobileUser *k) {
    if (!k)
        return {};
    if (k->isOwner || k->isSuperAdmin)
        return {.paketle = true, .ayarYaz = true, .videoIzle = true};
    return {.paketle = k->can(QStringLiteral("packing.pack")),
            .ayarYaz = k->can(QStringLiteral("packing.settings")),
            .videoIzle = k->can(QStringLiteral("packing.video"))};
}

// The answer is a snapshot of the current sign-in state and does not follow a later change of
// user.
PaketlemeYetki paketlemeYetki(Kapsayici &kapsayici) {
    const std::optional<MobileUser> &kullanici = kapsayici.al<AuthNotifier>().state().user;
    return PaketlemeYetki::kullanicidan(kullanici ? &*kullanici : nullptr);
}

} // namespace tarvix
