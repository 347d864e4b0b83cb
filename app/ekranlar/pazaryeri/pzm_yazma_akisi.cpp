/*
 * Supplies the shared write flow with the hub's settings and the signed-in user's pending store.
 */
#include "app/ekranlar/pazaryeri/pzm_yazma_akisi.h"

#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

YazmaAkisiAyari pzmYazmaAyari() {
    // PzmYazmaAkisi passes these to its base before it draws istekKimligi_, so the prefix is
    // already set.
    return {
        .gecikme = std::chrono::milliseconds(0), .otomatikTekrar = 0, .kimlikOneki = QStringLiteral("pzm-")};
}

std::shared_ptr<BekleyenYazmalar> pzmBekleyenDosyasi(Kapsayici &oturum) {
    return kullanicininBekleyenYazmalari(oturum, QStringLiteral("pazaryeri"));
}

} // namespace tarvix
