/*
 * Copies each warehouse's id and name into a choice, keeping order and duplicates.
 */
#include "app/ekranlar/depo/depo_secenekleri.h"

namespace tarvix {

QList<DpxSecenek<qint64>> depoSecenekleri(const QList<IdAd> &depolar) {
    QList<DpxSecenek<qint64>> liste;
    for (const IdAd &d : depolar)
        liste.append({d.id, d.ad});
    return liste;
}

} // namespace tarvix
