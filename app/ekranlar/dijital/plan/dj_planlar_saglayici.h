#pragma once

#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

#include <QHash>
#include <QList>
#include <QString>

#include <unordered_map>

namespace tarvix {

class Kapsayici;
class DijitalTazeleme;

// A month's plans asked for: the month key, the client (0: all) and the platform (0: all).
struct DjPlanSorgusu {
    QString ay;
    qint64 cariId = 0;
    qint64 platformId = 0;
    bool operator==(const DjPlanSorgusu &) const = default;
};
size_t qHash(const DjPlanSorgusu &s, size_t tohum = 0);

// The planner's months: one cached list per query, kept for the session once watched (a month
// visited before shows at once on return), read again only when asked (tazele). A write elsewhere
// in the module (the agency's refresh counter) marks every cached list stale; the planner reads a
// stale one again when it shows it, keeping the old list meanwhile.
class DijitalPlanlarSaglayici : public SaglayiciAilesi<DjPlanSorgusu, QList<DjPlan>> {
public:
    static constexpr bool kOturumaAit = true;
    explicit DijitalPlanlarSaglayici(Kapsayici &oturum);
    ~DijitalPlanlarSaglayici() override;

    // Watches the query's list and keeps it cached from now on.
    Izleme izle(const DjPlanSorgusu &sorgu);
    // A write happened since the list was read.
    bool bayat(const DjPlanSorgusu &sorgu) const;
    // Reads the query's list again (the old one stays shown meanwhile).
    void tazele(const DjPlanSorgusu &sorgu);

private:
    struct Ozet {
        size_t operator()(const DjPlanSorgusu &s) const { return qHash(s); }
    };
    DijitalTazeleme *sayac_;
    std::unordered_map<DjPlanSorgusu, Izleme, Ozet> tutulan_;
    QHash<DjPlanSorgusu, int> okundugunda_;
};
DijitalPlanlarSaglayici &dijitalPlanlarProvider(Kapsayici &oturum);

} // namespace tarvix
