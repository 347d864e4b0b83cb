/*
 * Looks up the container's RotaTuruTesti and lets it classify the route.
 */
#include "app/ekranlar/rota_turu.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

RotaTuru rotaTuru(Kapsayici &kapsayici, const QString &rota) {
    return kapsayici.al<RotaTuruTesti>()(rota);
}

} // namespace tarvix
