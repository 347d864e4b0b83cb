#include "app/teams/teams_okunmamis.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <algorithm>

namespace tarvix {

void TeamsOkunmamis::ayarla(int sayi) {
    sayi = std::max(sayi, 0);
    if (sayi == sayi_)
        return;
    sayi_ = sayi;
    Q_EMIT degisti(sayi_);
}

TeamsOkunmamis &teamsOkunmamisProvider(Kapsayici &kapsayici) {
    return kapsayici.al<TeamsOkunmamis>();
}

} // namespace tarvix
