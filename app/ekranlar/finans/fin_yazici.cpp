#include "app/ekranlar/finans/fin_yazici.h"

#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/oturum_kimligi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

namespace tarvix {

std::shared_ptr<BekleyenYazmalar> finBekleyenYazmalar(Kapsayici &oturum) {
    AuthNotifier *auth = oturum.bul<AuthNotifier>();
    const std::optional<OturumKimligi> kimlik = auth ? OturumKimligi::durumdan(auth->state()) : std::nullopt;
    if (!kimlik)
        return nullptr;
    return std::make_shared<BekleyenYazmalar>(QStringLiteral("finans"), kimlik->firmaId, kimlik->kullaniciId);
}

} // namespace tarvix
