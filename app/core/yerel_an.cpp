#include "app/core/yerel_an.h"

namespace tarvix {

QDateTime yerelAn(const QDate &gun, const QTime &saat) {
    QDateTime an(gun, saat);
    if (an.isValid() || !gun.isValid() || !saat.isValid())
        return an;
    // In a gap: the wall time read with the offset before it. A zone changes its clock at most
    // once in a day and a half, so the noon before stands before the gap.
    const int onceki = QDateTime(gun.addDays(-1), QTime(12, 0)).offsetFromUtc();
    return QDateTime(gun, saat, Qt::UTC).addSecs(-onceki).toLocalTime();
}

} // namespace tarvix
