/*
 * Opens a pending-write store keyed by module, company and user, taking the ids from the
 * container's sign-in state at the moment of the call. Each call makes a new store object.
 */
#include "app/ekranlar/ortak/oturum_bekleyenleri.h"

#include "app/ekranlar/oturum_kimligi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

namespace tarvix {

std::shared_ptr<BekleyenYazmalar> oturumunBekleyenYazmalari(Kapsayici &oturum, const QString &modul) {
    AuthNotifier *auth = oturum.bul<AuthNotifier>();
    const std::optional<OturumKimligi> kimlik = auth ? OturumKimligi::durumdan(auth->state()) : std::nullopt;
    // Callers must expect null here, unlike from the function below.
    if (!kimlik)
        return nullptr;
    return std::make_shared<BekleyenYazmalar>(modul, kimlik->firmaId, kimlik->kullaniciId);
}

std::shared_ptr<BekleyenYazmalar> kullanicininBekleyenYazmalari(Kapsayici &oturum, const QString &modul) {
    // Without a notifier or user both ids stay 0, and a store is still returned.
    qint64 firma = 0, kullanici = 0;
    if (AuthNotifier *auth = oturum.bul<AuthNotifier>())
        if (const auto &u = auth->state().user) {
            firma = u->companyId;
            kullanici = u->id;
        }
    return std::make_shared<BekleyenYazmalar>(modul, firma, kullanici);
}

} // namespace tarvix
