#include "app/kit/dpx_tarih_sor.h"

#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_takvim.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_yazi.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPointer>

#include <algorithm>

namespace tarvix {

QDate dpxTarihAcilisGunu(const QDate &baslangic, const QDate &enAz, const QDate &enFazla,
                         const QDate &bugun) {
    QDate gun = baslangic.isValid() ? baslangic : bugun;
    if (enAz.isValid() && gun < enAz)
        gun = enAz;
    if (enFazla.isValid() && gun > enFazla)
        gun = enFazla;
    return gun;
}

QCoro::Task<std::optional<QDate>> dpxTarihSor(QWidget *baglam, DpxTarihSorusu soru) {
    auto *takvim = new DpxTakvim;
    takvim->setObjectName(soru.takvimAdi);
    takvim->setGridVisible(false);
    // QCalendarWidget's own bounds reach from year 1 to 9999: an open end keeps them.
    if (soru.enAz.isValid())
        takvim->setMinimumDate(soru.enAz);
    if (soru.enFazla.isValid())
        takvim->setMaximumDate(soru.enFazla);
    // A day outside the range would leave the widget on its own first day (it ignores it).
    takvim->setSelectedDate(
        dpxTarihAcilisGunu(soru.baslangic, soru.enAz, soru.enFazla, QDate::currentDate()));
    QPointer<QCalendarWidget> t(takvim);
    DpxPencere::Ayar ayar;
    ayar.baslik = soru.yardim.isEmpty() ? QStringLiteral("Tarih seçin") : soru.yardim;
    ayar.govde = takvim;
    ayar.enFazlaGenislik = 380;
    ayar.birincilEtiket = soru.sec;
    ayar.vazgecEtiketi = soru.vazgec;
    ayar.birincilEylem = [t] {
        if (t)
            dpxDiyalogKapat(t, t->selectedDate());
    };
    auto *pencere = new DpxPencere(std::move(ayar));
    pencere->setObjectName(soru.pencereAdi);
    // A double click or Enter on a day picks it.
    QObject::connect(takvim, &QCalendarWidget::activated, pencere, [t](const QDate &gun) {
        if (t)
            dpxDiyalogKapat(t, gun);
    });
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere);
    if (!sonuc.isValid() || !sonuc.toDate().isValid())
        co_return std::nullopt;
    co_return sonuc.toDate();
}

QCoro::Task<std::optional<QDate>> dpxTarihSor(QWidget *baglam, QDate baslangic, QDate enAz, QDate enFazla,
                                              QString yardim, QString vazgec, QString sec) {
    DpxTarihSorusu soru;
    soru.baslangic = baslangic;
    soru.enAz = enAz;
    soru.enFazla = enFazla;
    soru.yardim = std::move(yardim);
    soru.vazgec = std::move(vazgec);
    soru.sec = std::move(sec);
    co_return co_await dpxTarihSor(baglam, std::move(soru));
}

QList<int> dpxSaatDakikalari(int adimDk) {
    const int adim = std::clamp(adimDk, 1, 60);
    QList<int> dakikalar;
    for (int d = 0; d < 60; d += adim)
        dakikalar.append(d);
    return dakikalar;
}

int dpxSaatAcilisDakikasi(int dakika, int adimDk) {
    const QList<int> dakikalar = dpxSaatDakikalari(adimDk);
    int acilis = dakikalar.first();
    for (int d : dakikalar)
        if (d <= dakika)
            acilis = d;
    return acilis;
}

namespace {

QListWidget *sutun(const QString &ad, const QList<int> &degerler, int secili) {
    auto *liste = new QListWidget;
    liste->setObjectName(ad);
    liste->setFont(dpxYazi(13));
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->setFixedHeight(220);
    for (int d : degerler) {
        auto *oge = new QListWidgetItem(QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')));
        oge->setData(Qt::UserRole, d);
        oge->setTextAlignment(Qt::AlignCenter);
        liste->addItem(oge);
        if (d == secili)
            liste->setCurrentItem(oge);
    }
    if (liste->currentItem())
        liste->scrollToItem(liste->currentItem(), QAbstractItemView::PositionAtCenter);
    return liste;
}

QLabel *baslikEtiketi(const QString &metin) {
    auto *l = new QLabel(metin);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(dpxYazi(12, QFont::DemiBold));
    return l;
}

} // namespace

QCoro::Task<std::optional<QTime>> dpxSaatSor(QWidget *baglam, QTime baslangic, int adimDk, QString vazgec,
                                             QString sec) {
    const QTime acilis = baslangic.isValid() ? baslangic : QTime(9, 0);
    QList<int> saatler;
    for (int s = 0; s < 24; ++s)
        saatler.append(s);
    auto *govde = new QWidget;
    auto *dizi = new QGridLayout(govde);
    dizi->setContentsMargins(0, 0, 0, 0);
    dizi->setHorizontalSpacing(12);
    dizi->addWidget(baslikEtiketi(QStringLiteral("Saat")), 0, 0);
    dizi->addWidget(baslikEtiketi(QStringLiteral("Dakika")), 0, 1);
    QPointer<QListWidget> saat = sutun(QStringLiteral("dpx-saat-saatler"), saatler, acilis.hour());
    QPointer<QListWidget> dakika = sutun(QStringLiteral("dpx-saat-dakikalar"), dpxSaatDakikalari(adimDk),
                                         dpxSaatAcilisDakikasi(acilis.minute(), adimDk));
    dizi->addWidget(saat, 1, 0);
    dizi->addWidget(dakika, 1, 1);
    auto secilen = [saat, dakika]() -> QVariant {
        if (!saat || !dakika || !saat->currentItem() || !dakika->currentItem())
            return {};
        return QTime(saat->currentItem()->data(Qt::UserRole).toInt(),
                     dakika->currentItem()->data(Qt::UserRole).toInt());
    };
    DpxPencere::Ayar ayar;
    ayar.baslik = QStringLiteral("Saat seçin");
    ayar.govde = govde;
    ayar.enFazlaGenislik = 300;
    ayar.birincilEtiket = std::move(sec);
    ayar.vazgecEtiketi = std::move(vazgec);
    ayar.birincilEylem = [saat, secilen] {
        if (saat)
            dpxDiyalogKapat(saat, secilen());
    };
    auto *pencere = new DpxPencere(std::move(ayar));
    pencere->setObjectName(QStringLiteral("dpx-saat-penceresi"));
    // A double click or Enter on a minute picks the time shown.
    QObject::connect(dakika, &QListWidget::itemActivated, pencere, [dakika, secilen] {
        if (dakika)
            dpxDiyalogKapat(dakika, secilen());
    });
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere);
    if (!sonuc.isValid() || !sonuc.toTime().isValid())
        co_return std::nullopt;
    co_return sonuc.toTime();
}

} // namespace tarvix
