/*
 * Asks for a date range in one window and hands it to the awaiting caller. Two calendars with the
 * same bounds sit side by side, the primary button packs their selected days into a list of two,
 * and the code after the co_await unpacks that list into a pair.
 */
#include "app/kit/dpx_tarih_araligi.h"

#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_takvim.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_yazi.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>

namespace tarvix {

namespace {

QCalendarWidget *takvim(const QDate &ilk, const QDate &son, const QDate &secili, const char *ad) {
    auto *t = new DpxTakvim;
    t->setObjectName(QString::fromLatin1(ad));
    t->setDateRange(ilk, son);
    t->setSelectedDate(secili);
    return t;
}

QLabel *etiket(const QString &metin) {
    auto *l = new QLabel(metin);
    l->setTextFormat(Qt::PlainText);
    l->setFont(dpxYazi(12, QFont::DemiBold));
    return l;
}

} // namespace

QCoro::Task<std::optional<std::pair<QDate, QDate>>>
dpxTarihAraligiSor(QWidget *baglam, QString baslik, QDate ilk, QDate son, QDate baslangic, QDate bitis) {
    auto *govde = new QWidget;
    auto *dizi = new QGridLayout(govde);
    dizi->setContentsMargins(0, 0, 0, 0);
    dizi->setHorizontalSpacing(16);
    dizi->addWidget(etiket(QStringLiteral("Başlangıç")), 0, 0);
    dizi->addWidget(etiket(QStringLiteral("Bitiş")), 0, 1);
    // Guarded pointers, so the button's action finds null rather than a dangling address if a
    // calendar is already destroyed.
    QPointer<QCalendarWidget> a = takvim(ilk, son, baslangic, "aralik-baslangic");
    QPointer<QCalendarWidget> b = takvim(ilk, son, bitis, "aralik-bitis");
    dizi->addWidget(a, 1, 0);
    dizi->addWidget(b, 1, 1);
    DpxPencere::Ayar ayar;
    ayar.baslik = baslik.isEmpty() ? QStringLiteral("Tarih aralığı seçin") : baslik;
    ayar.govde = govde;
    ayar.enFazlaGenislik = 720;
    ayar.birincilEtiket = QStringLiteral("Uygula");
    ayar.birincilEylem = [a, b] {
        if (a && b) {
            const QDate x = a->selectedDate(), y = b->selectedDate();
            // Neither calendar limits the other, so the order is settled here: 20 May on the left
            // and 3 May on the right give 3 May to 20 May. The same day in both gives a range of
            // one day.
            dpxDiyalogKapat(a, QVariant::fromValue(QList<QDate>{std::min(x, y), std::max(x, y)}));
        }
    };
    auto *pencere = new DpxPencere(std::move(ayar));
    pencere->setObjectName(QStringLiteral("tarih-araligi-penceresi"));
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere);
    const QList<QDate> gunler = sonuc.value<QList<QDate>>();
    // A result that holds no date list converts to an empty one, so this size check covers it too.
    if (gunler.size() != 2)
        co_return std::nullopt;
    co_return std::pair<QDate, QDate>(gunler.at(0), gunler.at(1));
}

} // namespace tarvix
