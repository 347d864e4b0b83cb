/*
 * Asks for a single date or a time of day in the kit's window; each picker is a coroutine that
 * builds its widgets, awaits the window's result and returns nullopt when that holds no valid
 * value. The date picker is one calendar, opened at a day moved into its bounds. The time picker
 * keeps a text field and two columns in step: typing moves the columns with their signals blocked,
 * and a pick in a column rewrites the field. The result is read from the field alone, through the
 * same parser that moves the columns.
 */
#include "app/kit/dpx_tarih_sor.h"

#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_takvim.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_yazi.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace tarvix {

// With bounds of 10 and 20 June, a start of 5 June opens at the 10th, and an invalid start on 25
// June opens at the 20th. The upper bound is applied last, so it wins if the two are crossed.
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
    // An empty result and one that does not convert to a date both count as no pick.
    if (!sonuc.isValid() || !sonuc.toDate().isValid())
        co_return std::nullopt;
    co_return sonuc.toDate();
}

// Packs its arguments into a DpxTarihSorusu and awaits the overload above; the object names keep
// their defaults.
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

QList<int> dpxSaatDakikalari(int adimDk, int dahil) {
    // The clamp also keeps the loop finite, since a step of 0 would never reach 60. A step of 7
    // gives 0, 7 … 56, and a step of 60 gives 0 alone.
    const int adim = std::clamp(adimDk, 1, 60);
    QList<int> dakikalar;
    for (int d = 0; d < 60; d += adim)
        dakikalar.append(d);
    // With a step of 5 and dahil 12, the 12 is appended and the sort moves it between 10 and 15.
    // The default of -1 adds nothing.
    if (dahil >= 0 && dahil < 60 && !dakikalar.contains(dahil)) {
        dakikalar.append(dahil);
        std::sort(dakikalar.begin(), dakikalar.end());
    }
    return dakikalar;
}

std::optional<QTime> dpxSaatOku(const QString &metin) {
    // This pattern reads an hour alone or an hour and minutes parted by a colon; the next one
    // reads three or four joined digits, the last two being the minutes. For "912" its hour group
    // first takes "91", then gives back a digit so that 9 and 12 remain.
    static const QRegularExpression kalip(QStringLiteral("^(\\d{1,2})(?::(\\d{1,2}))?$"));
    static const QRegularExpression bitisik(QStringLiteral("^(\\d{1,2})(\\d{2})$"));
    const QString s = metin.trimmed();
    QRegularExpressionMatch m = kalip.match(s);
    if (!m.hasMatch() || s.size() > 5)
        m = bitisik.match(s);
    if (!m.hasMatch())
        return std::nullopt;
    const int saat = m.captured(1).toInt();
    // An hour typed alone leaves the second group empty, so "9" means 09:00.
    const int dakika = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    // The patterns check only the count of digits, so "24:00" and "9:75" are turned down here.
    if (saat > 23 || dakika > 59)
        return std::nullopt;
    return QTime(saat, dakika);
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
        // The number itself is kept in UserRole, so later code compares integers instead of the
        // padded text.
        oge->setData(Qt::UserRole, d);
        oge->setTextAlignment(Qt::AlignCenter);
        liste->addItem(oge);
        if (d == secili)
            liste->setCurrentItem(oge);
    }
    // When secili is not among the values, no row is current and there is nothing to scroll to.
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
    // Seconds are dropped because the field and the columns hold only hours and minutes.
    const QTime acilis = baslangic.isValid() ? QTime(baslangic.hour(), baslangic.minute()) : QTime(9, 0);
    QList<int> saatler;
    for (int s = 0; s < 24; ++s)
        saatler.append(s);
    auto *govde = new QWidget;
    auto *dizi = new QGridLayout(govde);
    dizi->setContentsMargins(0, 0, 0, 0);
    dizi->setHorizontalSpacing(12);
    dizi->setVerticalSpacing(8);
    auto *girdiKutusu = new QLineEdit(acilis.toString(QStringLiteral("HH:mm")));
    girdiKutusu->setObjectName(QStringLiteral("dpx-saat-girdisi"));
    girdiKutusu->setFont(dpxYazi(15, QFont::DemiBold));
    girdiKutusu->setAlignment(Qt::AlignCenter);
    girdiKutusu->setPlaceholderText(QStringLiteral("SS:DD"));
    girdiKutusu->setMaxLength(5);
    // The validator must let half-typed text such as "09:" or "091" through, so it checks the
    // shape only; "99:99" passes it and is refused later by dpxSaatOku.
    girdiKutusu->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^\\d{0,2}(:\\d{0,2})?$|^\\d{3,4}$")), girdiKutusu));
    QPointer<QLineEdit> girdi(girdiKutusu);
    dizi->addWidget(girdiKutusu, 0, 0, 1, 2);
    dizi->addWidget(baslikEtiketi(QStringLiteral("Saat")), 1, 0);
    dizi->addWidget(baslikEtiketi(QStringLiteral("Dakika")), 1, 1);
    QPointer<QListWidget> saat = sutun(QStringLiteral("dpx-saat-saatler"), saatler, acilis.hour());
    QPointer<QListWidget> dakika = sutun(QStringLiteral("dpx-saat-dakikalar"),
                                         dpxSaatDakikalari(adimDk, acilis.minute()), acilis.minute());
    dizi->addWidget(saat, 2, 0);
    dizi->addWidget(dakika, 2, 1);
    // The columns show what is typed (a minute off the step joins its column, in place of the
    // one typed before it) and a pick in them writes the field; the field is what is picked.
    auto yazilanDakika = std::make_shared<QListWidgetItem *>(nullptr);
    // The lambda is copied into the connection, so the item it added last is remembered through a
    // shared pointer that all copies see. The minute the picker opened with is not tracked: after
    // opening at 09:12, typing 09:13 adds 13, then 09:14 replaces 13 while 12 stays.
    auto sutunlariGoster = [saat, dakika, yazilanDakika](QTime t) {
        if (!saat || !dakika)
            return;
        // Without the blockers, moving a row would run sutundanYaz and rewrite the field during
        // typing: a "9" would turn into "09:00" at once.
        const QSignalBlocker s1(saat);
        const QSignalBlocker s2(dakika);
        // The hour column holds 0 to 23 in order, so the hour is also its row.
        saat->setCurrentRow(t.hour());
        if (*yazilanDakika && (*yazilanDakika)->data(Qt::UserRole).toInt() != t.minute()) {
            // takeItem() gives up ownership, hence the delete. The blockers must already stand,
            // since removing the current row makes another one current.
            delete dakika->takeItem(dakika->row(*yazilanDakika));
            *yazilanDakika = nullptr;
        }
        int yer = -1;
        for (int i = 0; i < dakika->count(); ++i)
            if (dakika->item(i)->data(Qt::UserRole).toInt() == t.minute())
                yer = i;
        if (yer < 0) {
            auto *oge = new QListWidgetItem(QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0')));
            oge->setData(Qt::UserRole, t.minute());
            oge->setTextAlignment(Qt::AlignCenter);
            // Its place among the minutes the column holds now.
            int satir = 0;
            // For 13 among 0, 5, 10, 15 … this stops at row 3, ahead of 15; a minute above all the
            // others goes to the end.
            while (satir < dakika->count() && dakika->item(satir)->data(Qt::UserRole).toInt() < t.minute())
                ++satir;
            dakika->insertItem(satir, oge);
            *yazilanDakika = oge;
            yer = satir;
        }
        dakika->setCurrentRow(yer);
        saat->scrollToItem(saat->currentItem(), QAbstractItemView::PositionAtCenter);
        dakika->scrollToItem(dakika->currentItem(), QAbstractItemView::PositionAtCenter);
    };
    // A minute half typed ("09:1") is not yet the time: the columns wait for its second digit.
    QObject::connect(girdiKutusu, &QLineEdit::textEdited, govde, [sutunlariGoster](const QString &m) {
        const QString k = m.trimmed();
        const qsizetype iki = k.indexOf(u':');
        // Only a single digit after the colon is held back here. "09:" goes on to dpxSaatOku,
        // which refuses it, so the columns stay where they are; "9" moves them to 09:00 straight
        // away.
        if (iki >= 0 && k.size() - iki - 1 == 1)
            return;
        if (const std::optional<QTime> t = dpxSaatOku(k))
            sutunlariGoster(*t);
    });
    // setText() does not emit textEdited, so writing the field from a column does not come back to
    // move the columns.
    auto sutundanYaz = [saat, dakika, girdi] {
        if (!saat || !dakika || !girdi || !saat->currentItem() || !dakika->currentItem())
            return;
        const QTime t(saat->currentItem()->data(Qt::UserRole).toInt(),
                      dakika->currentItem()->data(Qt::UserRole).toInt());
        girdi->setText(t.toString(QStringLiteral("HH:mm")));
    };
    // Connected only after both columns have their opening rows, so building them does not write
    // to the field.
    QObject::connect(saat, &QListWidget::currentRowChanged, govde, sutundanYaz);
    QObject::connect(dakika, &QListWidget::currentRowChanged, govde, sutundanYaz);
    // Reads the field afresh at each call; an empty QVariant means its text is not a time, which
    // the callers test with isValid() before closing.
    auto secilen = [girdi]() -> QVariant {
        if (!girdi)
            return {};
        const std::optional<QTime> t = dpxSaatOku(girdi->text());
        return t ? QVariant(*t) : QVariant();
    };
    DpxPencere::Ayar ayar;
    ayar.baslik = QStringLiteral("Saat seçin");
    ayar.govde = govde;
    ayar.enFazlaGenislik = 300;
    ayar.birincilEtiket = std::move(sec);
    ayar.vazgecEtiketi = std::move(vazgec);
    ayar.birincilEylem = [girdi, secilen] {
        // A time that does not read keeps the picker open, the field showing what was typed.
        if (girdi && secilen().isValid())
            dpxDiyalogKapat(girdi, secilen());
        else if (girdi)
            girdi->setFocus();
    };
    auto *pencere = new DpxPencere(std::move(ayar));
    pencere->setObjectName(QStringLiteral("dpx-saat-penceresi"));
    // Enter in the field, or a double click or Enter on a minute, picks the time shown.
    QObject::connect(girdiKutusu, &QLineEdit::returnPressed, pencere, [girdi, secilen] {
        if (girdi && secilen().isValid())
            dpxDiyalogKapat(girdi, secilen());
    });
    // The hour column has no such connection, as picking an hour still leaves the minute to
    // choose.
    QObject::connect(dakika, &QListWidget::itemActivated, pencere, [dakika, secilen] {
        if (dakika && secilen().isValid())
            dpxDiyalogKapat(dakika, secilen());
    });
    // Typing replaces the time shown: the field opens focused with its text selected.
    QTimer::singleShot(0, girdiKutusu, [girdi] {
        // The zero timer fires from the event loop, after the code below has already called
        // dpxDiyalogAc.
        if (girdi) {
            girdi->setFocus(Qt::PopupFocusReason);
            girdi->selectAll();
        }
    });
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere);
    if (!sonuc.isValid() || !sonuc.toTime().isValid())
        co_return std::nullopt;
    co_return sonuc.toTime();
}

} // namespace tarvix
