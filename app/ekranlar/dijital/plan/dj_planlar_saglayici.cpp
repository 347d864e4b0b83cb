/*
 * Caches plan lists per query and tracks which ones predate the latest write. Watching a query
 * stores a second watch and the refresh counter's value; bayat compares that value with the
 * current one, and tazele notes the new value and reads again.
 */
#include "app/ekranlar/dijital/plan/dj_planlar_saglayici.h"

#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/ekranlar/dijital/gonderi/dj_takvim_verisi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

QCoro::Task<QList<DjPlan>> planlariOku(DijitalIstemci istemci, DjPlanSorgusu s) {
    co_return co_await istemci.planlar(s.ay, s.cariId, s.platformId);
}

} // namespace

// Hashes the same fields that equality compares, as both the QHash and, through Ozet, the
// unordered_map require.
size_t qHash(const DjPlanSorgusu &s, size_t tohum) {
    return qHashMulti(tohum, s.ay, s.cariId, s.platformId);
}

DijitalPlanlarSaglayici::DijitalPlanlarSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi<DjPlanSorgusu, QList<DjPlan>>(
          [&oturum](DjPlanSorgusu s) { return planlariOku(dijitalIstemciProvider(oturum), std::move(s)); },
          &djYenidenDene),
      sayac_(&dijitalTazeleme(oturum)) {}

DijitalPlanlarSaglayici::~DijitalPlanlarSaglayici() {
    // The kept watches let go while the family still stands.
    tutulan_.clear();
}

DijitalPlanlarSaglayici::Izleme DijitalPlanlarSaglayici::izle(const DjPlanSorgusu &sorgu) {
    Izleme izleme = SaglayiciAilesi::izle(sorgu);
    // Only the first watch records the counter. Updating it on later watches would hide a write
    // made since the list was read.
    if (!tutulan_.contains(sorgu)) {
        tutulan_.emplace(sorgu, SaglayiciAilesi::izle(sorgu));
        okundugunda_.insert(sorgu, sayac_->deger());
    }
    return izleme;
}

bool DijitalPlanlarSaglayici::bayat(const DjPlanSorgusu &sorgu) const {
    const auto it = okundugunda_.constFind(sorgu);
    // A query with no recorded value is not stale.
    return it != okundugunda_.constEnd() && *it != sayac_->deger();
}

void DijitalPlanlarSaglayici::tazele(const DjPlanSorgusu &sorgu) {
    // Noted as the read is requested, not when it finishes, so a write during the read still marks
    // the list stale.
    okundugunda_.insert(sorgu, sayac_->deger());
    yenile(sorgu);
}

DijitalPlanlarSaglayici &dijitalPlanlarProvider(Kapsayici &oturum) {
    return oturum.al<DijitalPlanlarSaglayici>();
}

} // namespace tarvix
