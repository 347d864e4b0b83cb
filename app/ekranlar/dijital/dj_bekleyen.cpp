/*
 * Ties the pending-write store to the session container, keyed by company and user id, and sets
 * the retry policy for the flows that use it.
 */
#include "app/ekranlar/dijital/dj_bekleyen.h"

#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/oturum_kimligi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

namespace tarvix {

DijitalBekleyenler::DijitalBekleyenler(Kapsayici &oturum) {
    AuthNotifier *auth = oturum.bul<AuthNotifier>();
    // With no AuthNotifier in the container or no identity in its state, dosya_ stays null, so
    // users of dijitalBekleyenYazmalar must expect an empty pointer.
    if (const std::optional<OturumKimligi> kimlik =
            auth ? OturumKimligi::durumdan(auth->state()) : std::nullopt)
        dosya_ = std::make_shared<BekleyenYazmalar>(QStringLiteral("dijital"), kimlik->firmaId,
                                                    kimlik->kullaniciId);
}

std::shared_ptr<BekleyenYazmalar> dijitalBekleyenYazmalar(Kapsayici &oturum) {
    return oturum.al<DijitalBekleyenler>().dosya();
}

YazmaAkisiAyari dijitalAkisAyari(bool olusturur) {
    YazmaAkisiAyari a;
    a.otomatikTekrar = 0;
    a.olusturur = olusturur;
    return a;
}

} // namespace tarvix
