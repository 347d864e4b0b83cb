/*
 * Hands the finance writers their session's pending writes under the one key "finans", so one
 * writer's success can drop stale records another left.
 */
#include "app/ekranlar/finans/fin_yazici.h"

#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

std::shared_ptr<BekleyenYazmalar> finBekleyenYazmalar(Kapsayici &oturum) {
    return oturumunBekleyenYazmalari(oturum, QStringLiteral("finans"));
}

} // namespace tarvix
