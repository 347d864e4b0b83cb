// The finance tab: the period's income and expense invoice totals, the monthly chart, the largest
// incoming invoices (a click opens the invoice) and the foreign-currency invoices kept out.
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/muhasebe/raporlar/grafikler/rapor_grafik.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_istemci.h"
#include "app/ekranlar/muhasebe/raporlar/rp_parcalar.h"
#include "app/ekranlar/muhasebe/raporlar/rp_sekmeler.h"
#include "app/ekranlar/muhasebe/raporlar/rp_veri.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"

#include <QLabel>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr QRgb kFnYesil = Tema::Palet::zumrut500, kFnKirmizi = Tema::Palet::kirmizi500,
               kFnGri = Tema::Palet::gri500;

// Plain text format shows characters such as "<" as they stand instead of reading them as markup.
// name() gives #rrggbb, so the colour's alpha is dropped. The label has no parent yet; the layout
// or card that takes it in must give it one.
QLabel *fnYazi(const QString &metin, qreal boyut, QRgb renk) {
    auto *l = new QLabel(metin);
    l->setTextFormat(Qt::PlainText);
    l->setFont(dpxYazi(boyut, QFont::Normal));
    l->setStyleSheet(QStringLiteral("color:%1;").arg(QColor::fromRgba(renk).name()));
    return l;
}

// Builds one side of the income and expense pair. The three amounts are shown as received: the
// gross total is not added up from the net amount and VAT here. Only the total row takes the
// side's colour, and the invoice count goes to the card as a separate label.
QWidget *_FaturaOzeti(const QString &baslik, const QString &alt, Ikon ikon, QRgb renk,
                      const RpFaturaToplami &t) {
    auto *g = new QWidget;
    auto *d = dpxDikeyDuzen(g, -1, {16, 4, 16, 12});
    d->addWidget(rpHesapSatiri(QStringLiteral("Matrah (KDV hariç)"), crPara(t.matrah)));
    d->addWidget(rpHesapSatiri(QStringLiteral("KDV"), crPara(t.kdv)));
    d->addWidget(rpHesapSatiri(QStringLiteral("Toplam (KDV dahil)"), crPara(t.brut), QColor::fromRgba(renk),
                               {}, true, true));
    return rpKart(ikon, baslik + u' ' + alt, {}, g,
                  fnYazi(rpAdet(t.adet) + QStringLiteral(" fatura"), 11, kFnGri));
}

QStringList fnEtiketler(const QList<RpAylik> &aylik) {
    QStringList kodlar;
    for (const RpAylik &a : aylik)
        kodlar << a.kod;
    // All codes are gathered before the first label is made, because the choice between the short
    // month and the longer ayEtiketi form holds for the whole chart, not month by month.
    const bool cok = rpCokYilli(kodlar);
    QStringList l;
    for (const RpAylik &a : aylik) {
        const int no = rpAyNo(a.kod);
        // A code with no month number is shown as it stands rather than skipped. This keeps one
        // label per month, so the labels stay aligned with the chart's values.
        l << (no == 0 ? a.kod : cok ? ayEtiketi(a.kod) : rpKisaAy(no));
    }
    return l;
}

// The rows follow the list as it comes: it is neither sorted nor cut here, and the ten in the
// title is fixed text. An empty list gives a message instead of a table with no rows.
QWidget *fnBuyukFaturalar(Kapsayici &oturum, const QList<RpBuyukFatura> &l) {
    QWidget *govde;
    if (l.isEmpty()) {
        govde = new DpxBos(DpxBos::Ayar{.metin = QStringLiteral("Bu dönemde gelen fatura yok.")});
    } else {
        auto *t = new DpxTablo({DpxSutun::esnek(QStringLiteral("Fatura No"), 30),
                                DpxSutun::esnek(QStringLiteral("Gönderen"), 32),
                                DpxSutun::esnek(QStringLiteral("Tarih"), 15),
                                DpxSutun::esnek(QStringLiteral("Tutar"), 22, true)},
                               520);
        t->setObjectName(QStringLiteral("fnBuyukFaturalar"));
        // The click handlers keep this pointer after the function has returned, so the Kapsayici
        // must outlive the table.
        Kapsayici *k = &oturum;
        QList<DpxSatir> satirlar;
        for (const RpBuyukFatura &f : l) {
            const QString no = f.faturaNo.isEmpty() ? QStringLiteral("—") : f.faturaNo;
            DpxSatir r;
            // Only an invoice with an id of 1 or more becomes a link; id 42 opens
            // "/faturalar/detay?id=42". Others show the same number as plain text. The id is
            // captured by value because f is gone by the time of a click.
            r << (f.id >= 1 ? DpxHucre::parca(DpxParca::ad(
                                  no,
                                  [k, id = f.id] {
                                      tklBaglantiAc(*k, QStringLiteral("/faturalar/detay?id=") +
                                                            QString::number(id));
                                  },
                                  600))
                            : DpxHucre::metin(no, {.agirlik = 600}));
            r << DpxHucre(f.unvan.isEmpty() ? QStringLiteral("—") : f.unvan);
            r << DpxHucre::metin(crTarih(f.tarih), {.boyut = 11, .renk = QColor::fromRgba(kFnGri)});
            // The amount is formatted in the invoice's own currency, not assumed to be TRY.
            r << DpxHucre::metin(crPara(f.tutar, f.paraBirimi), {.agirlik = 700});
            satirlar.append(r);
        }
        t->satirlariAyarla(satirlar);
        govde = t;
    }
    return rpKart(Ikon{0xf56d}, QStringLiteral("En Büyük 10 Gelen Fatura"), {}, govde);
}

QWidget *fnDoviz(const QList<RpDoviz> &l) {
    QList<DpxSatir> satirlar;
    for (const RpDoviz &x : l) {
        // Entries in the home currency are dropped here, which is why the test for an empty card
        // below looks at the built rows and not at l: a list holding only such entries must show
        // the message too.
        if (!x.yabanci())
            continue;
        // A direction other than the two known codes shows a dash, so the row and its amount are
        // not lost.
        const QString yon = x.yon == u"gelir"   ? QStringLiteral("Gelir")
                            : x.yon == u"gider" ? QStringLiteral("Gider")
                                                : QStringLiteral("—");
        satirlar.append({DpxHucre::metin(x.paraBirimi, {.agirlik = 700}),
                         DpxHucre::metin(yon, {.boyut = 11, .renk = QColor::fromRgba(kFnGri)}),
                         DpxHucre(rpAdet(x.adet)), DpxHucre(crPara(x.tutar, x.paraBirimi))});
    }
    QWidget *govde;
    if (satirlar.isEmpty()) {
        govde = new DpxBos(DpxBos::Ayar{.metin = QStringLiteral("Döviz fatura yok — tüm tutarlar TRY.")});
    } else {
        // The table needs a wrapper here because the note goes under it in the same card; in the
        // empty case the message is the whole body.
        govde = new QWidget;
        auto *d = dpxDikeyDuzen(govde, -1, {0, 0, 0, 10});
        auto *t = new DpxTablo({DpxSutun::esnek(QStringLiteral("Para Birimi"), 26),
                                DpxSutun::esnek(QStringLiteral("Yön"), 20),
                                DpxSutun::esnek(QStringLiteral("Adet"), 16, true),
                                DpxSutun::esnek(QStringLiteral("Tutar"), 38, true)});
        t->satirlariAyarla(satirlar);
        d->addWidget(t);
        QLabel *not_ =
            fnYazi(QStringLiteral("Raporlar yalnız TRY faturaları toplar; döviz faturalar kur çevrimi "
                                  "yapılmadan ayrıca listelenir."),
                   11, kFnGri);
        // Without wrapping, the long sentence would force its full width on the card.
        not_->setWordWrap(true);
        not_->setContentsMargins(16, 0, 16, 0);
        d->addWidget(not_);
    }
    return rpKart(Ikon{0xf155}, QStringLiteral("Döviz Faturalar"), QStringLiteral("(toplamlara girmez)"),
                  govde);
}

// Builds the whole body anew from one report and keeps no state of its own. It runs for each
// result rpVeri hands over, so whatever must survive a reload belongs in rpFinansSekmesi or its
// caller.
QWidget *_RpFinansGovde(Kapsayici &oturum, const RpFinans &f) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("rpFinansGovde"));
    auto *d = dpxDikeyDuzen(w, 12);
    d->addWidget(rpRaporNotlari(&f.donem, &f.kapsamDisi));
    d->addWidget(rpUyariListesi(f.uyarilar));
    d->addWidget(new RpIkiPanel(_FaturaOzeti(QStringLiteral("Gelir Faturaları"), QStringLiteral("(giden)"),
                                             Ikon{0xf062}, kFnYesil, f.gelirGider.gelir),
                                _FaturaOzeti(QStringLiteral("Gider Faturaları"), QStringLiteral("(gelen)"),
                                             Ikon{0xf063}, kFnKirmizi, f.gelirGider.gider),
                                1, 1, 760));
    // The three series and fnEtiketler walk the same f.aylik in the same order, so index i means
    // the same month in each of them. Filtering or sorting one alone would put values under the
    // wrong month. Net is the report's own figure, not income minus expense worked out here.
    QList<double> gelir, gider, net;
    for (const RpAylik &a : f.aylik) {
        gelir << a.gelirMatrah;
        gider << a.giderMatrah;
        net << a.netMatrah;
    }
    d->addWidget(
        rpKart(Ikon{0xf080}, QStringLiteral("Aylık Gelir – Gider"),
               QStringLiteral("(fatura tarihine göre, KDV hariç)"),
               new RaporSutunGrafik(
                   {.etiketler = fnEtiketler(f.aylik),
                    .sutunlar = {{QStringLiteral("Gelir"), QColor::fromRgba(kFnYesil), gelir},
                                 {QStringLiteral("Gider"), QColor::fromRgba(kFnKirmizi), gider}},
                    .cizgiler = {{QStringLiteral("Net"), QColor::fromRgba(Tema::Palet::civit500), net}},
                    .yukseklik = 220,
                    .secili = std::nullopt,
                    .secilince = {}})));
    d->addWidget(new RpIkiPanel(fnBuyukFaturalar(oturum, f.enBuyukFaturalar), fnDoviz(f.doviz), 3, 2, 900));
    return w;
}

} // namespace

// Lays out the toolbar first and then the area that rpVeri fills with the report. The tab is made
// for one period and does not change it itself: a new choice goes out through degisince, and
// RaporlarEkrani answers by storing it and building the tab again.
QWidget *rpFinansSekmesi(Kapsayici &oturum, RpDonemSecimi secim,
                         std::function<void(const RpDonemSecimi &)> degisince) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("rpFinansSekmesi"));
    auto *d = dpxDikeyDuzen(w, 12);
    // The period is captured by value, so the export covers the same period as the report on
    // screen.
    auto *csv = new RpCsvDugmesi(oturum, QStringLiteral("finans"), [secim] { return secim.sorgu(); });
    const bool hak = rpYetki(oturum).raporAktar;
    // Before a report has arrived there are no report permissions to ask, so the button starts
    // from the user's right and an empty RpIzinler. The second callback below decides again with
    // the permissions the report brings.
    csv->setVisible(rpAktarimIzni(hak, RpIzinler::bos()));
    d->addWidget(rpAracCubugu({new RpDonemCubugu(secim, std::move(degisince))}, {csv}));
    QUrlQuery q;
    // The web path carries the same two days as the period the report is requested for, so both
    // show the same range.
    q.addQueryItem(QStringLiteral("baslangic"), rpGun(secim.baslangic));
    q.addQueryItem(QStringLiteral("bitis"), rpGun(secim.bitis));
    // The report can arrive after the tab has been replaced and the button deleted; the guarded
    // pointer is then null and the callback does nothing.
    QPointer<RpCsvDugmesi> csvP = csv;
    Kapsayici *k = &oturum;
    // The first callback turns a report into the body, the second only updates the button. hak is
    // the right as it stood when the tab was built; a change reaches it when the screen rebuilds
    // the tab.
    d->addWidget(rpVeri<RpDonemSecimi, RpFinans>(
        rpFinansProvider(oturum), secim,
        {.webYolu = QStringLiteral("/raporlar/finans?") + q.toString(QUrl::FullyEncoded),
         .tekrarDene =
             [k] {
                 rpTazele(*k);
             }},
        [k](const RpFinans &f) { return _RpFinansGovde(*k, f); },
        [csvP, hak](const RpFinans &f) {
            if (csvP)
                csvP->setVisible(rpAktarimIzni(hak, f.izinler));
        }));
    // Takes up the spare height, so a short report stays at the top instead of being stretched.
    d->addStretch(1);
    return w;
}

} // namespace tarvix
