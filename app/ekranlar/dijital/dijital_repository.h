#pragma once

#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/dj_takvim_filtre.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <QHash>

#include <qcoro/qcorotask.h>

namespace tarvix {

class Kapsayici;

inline size_t qHash(const TakvimFiltre &f, size_t tohum = 0) {
    return qHashMulti(tohum, f.ay, f.cariId, f.durum);
}

// The overview, a month of the content calendar and one post, as the content screens read them
// (through the agency client and its readers). A failure without an answer is worded by the read
// ("Dijital özet alınamadı: …", "Takvim alınamadı: …", "Gönderi alınamadı: …"); any other passes
// as it came.
class DijitalRepository {
public:
    static constexpr bool kOturumaAit = true;
    explicit DijitalRepository(Kapsayici &oturum) : oturum_(oturum) {}

    QCoro::Task<DjDashboard> fetchDashboard() const;
    QCoro::Task<DjTakvimAy> fetchTakvim(QString ay, qint64 cariId, QString durum) const;
    QCoro::Task<DjGonderiDetay> fetchGonderi(qint64 id) const;

private:
    Kapsayici &oturum_;
};
DijitalRepository &dijitalRepositoryProvider(Kapsayici &oturum);

// The cached reads over it, per session, dropped when nobody watches them: the overview (under
// 0), the calendar by the shared filter's value, a post by its id.
TARVIX_OTURUM_SAGLAYICISI(DijitalDashboardSaglayici, dijitalDashboardProvider,
                          SaglayiciAilesi<int, DjDashboard>);
class DijitalTakvimSaglayici : public SaglayiciAilesi<TakvimFiltre, DjTakvimAy> {
public:
    static constexpr bool kOturumaAit = true;
    explicit DijitalTakvimSaglayici(Kapsayici &oturum);
    // The calendar of the shared filter as it stands now.
    Izleme izleFiltreyle(Kapsayici &oturum);
};
TARVIX_OTURUM_SAGLAYICISI(DijitalGonderiDetaySaglayici, dijitalGonderiDetailProvider,
                          SaglayiciAilesi<qint64, DjGonderiDetay>);
DijitalTakvimSaglayici &dijitalTakvimProvider(Kapsayici &oturum);

} // namespace tarvix
