#include "app/ekranlar/oturum_kimligi.h"

#include "app/tarvix_shared/features/auth/auth_state.h"

namespace tarvix {

std::optional<OturumKimligi> OturumKimligi::durumdan(const AuthState &durum) {
    if (durum.status != AuthStatus::authenticated || !durum.user)
        return std::nullopt;
    return OturumKimligi{.kullaniciId = durum.user->id, .firmaId = durum.user->companyId};
}

} // namespace tarvix
