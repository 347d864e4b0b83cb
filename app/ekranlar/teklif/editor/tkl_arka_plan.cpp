/*
 * Keeps a list of parked drains, each stamped from a counter that only grows, so a waiter's mark
 * covers what was parked up to then and nothing later.
 */
#include "app/ekranlar/teklif/editor/tkl_arka_plan.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

TklArkaPlan::~TklArkaPlan() {
    // The parked editors are children: they go with this service, their queued writes unsent.
    parklar_.clear();
}

bool TklArkaPlan::bekleniyor(qint64 belgeId, quint64 sinir) const {
    // A pointer gone null counts as finished, so a drain destroyed without bitti holds nobody up.
    for (const Park &p : parklar_)
        if (p.belgeId == belgeId && p.sira <= sinir && p.surucu)
            return true;
    return false;
}

quint64 TklArkaPlan::park(qint64 belgeId, QObject *surucu) {
    surucu->setParent(this);
    parklar_.append({belgeId, ++sayac_, surucu});
    return sayac_;
}

void TklArkaPlan::bitti(QObject *surucu) {
    for (qsizetype i = 0; i < parklar_.size(); ++i)
        if (parklar_[i].surucu == surucu) {
            parklar_.removeAt(i);
            break;
        }
    if (surucu)
        surucu->deleteLater();
    // Emitted after the removal, so a listener asking bekleniyor again gets the new state; it
    // fires on each call, not only when the list is empty.
    Q_EMIT bosaldi();
}

TklArkaPlan &tklArkaPlanProvider(Kapsayici &kapsayici) {
    return kapsayici.al<TklArkaPlan>();
}

} // namespace tarvix
