/*
 * Looks up the session's pending writes under the module key "depo", which callers need not know.
 */
#include "app/ekranlar/depo/depo_yazma_akisi.h"

#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

std::shared_ptr<BekleyenYazmalar> depoBekleyenYazmalar(Kapsayici &oturum) {
    return oturumunBekleyenYazmalari(oturum, QStringLiteral("depo"));
}

} // namespace tarvix
