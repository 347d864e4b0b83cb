/*
 * Both methods only read the event: one range-checks the snooze minutes, so 0 or 1441 gives 10,
 * the other dumps it for logs.
 */
#include "app/bildirim/bildirim_olayi.h"

#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

qint64 BildirimOlayi::ertelemeDakikasi() const {
    const qint64 dk = azI(azAlan(veri, "dk"));
    return dk >= 1 && dk <= 1440 ? dk : kVarsayilanErteleme;
}

QString BildirimOlayi::metin() const {
    return QStringLiteral("BildirimOlayi(") + bildirim.id + QStringLiteral(", ") + eylem +
           QStringLiteral(", ") + QString::fromStdString(veri.dump()) + QLatin1Char(')');
}

} // namespace tarvix
