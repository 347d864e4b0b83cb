/*
 * Builds a form of two date fields, shows it in a dialog and suspends until the dialog closes. The
 * buttons answer through the dialog's result: applying closes it with a list of two dates,
 * cancelling closes it without one, and the coroutine turns that into a range or nullopt. Both
 * fields are confined to the given bounds, and the end's lower limit follows the start.
 */
#include "app/core/tema.h"
#include "app/ekranlar/kasa/istatistik/kasa_istatistik_gorunumu.h"
#include "app/ekranlar/kasa/ks_pencere.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_yazi.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>

namespace tarvix {

namespace {

QDateEdit *tarihAlani(const QString &ad, QDate deger, QDate enErken, QDate enGec, QWidget *ust) {
    auto *a = new QDateEdit(ust);
    a->setObjectName(ad);
    a->setCalendarPopup(true);
    a->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    a->setDateRange(enErken, enGec);
    // std::clamp needs enErken <= enGec; a preselected day outside the bounds opens on the nearer
    // bound.
    a->setDate(std::clamp(deger, enErken, enGec));
    a->setFixedHeight(36);
    a->setFont(dpxYazi(14));
    a->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    return a;
}

} // namespace

QCoro::Task<std::optional<KasaIstatistikGorunumu::Aralik>>
ksTarihAraligiSor(QWidget *baglam, KasaIstatistikGorunumu::Aralik secili, QDate enErken, QDate enGec) {
    auto *govde = new QWidget;
    auto *f = new QFormLayout(govde);
    f->setContentsMargins(20, 16, 20, 16);
    f->setSpacing(10);
    auto *bas = tarihAlani(QStringLiteral("ks-ist-aralik-bas"), secili.first, enErken, enGec, govde);
    auto *bit = tarihAlani(QStringLiteral("ks-ist-aralik-bit"), secili.second, enErken, enGec, govde);
    // The end never lies before the start.
    bit->setMinimumDate(bas->date());
    // QDateEdit raises its date to a new minimum, so moving the start to the 12th while the end
    // stands at the 10th moves the end to the 12th too.
    QObject::connect(bas, &QDateEdit::dateChanged, bit, [bit](QDate d) { bit->setMinimumDate(d); });
    f->addRow(QStringLiteral("Başlangıç"), bas);
    f->addRow(QStringLiteral("Bitiş"), bit);

    auto *vazgec = new DpxDugme(DpxDugmeAyari{.etiket = QStringLiteral("Vazgeç"), .eylem = [govde] {
                                                  dpxDiyalogKapat(govde);
                                              }});
    auto *uygula = new DpxDugme(
        DpxDugmeAyari{.etiket = QStringLiteral("Uygula"), .birincil = true, .eylem = [govde, bas, bit] {
                          dpxDiyalogKapat(govde, QVariantList{bas->date(), bit->date()});
                      }});
    uygula->setObjectName(QStringLiteral("ks-ist-aralik-uygula"));
    KsPencere::Ayar ayar;
    ayar.baslik = QStringLiteral("Tarih aralığı");
    ayar.simge = Ikon{0xF073};
    ayar.govde = govde;
    ayar.genislik = 380;
    ayar.eylemler = {vazgec, uygula};
    auto *pencere = new KsPencere(std::move(ayar));
    DpxDiyalogAyari diyalogAyari;
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere, std::move(diyalogAyari));
    const QVariantList gunler = sonuc.toList();
    // Any result but the two-date list counts as cancelled, including an invalid QVariant, whose
    // toList is empty.
    if (gunler.size() != 2)
        co_return std::nullopt;
    co_return KasaIstatistikGorunumu::Aralik{gunler.at(0).toDate(), gunler.at(1).toDate()};
}

} // namespace tarvix
