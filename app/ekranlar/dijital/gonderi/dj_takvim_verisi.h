#pragma once

#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"
#include "app/ekranlar/dijital/dijital_repository.h"
#include "app/ekranlar/ortak/tazeleme_sayaci.h"

#include <QList>

namespace tarvix {

class Kapsayici;

// The content calendar's months by filter, per session: an entry per filter while something
// watches it, read through DijitalIstemci::takvim with the module's retry rule.
TARVIX_OTURUM_SAGLAYICISI(DjTakvimAySaglayici, djTakvimAyProvider, SaglayiciAilesi<TakvimFiltre, DjTakvimAy>);

// One post by its id, per session, while something watches it.
TARVIX_OTURUM_SAGLAYICISI(DjGonderiDetaySaglayici, djGonderiDetayProvider,
                          SaglayiciAilesi<qint64, DjGonderiDetay>);

// The agency's refresh counter: steps after every write that changed a post, so views that do
// not watch the cached reads follow too.
class DijitalTazeleme : public TazelemeSayaci {
    Q_OBJECT
public:
    using TazelemeSayaci::TazelemeSayaci;
    explicit DijitalTazeleme(Kapsayici &) {}
};
DijitalTazeleme &dijitalTazeleme(Kapsayici &oturum);

// After a write that changed posts: the calendar's months (every filter), the module's calendar,
// overview and dashboard reads and the detail of each id from 1 are marked stale, so what watches
// them reads again (keeping the old value on screen meanwhile); the module's counter steps.
void dijitalTakvimiTazele(Kapsayici &oturum, const QList<qint64> &idler = {});

} // namespace tarvix
