#include "app/ekranlar/pazaryeri/pzm_kampanya_tarih.h"

#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_pencere.h"

#include <QCalendarWidget>
#include <QDate>
#include <QPointer>

namespace tarvix {

QCoro::Task<std::optional<QString>> pzmKaTarihSec(QWidget *baglam, QString simdiki) {
    const QDate bugun = QDate::currentDate();
    QDate gun = QDate::fromString(simdiki.left(10), Qt::ISODate);
    if (!gun.isValid())
        gun = bugun;
    auto *takvim = new QCalendarWidget;
    takvim->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    takvim->setMinimumDate(QDate(2020, 1, 1));
    takvim->setMaximumDate(QDate(bugun.year() + 1, 12, 31));
    takvim->setSelectedDate(gun);
    takvim->setGridVisible(false);
    QPointer<QCalendarWidget> t(takvim);
    auto *pencere = new DpxPencere({.baslik = QStringLiteral("Tarih seçin"),
                                    .govde = takvim,
                                    .enFazlaGenislik = 360,
                                    .birincilEylem =
                                        [t] {
                                            if (t)
                                                dpxDiyalogKapat(t, t->selectedDate());
                                        },
                                    .birincilEtiket = QStringLiteral("Seç")});
    QObject::connect(takvim, &QCalendarWidget::activated, pencere,
                     [t](const QDate &d) { dpxDiyalogKapat(t, d); });
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere);
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toDate().toString(Qt::ISODate);
}

} // namespace tarvix
