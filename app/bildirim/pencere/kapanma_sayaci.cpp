/*
 * Measures elapsed time as finished spans plus the running one, so pausing only folds the span
 * into birikmis.
 */
#include "app/bildirim/pencere/kapanma_sayaci.h"

#include <algorithm>

namespace tarvix {

using std::chrono::milliseconds;

milliseconds KapanmaSayaci::kalan(const QDateTime &simdi) const {
    milliseconds gecen = birikmis;
    if (baslangic)
        gecen += milliseconds(baslangic->msecsTo(simdi));
    return std::max(milliseconds(0), toplam - gecen);
}

void KapanmaSayaci::durdur(const QDateTime &simdi) {
    if (!baslangic)
        return;
    birikmis += milliseconds(baslangic->msecsTo(simdi));
    baslangic.reset();
}

void KapanmaSayaci::surdur(const QDateTime &simdi, milliseconds enAz) {
    if (baslangic)
        return;
    if (toplam - birikmis < enAz)
        birikmis = toplam - enAz;
    baslangic = simdi;
}

} // namespace tarvix
