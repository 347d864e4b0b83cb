/*
 * Keeps the wide flag and emits degisti on real changes only; degistir goes through ayarla, so a
 * flip is signalled too.
 */
#include "app/teams/teams_genis.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

void TeamsGenis::ayarla(bool genis) {
    if (genis == genis_)
        return;
    genis_ = genis;
    Q_EMIT degisti(genis_);
}

bool TeamsGenis::degistir() {
    ayarla(!genis_);
    return genis_;
}

TeamsGenis &teamsGenisProvider(Kapsayici &kapsayici) {
    return kapsayici.al<TeamsGenis>();
}

} // namespace tarvix
