/*
 * Tests the path rotaYolu takes from the route text; having no route counts as outside support.
 */
#include "app/ekranlar/destek/destek_rotasi.h"

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

namespace tarvix {

bool destekRotasi(const std::optional<QString> &rota) {
    if (!rota)
        return false;
    const QString yol = rotaYolu(*rota);
    return yol == u"/destek" || yol.startsWith(u"/destek/");
}

} // namespace tarvix
