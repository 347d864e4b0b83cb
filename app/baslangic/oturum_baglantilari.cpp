#include "app/baslangic/oturum_baglantilari.h"

#include "app/kabuk/menu_durumu.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

namespace tarvix {

namespace {

std::optional<MenuKimligi> menuKimligi(const AuthState &durum) {
    if (durum.status != AuthStatus::authenticated || !durum.user)
        return std::nullopt;
    return MenuKimligi{durum.user->id, durum.user->companyId};
}

} // namespace

void oturumBaglantilariniKur(Kapsayici &kapsayici) {
    auto &auth = kapsayici.al<AuthNotifier>();
    auto &menu = kapsayici.al<MenuDurumu>();
    // Only a change of who is signed in resets the menu; a re-read of the same user keeps it.
    auto uygula = [&menu](const AuthState &durum) {
        const std::optional<MenuKimligi> kimlik = menuKimligi(durum);
        if (kimlik != menu.kimlik())
            menu.kullaniciAyarla(kimlik);
    };
    QObject::connect(&auth, &AuthNotifier::degisti, &menu, uygula);
    uygula(auth.state());
}

} // namespace tarvix
