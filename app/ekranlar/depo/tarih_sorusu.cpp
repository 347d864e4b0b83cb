/*
 * Derives whole-year bounds from today's year alone; its month and day never matter.
 */
#include "app/ekranlar/depo/tarih_sorusu.h"

namespace tarvix {

QDate depoTarihEnAz(const QDate &bugun) {
    return QDate(bugun.year() - 2, 1, 1);
}

QDate depoTarihEnFazla(const QDate &bugun) {
    return QDate(bugun.year() + 1, 12, 31);
}

} // namespace tarvix
