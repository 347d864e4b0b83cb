// The tax estimate's tab: the year stepper and CSV over the estimate notice, the profile pills,
// the tiles, the quarters' chart and the provisional periods' table.
#include "app/core/tr_bicim.h"
#include "app/core/tema.h"
#include "app/ekranlar/muhasebe/raporlar/grafikler/rapor_grafik.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_istemci.h"
#include "app/ekranlar/muhasebe/raporlar/rp_parcalar.h"
#include "app/ekranlar/muhasebe/raporlar/rp_sekmeler.h"
#include "app/ekranlar/muhasebe/raporlar/rp_veri.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

namespace tarvix {

namespace {

// Names a quarter for both the table and the chart, so the two stay in step: 2 gives "2. Dönem",
// while 0 or a negative number gives a dash.
QString ceyrekAdi(int q) {
    return q < 1 ? QStringLiteral("—") : QString::number(q) + QStringLiteral(". Dönem");
}

// Builds the periods' grid with its notes below. The cumulative flag decides the column set, and
// headers and rows must follow it alike: seven columns with it, six without.
QWidget *tablo(const RpVergi &v) {
    const bool kum = v.kumulatifVar();
    // A year without quarters returns here, so neither headers nor notes are drawn for it.
    if (v.ceyrekler.isEmpty())
        return new DpxBos({.metin = QStringLiteral("Bu yıl için veri yok.")});
    auto *w = new QWidget;
    // The minimum width keeps the columns readable. On a narrower page the rpYanKaydirma wrapper
    // below takes up the difference, and the extra column needs more room.
    w->setMinimumWidth(kum ? 820 : 700);
    auto *iz = new QGridLayout(w);
    iz->setContentsMargins(0, 0, 0, 0);
    iz->setHorizontalSpacing(10);
    iz->setVerticalSpacing(8);
    QStringList basliklar{"Dönem", "Gelir", "Gider", "Dönem Neti"};
    if (kum)
        basliklar << QStringLiteral("Kümülatif Matrah");
    basliklar << QStringLiteral("Tahmini Vergi") << QStringLiteral("Beyan");
    // Amount headers align right like their figures; the first and last are text columns and align
    // left. The last index is 6 with the cumulative column and 5 without it.
    for (int c = 0; c < basliklar.size(); ++c)
        iz->addWidget(rpYazi(basliklar.at(c), 10.8, QFont::Bold, Tema::Palet::gri500,
                             c == 0 || c == basliklar.size() - 1 ? Qt::AlignLeft : Qt::AlignRight),
                      0, c);
    // Row 0 holds the headers, so the quarters start at 1.
    int r = 1;
    for (const RpCeyrek &c : v.ceyrekler) {
        // The column index advances with each cell added, so leaving out the cumulative cell moves
        // the later ones left, just as the header list does.
        int s = 0;
        iz->addWidget(rpYazi(ceyrekAdi(c.q), 12, QFont::Bold, Tema::Palet::gri900), r, s++);
        iz->addWidget(rpYazi(crPara(c.gelir), 12, QFont::Normal, Tema::Palet::gri900, Qt::AlignRight), r,
                      s++);
        iz->addWidget(rpYazi(crPara(c.gider), 12, QFont::Normal, Tema::Palet::gri900, Qt::AlignRight), r,
                      s++);
        // The margin of 0.004 lies below half a kuruş, so a rounding remainder counts as zero:
        // 0.003 stays grey, 0.01 turns green and -0.01 red.
        iz->addWidget(rpYazi(crPara(c.net), 12, QFont::Normal,
                             c.net > 0.004    ? Tema::Palet::yesil700
                             : c.net < -0.004 ? Tema::Palet::kirmizi600
                                              : Tema::Palet::gri500,
                             Qt::AlignRight),
                      r, s++);
        if (kum)
            iz->addWidget(rpYazi(crPara(c.kumulatif), 12, QFont::Normal, Tema::Palet::gri900, Qt::AlignRight),
                          r, s++);
        // A quarter without a provisional return shows a grey dash instead of its estimate, so a
        // figure in this column is one that belongs to a return.
        iz->addWidget(rpYazi(c.beyanVar ? crPara(c.tahmini) : QStringLiteral("—"), 12,
                             c.beyanVar ? QFont::Bold : QFont::Normal,
                             c.beyanVar ? Tema::Palet::gri900 : Tema::Palet::gri400, Qt::AlignRight),
                      r, s++);
        // The choice follows beyanVar and not the quarter's number, in agreement with the dash in
        // the cell before it.
        DpxPill *pill =
            c.beyanVar ? new DpxPill(QStringLiteral("Geçici vergi"), QColor::fromRgba(Tema::Palet::yesil50),
                                     QColor::fromRgba(Tema::Palet::yesil700))
                       : new DpxPill(QStringLiteral("Yıllık beyanname"), QColor::fromRgba(Tema::Palet::mor50),
                                     QColor::fromRgba(Tema::Palet::mor700));
        if (!c.beyanVar)
            pill->setToolTip(
                QStringLiteral("4. dönem için geçici vergi beyannamesi verilmez; yıllık beyanname ile kesin "
                               "hesap yapılır."));
        iz->addWidget(pill, r, s++, Qt::AlignLeft);
        ++r;
    }
    auto *dis = new QWidget;
    auto *d = dpxDikeyDuzen(dis);
    d->addWidget(rpYanKaydirma(w));
    QStringList notlar;
    for (const QString &n : v.notlar)
        notlar << QStringLiteral("• ") + n;
    // The general explanation stands in only when the data brings no notes of its own, and its
    // wording must match the calculation the flag names.
    if (notlar.isEmpty())
        notlar << (kum ? QStringLiteral("Geçici vergi kümülatif matrah üzerinden hesaplanır; önceki "
                                        "dönemlerde hesaplanan vergi "
                                        "mahsup edilir.")
                       : QStringLiteral("Her çeyrek kendi gelir-giderinden hesaplanır; kümülatif hesap ve "
                                        "geçmiş yıl zararı "
                                        "mahsubu sonraki sürümde."));
    for (const QString &n : std::as_const(notlar)) {
        QLabel *l = rpYazi(n, 11, QFont::Normal, Tema::Palet::gri500);
        l->setWordWrap(true);
        d->addWidget(l);
    }
    return dis;
}

// Body builder handed to rpVeri, which runs it again on each change while there is a value to
// show. The widgets take what they need during the call, so nothing here may keep a reference to
// v.
QWidget *govde(const RpVergi &v) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 12);
    d->addWidget(new RpBant(
        {.metin = QStringLiteral("Bu sayfa TAHMİNİDİR: yalnız fatura verisi kullanılır; masraflar, "
                                 "personel/SGK giderleri, amortisman ve stok değişimi eksik olabilir. Kesin "
                                 "hesap için mali müşavirinize danışın.")}));
    // The profile's warning gets its own band above the general list, and no band at all when it
    // is empty.
    if (!v.profil.uyari.isEmpty())
        d->addWidget(new RpBant({.ton = QStringLiteral("uyari"), .metin = v.profil.uyari}));
    d->addWidget(rpUyariListesi(v.uyarilar));
    auto *pills = new QHBoxLayout;
    pills->setSpacing(8);
    pills->addWidget(new DpxPill(
        v.profil.etiket.isEmpty() ? QStringLiteral("Mükellef profili bilinmiyor") : v.profil.etiket,
        QColor::fromRgba(Tema::Palet::mor50), QColor::fromRgba(Tema::Palet::mor700), Ikon{0xf2c2}));
    // The rate text serves twice, in the pill here and in the estimate tile's formula below. When
    // it is empty both leave it out, so no label ends without a number.
    const QString oran = v.profil.oranMetni();
    if (!oran.isEmpty())
        pills->addWidget(new DpxPill(QStringLiteral("Vergi oranı ") + oran,
                                     QColor::fromRgba(Tema::Palet::mavi50),
                                     QColor::fromRgba(Tema::Palet::mavi700)));
    pills->addStretch(1);
    d->addLayout(pills);
    const QString yil = QString::number(v.yil);
    // The base's subline names the loss offset once it exceeds 0.004, otherwise the plain formula:
    // income 100 less expense 130 is shown as a base floored at 0. The estimate gets its amber
    // colour only when there is tax to show.
    d->addWidget(new RpIzgara(
        {rpKpi(Ikon{0xf062}, DpxRenk::yesil, QStringLiteral("Gelir (KDV hariç)"), crPara(v.gelir),
               yil + QStringLiteral(" satış faturaları")),
         rpKpi(Ikon{0xf063}, DpxRenk::kirmizi, QStringLiteral("Gider (KDV hariç)"), crPara(v.gider),
               yil + QStringLiteral(" alış faturaları")),
         rpKpi(Ikon{0xf24e}, DpxRenk::mor, QStringLiteral("Vergi Matrahı"), crPara(v.matrah),
               v.zararMahsubu > 0.004 ? QStringLiteral("Zarar mahsubu: ") + crPara(v.zararMahsubu)
                                      : QStringLiteral("Gelir − gider (en az 0)")),
         rpKpi(Ikon{0xf1ec}, DpxRenk::amber, QStringLiteral("Tahmini Vergi"), crPara(v.tahmini),
               oran.isEmpty() ? QString() : QStringLiteral("Matrah × ") + oran, {},
               v.tahmini > 0.004 ? std::optional<QColor>(QColor::fromRgba(Tema::Palet::amber600))
                                 : std::nullopt)},
        210, 6));
    const bool kum = v.kumulatifVar();
    QStringList etiketler;
    QList<double> net, tahmini, kumulatif;
    // Each list gains one entry per quarter, so an index means the same quarter in the labels,
    // both columns and the line. Skipping a value in one list would shift it against the rest.
    for (const RpCeyrek &c : v.ceyrekler) {
        etiketler << ceyrekAdi(c.q);
        net << c.net;
        tahmini << c.tahmini;
        kumulatif << c.kumulatif;
    }
    QList<RpSeri> cizgiler;
    // The cumulative values are collected in either case but drawn only when the calculation is
    // cumulative; otherwise the chart has no line.
    if (kum)
        cizgiler.append(
            {QStringLiteral("Kümülatif matrah"), QColor::fromRgba(Tema::Palet::zumrut500), kumulatif});
    d->addWidget(
        rpKart(Ikon{0xf080}, QStringLiteral("Çeyrekler"),
               kum ? QStringLiteral("(dönem neti ve kümülatif matrah)")
                   : QStringLiteral("(her çeyrek kendi içinde)"),
               new RaporSutunGrafik(
                   {.etiketler = etiketler,
                    .sutunlar = {{QStringLiteral("Dönem neti"), QColor::fromRgba(Tema::Palet::civit500), net},
                                 {QStringLiteral("Tahmini vergi"), QColor::fromRgba(Tema::Palet::amber500),
                                  tahmini}},
                    .cizgiler = cizgiler,
                    .yukseklik = 200})));
    d->addWidget(rpKart(Ikon{0xf073}, QStringLiteral("Geçici Vergi Dönemleri"),
                        kum ? QStringLiteral("(kümülatif)") : QStringLiteral("(bağımsız çeyrekler)"),
                        tablo(v)));
    return w;
}

// The tab's own state: the year, stepped without touching the route.
class VergiSekmesi : public QWidget {
public:
    // The layout must exist before kur, which empties and refills it. The session is kept by
    // reference and has to outlive the tab.
    VergiSekmesi(Kapsayici &oturum, int yil) : oturum_(oturum), yil_(yil) {
        setObjectName(QStringLiteral("rpVergiSekmesi"));
        dizi_ = dpxDikeyDuzen(this, 12);
        kur();
    }

private:
    // Rebuilds the whole tab for yil_. It serves the first build and each year step, so whatever
    // depends on the year belongs here and not in the constructor.
    void kur() {
        // takeAt releases only the layout item, so its widget is dealt with separately. Hiding
        // takes the old row off the screen at once; deletion waits for the event loop because a
        // step arrives from a button inside the very row being removed. The stretch has no widget,
        // hence the check.
        while (QLayoutItem *o = dizi_->takeAt(0)) {
            if (o->widget()) {
                o->widget()->hide();
                o->widget()->deleteLater();
            }
            delete o;
        }
        // The step callbacks live in the stepper, so they reach the tab through a guarded pointer
        // and do nothing once it is gone.
        QPointer<VergiSekmesi> ben = this;
        const auto git = [ben](int yil) {
            if (ben) {
                ben->yil_ = yil;
                ben->kur();
            }
        };
        // Each callback carries its own copy of the year shown. Stepping back is allowed while the
        // year is above 2000, so 2001 leads to 2000 and there the button stops; forward stops at
        // rpEnCokYil().
        QWidget *adim = rpAdimlayici(
            QString::number(yil_), [git, y = yil_] { git(y - 1); }, [git, y = yil_] { git(y + 1); },
            yil_ > 2000, yil_ < rpEnCokYil(), QStringLiteral("Önceki yıl"), QStringLiteral("Sonraki yıl"),
            90);
        // The year is copied when the button is made. That holds because kur makes a new button
        // for each year, so the export matches the year on screen.
        auto *csv = new RpCsvDugmesi(oturum_, QStringLiteral("vergi"), [y = yil_] {
            return Json{{"yil", y}};
        });
        // Until the year's data arrives its permissions are unknown, so the button starts from the
        // session's right and an empty permission set. The load callback below decides again with
        // the permissions in the answer.
        const bool hak = rpYetki(oturum_).raporAktar;
        csv->setVisible(rpAktarimIzni(hak, RpIzinler::bos()));
        dizi_->addWidget(rpAracCubugu({adim}, {csv}));
        // The button and the frame are separate widgets, so the frame's callback must check that
        // the button still exists.
        QPointer<RpCsvDugmesi> csvP = csv;
        Kapsayici *k = &oturum_;
        // A value already held for this year runs the load callback and builds the body inside
        // this call, which is why the button has to be ready first. The retry reloads through the
        // session pointer and needs nothing from the tab.
        dizi_->addWidget(rpVeri<int, RpVergi>(rpVergiProvider(oturum_), yil_,
                                              {.webYolu = QStringLiteral("/raporlar/vergi"),
                                               .tekrarDene =
                                                   [k] {
                                                       rpTazele(*k);
                                                   }},
                                              govde, [csvP, hak](const RpVergi &v) {
                                                  if (csvP)
                                                      csvP->setVisible(rpAktarimIzni(hak, v.izinler));
                                              }));
        // Spare height goes to the end, so a short state card stays at the top under the toolbar.
        dizi_->addStretch(1);
    }

    Kapsayici &oturum_;
    int yil_;
    QVBoxLayout *dizi_;
};

} // namespace

// The given year is only the starting point; later steps stay inside the widget. It is created
// without a parent, so the caller must place it in a layout or own it.
QWidget *rpVergiSekmesi(Kapsayici &oturum, int yil) {
    return new VergiSekmesi(oturum, yil);
}

} // namespace tarvix
