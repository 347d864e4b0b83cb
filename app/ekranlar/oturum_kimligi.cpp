/*
 * Derives the sign-in key from the auth state; the same user under another company gives an
 * unequal key.
 */
#include "app/ekranlar/oturum_kimligi.h"

#include "app/tarvix_shared/features/auth/auth_state.h"

namespace tarvix {

std::optional<OturumKimligi> OturumKimligi::durumdan(const AuthState &durum) {
    const MobileUser *k = durum.girisYapan();
    if (!k)
        return std::nullopt;
    return OturumKimligi{.kullaniciId = k->id, .firmaId = k->companyId};
}

} // namespace tarvix
