/*
 * Reads the current value as a day, opens the calendar dialog on it and gives the chosen day back
 * as ISO text.
 */
#include "app/ekranlar/pazaryeri/pzm_kampanya_tarih.h"

#include "app/kit/dpx_tarih_sor.h"

#include <QDate>

namespace tarvix {

QCoro::Task<std::optional<QString>> pzmKaTarihSec(QWidget *baglam, QString simdiki) {
    const QDate bugun = QDate::currentDate();
    // Ten characters hold the date part, so a time after it is ignored.
    QDate gun = QDate::fromString(simdiki.left(10), Qt::ISODate);
    if (!gun.isValid())
        gun = bugun;
    const std::optional<QDate> sonuc =
        co_await dpxTarihSor(baglam, gun, QDate(2020, 1, 1), QDate(bugun.year() + 1, 12, 31));
    if (!sonuc)
        co_return std::nullopt;
    co_return sonuc->toString(Qt::ISODate);
}

} // namespace tarvix
