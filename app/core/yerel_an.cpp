#include "app/core/yerel_an.h"

namespace tarvix {

QDateTime yerelAn(const QDate &gun, const QTime &saat) {
    if (!gun.isValid() || !saat.isValid())
        return {};
    QDateTime an(gun, saat);
    if (an.isValid())
        return an;
    // The same time a day before lies outside the skip: its offset is the one the skip ends.
    const QDateTime once(gun.addDays(-1), saat);
    const int ofset =
        once.isValid() ? once.offsetFromUtc() : QDateTime(gun.addDays(-1), QTime(12, 0)).offsetFromUtc();
    return QDateTime(gun, saat, Qt::OffsetFromUTC, ofset).toLocalTime();
}

} // namespace tarvix
