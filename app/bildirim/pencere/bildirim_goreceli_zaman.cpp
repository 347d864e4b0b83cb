/*
 * Chooses the text by whole minutes, then whole hours, and falls back to the date after a day.
 */
#include "app/bildirim/pencere/bildirim_goreceli_zaman.h"

namespace tarvix {

QString bildirimGoreceliZaman(const std::optional<QDateTime> &zaman, const QDateTime &simdi) {
    if (!zaman || !zaman->isValid())
        return {};
    // Integer division cuts toward zero, so 59.9 s is still "şimdi".
    const qint64 dakika = zaman->msecsTo(simdi) / 60000;
    if (dakika < 1)
        return QStringLiteral("şimdi");
    if (dakika < 60)
        return QStringLiteral("%1 dk önce").arg(dakika);
    // Hours are cut as well: 119 minutes read as 1 hour, and 1440 minutes reach the date.
    const qint64 saat = dakika / 60;
    if (saat < 24)
        return QStringLiteral("%1 sa önce").arg(saat);
    return zaman->date().toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace tarvix
