/*
 * Delegates to the session-wide lookup under one fixed name, so callers here reach the same
 * pending writes.
 */
#include "app/ekranlar/muhasebe/tasiyici/rp_bekleyen.h"

#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

std::shared_ptr<BekleyenYazmalar> mhBekleyenYazmalar(Kapsayici &oturum) {
    return oturumunBekleyenYazmalari(oturum, QStringLiteral("muhasebe"));
}

} // namespace tarvix
