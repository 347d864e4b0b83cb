#include "app/teams/teams_provider.h"

#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/teams/teams_repository.h"

namespace tarvix::teams {

TeamsRepositoryHizmeti::TeamsRepositoryHizmeti(Kapsayici &kapsayici)
    : depo_(std::make_unique<TeamsRepository>(kapsayici.al<HttpClient>())) {}

TeamsRepositoryHizmeti::~TeamsRepositoryHizmeti() = default;

TeamsRepository &teamsRepositoryProvider(Kapsayici &kapsayici) {
    return kapsayici.al<TeamsRepositoryHizmeti>().depo();
}

TeamsBootstrapSaglayici::TeamsBootstrapSaglayici(Kapsayici &kapsayici)
    : SaglayiciAilesi([k = &kapsayici](int) { return teamsRepositoryProvider(*k).bootstrap(); }) {}

TeamsBootstrapSaglayici &teamsBootstrapProvider(Kapsayici &kapsayici) {
    return kapsayici.al<TeamsBootstrapSaglayici>();
}

void TeamsStatus::ayarla(std::optional<QString> durum) {
    if (durum == deger_)
        return;
    deger_ = std::move(durum);
    Q_EMIT degisti();
}

TeamsStatus &teamsStatusProvider(Kapsayici &kapsayici) {
    return kapsayici.al<TeamsStatus>();
}

} // namespace tarvix::teams
