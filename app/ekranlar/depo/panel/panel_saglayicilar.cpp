#include "app/ekranlar/depo/panel/panel_saglayicilar.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

// The loads are plain calls on the session's client, never coroutine lambdas.
DepoPaneliSaglayici::DepoPaneliSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = depoPaneliIstemciProvider(k)](int) { return c.panel(); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(DepoPaneliSaglayici, depoPanelProvider)

DepoDetaySaglayici::DepoDetaySaglayici(Kapsayici &k)
    : SaglayiciAilesi(
          [&c = depoPaneliIstemciProvider(k)](DepoDetayAnahtari a) { return c.detay(std::move(a)); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(DepoDetaySaglayici, depoDetayProvider)

} // namespace tarvix
