#include "app/ekranlar/depo/tarih_sorusu.h"

#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_pencere.h"

#include <QCalendarWidget>
#include <QPointer>

namespace tarvix {

QDate depoTarihEnAz(const QDate &bugun) {
    return QDate(bugun.year() - 2, 1, 1);
}

QDate depoTarihEnFazla(const QDate &bugun) {
    return QDate(bugun.year() + 1, 12, 31);
}

QCoro::Task<std::optional<QDate>> depoTarihSor(QWidget *baglam, QString baslik, QDate secili, QDate enAz,
                                               QDate enFazla) {
    auto *takvim = new QCalendarWidget;
    takvim->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    takvim->setMinimumDate(enAz);
    takvim->setMaximumDate(enFazla);
    takvim->setSelectedDate(secili);
    takvim->setGridVisible(false);
    DpxPencere::Ayar ayar;
    ayar.baslik = std::move(baslik);
    ayar.govde = takvim;
    ayar.enFazlaGenislik = 360;
    ayar.birincilEtiket = QStringLiteral("Seç");
    QPointer<QCalendarWidget> t(takvim);
    ayar.birincilEylem = [t] {
        if (t)
            dpxDiyalogKapat(t, t->selectedDate());
    };
    auto *pencere = new DpxPencere(std::move(ayar));
    QObject::connect(takvim, &QCalendarWidget::activated, pencere,
                     [t](const QDate &gun) { dpxDiyalogKapat(t, gun); });
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere);
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toDate();
}

} // namespace tarvix
