#include "app/ekranlar/pazaryeri/pzm_yazma_akisi.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

namespace tarvix {

YazmaAkisiAyari pzmYazmaAyari() {
    return {
        .gecikme = std::chrono::milliseconds(0), .otomatikTekrar = 0, .kimlikOneki = QStringLiteral("pzm-")};
}

std::shared_ptr<BekleyenYazmalar> pzmBekleyenDosyasi(Kapsayici &oturum) {
    qint64 firma = 0, kullanici = 0;
    if (AuthNotifier *auth = oturum.bul<AuthNotifier>())
        if (const auto &u = auth->state().user) {
            firma = u->companyId;
            kullanici = u->id;
        }
    return std::make_shared<BekleyenYazmalar>(QStringLiteral("pazaryeri"), firma, kullanici);
}

} // namespace tarvix
