// The general report's tab: the period bar and CSV over invoiced income beside the marketplace
// order turnover (never added), the expense, the net result and the monthly chart.
#include "app/core/tr_bicim.h"
#include "app/core/tema.h"
#include "app/ekranlar/muhasebe/raporlar/grafikler/rapor_grafik.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_istemci.h"
#include "app/ekranlar/muhasebe/raporlar/rp_parcalar.h"
#include "app/ekranlar/muhasebe/raporlar/rp_sekmeler.h"
#include "app/ekranlar/muhasebe/raporlar/rp_veri.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <memory>

namespace tarvix {

namespace {

// Indexed by month number minus one, so month 3 reads index 2, "Mar". at() needs a valid index, so
// a month number of 0 has to be handled before the subtraction.
const QStringList kAylar{"Oca", "Şub", "Mar", "Nis", "May", "Haz", "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"};

// The texts arrive already formatted, so olcuKarti does no arithmetic on the main figure. The
// designated initializers in govde must follow this field order, because C++ rejects them in any
// other.
struct OlcuKarti {
    QString baslik, kapsam, deger, dipnot, aciklama;
    Ikon ikon;
    QRgb ton;
    QList<RpKanalCiro> kanallar;
};

QWidget *olcuKarti(const OlcuKarti &o) {
    auto *g = new QWidget;
    auto *d = dpxDikeyDuzen(g, 6, {16, 14, 16, 14});
    auto *ust = new QHBoxLayout;
    auto *kare = new QWidget;
    kare->setFixedSize(34, 34);
    // lighter(185) multiplies the HSV value by 1.85, and where that passes the maximum Qt lowers
    // the saturation instead. A strong tone thus becomes a pale tint of itself behind the icon,
    // which keeps the full tone.
    kare->setStyleSheet(
        QStringLiteral("background:%1;border-radius:9px;").arg(QColor::fromRgba(o.ton).lighter(185).name()));
    auto *kd = dpxYatayDuzen(kare);
    kd->addWidget(new IkonEtiketi(o.ikon, 15, QColor::fromRgba(o.ton)), 0, Qt::AlignCenter);
    ust->addWidget(kare);
    auto *bas = new QVBoxLayout;
    bas->setSpacing(0);
    bas->addWidget(rpYazi(o.baslik, 13, QFont::Bold, Tema::Palet::gri900));
    bas->addWidget(rpYazi(o.kapsam, 10.8, QFont::Normal, Tema::Palet::gri400));
    ust->addLayout(bas, 1);
    auto *bilgi = new IkonEtiketi(Ikon{0xf05a}, 13, QColor::fromRgba(Tema::Palet::gri400));
    bilgi->setToolTip(o.aciklama);
    ust->addWidget(bilgi, 0, Qt::AlignTop);
    d->addLayout(ust);
    QLabel *deger = rpYazi(o.deger, 24, QFont::ExtraBold, Tema::Palet::gri900);
    deger->setObjectName(QStringLiteral("rpOlcuDegeri"));
    d->addWidget(deger);
    d->addWidget(rpYazi(o.dipnot, 11, QFont::Normal, Tema::Palet::gri500));
    // An empty list, as the invoiced income card passes, leaves the pill row out altogether.
    if (!o.kanallar.isEmpty()) {
        auto *kap = new QWidget;
        auto *sarma = new SarmaliDuzen(6, 6, false, kap);
        for (const RpKanalCiro &k : o.kanallar) {
            // Channels that are not set up or are switched off get no pill, so they are not
            // mistaken for channels that sold nothing.
            if (k.durum == u"yapilandirilmamis" || k.durum == u"kapali")
                continue;
            // A failed channel shows a warning sign and no amount. Its tooltip says the total may
            // be short, because printing a figure here would hide that the data did not arrive.
            const bool hata = k.durum == u"hata";
            auto *pill =
                hata ? new DpxPill(k.ad + QStringLiteral(" ⚠"), QColor::fromRgba(Tema::Palet::kirmizi50),
                                   QColor::fromRgba(Tema::Palet::kirmizi600))
                     : new DpxPill(k.ad + u' ' + rpKisaSayi(k.ciro) + QStringLiteral(" ₺"),
                                   QColor::fromRgba(Tema::Palet::gri100),
                                   QColor::fromRgba(Tema::Palet::gri500));
            pill->setToolTip(hata ? k.ad + QStringLiteral(": veri alınamadı — toplam eksik olabilir")
                                  : k.ad + QStringLiteral(": ") + crPara(k.ciro) + QStringLiteral(" · ") +
                                        rpAdet(k.adet) + QStringLiteral(" sipariş"));
            sarma->addWidget(pill);
        }
        d->addWidget(kap);
    }
    // Takes up spare height, so the content stays at the top when the neighbouring card is taller.
    d->addStretch(1);
    return new DpxKart(g);
}

// The picker and the chart share two heap objects: olcu holds the chosen basis and kur rebuilds
// the chart from it. kur runs once before the return for the first drawing and again after each
// choice in the picker.
QWidget *aylikKart(const QList<RpAylik> &aylik) {
    // Shared because the lambdas outlive this function. The starting text must equal the picker's
    // starting value below, otherwise the first chart and the marked option would disagree.
    auto olcu = std::make_shared<QString>(QStringLiteral("matrah"));
    auto *govde = new QWidget;
    dpxDikeyDuzen(govde);
    QStringList kodlar;
    for (const RpAylik &a : aylik)
        kodlar << a.kod;
    // Decided over all month codes before any label is made, so that either every readable month
    // carries its year or none does.
    const bool cokYil = rpCokYilli(kodlar);
    QStringList etiketler;
    for (const RpAylik &a : aylik) {
        const int no = rpAyNo(a.kod);
        // A code without a readable month is shown as it stands. Over several years, month 3 of a
        // code starting with 2025 gives left(4) "2025", then right(2) "25", so the label is "Mar
        // 25" and differs from the March of another year.
        etiketler << (no == 0  ? a.kod
                      : cokYil ? kAylar.at(no - 1) + u' ' + a.kod.left(4).right(2)
                               : kAylar.at(no - 1));
    }
    // A QPointer turns null when its widget is destroyed, so the rebuild function can tell that
    // the body is gone.
    QPointer<QWidget> kap = govde;
    // Created empty and filled below, so that the picker's lambda can hold the same function. The
    // function must not capture kur itself, or the shared pointer would keep itself alive in a
    // cycle.
    auto kur = std::make_shared<std::function<void()>>();
    QLabel *alt = rpYazi(QStringLiteral("(KDV hariç)"), 11, QFont::Normal, Tema::Palet::gri400);
    QPointer<QLabel> altP = alt;
    *kur = [kap, altP, olcu, aylik, etiketler] {
        if (!kap)
            return;
        const bool brut = *olcu == u"brut";
        if (altP)
            altP->setText(brut ? QStringLiteral("(KDV dahil)") : QStringLiteral("(KDV hariç)"));
        // The three series are filled in one pass over aylik, the same order as etiketler, so that
        // position i means the same month in all of them.
        QList<double> gelir, gider, fark;
        for (const RpAylik &a : aylik) {
            gelir << (brut ? a.gelirBrut : a.gelirMatrah);
            gider << (brut ? a.giderBrut : a.giderMatrah);
            // The net basis uses the difference as the report gives it, while the gross one is
            // worked out here: 1200 income and 900 expense give 300.
            fark << (brut ? a.gelirBrut - a.giderBrut : a.netMatrah);
        }
        // The cast is unchecked and holds only while the body's layout is a QVBoxLayout.
        auto *dizi = static_cast<QVBoxLayout *>(kap->layout());
        // takeAt hands over the layout item but not its widget, so both are released separately.
        // deleteLater puts off the old chart's destruction until control is back in the event
        // loop.
        while (QLayoutItem *o = dizi->takeAt(0)) {
            if (o->widget())
                o->widget()->deleteLater();
            delete o;
        }
        dizi->addWidget(new RaporSutunGrafik(
            {.etiketler = etiketler,
             .sutunlar = {{QStringLiteral("Gelir"), QColor::fromRgba(Tema::Palet::zumrut500), gelir},
                          {QStringLiteral("Gider"), QColor::fromRgba(Tema::Palet::kirmizi500), gider}},
             .cizgiler = {{QStringLiteral("Fark"), QColor::fromRgba(Tema::Palet::civit500), fark}},
             .yukseklik = 220}));
    };
    auto *secim = new DpxMiniSecim<QString>(QStringLiteral("matrah"),
                                            {{QStringLiteral("matrah"), QStringLiteral("KDV hariç")},
                                             {QStringLiteral("brut"), QStringLiteral("KDV dahil")}},
                                            [olcu, kur](const QString &d) {
                                                *olcu = d;
                                                (*kur)();
                                            });
    auto *sag = new QWidget;
    auto *sd = dpxYatayDuzen(sag);
    sd->addWidget(alt);
    sd->addWidget(secim);
    (*kur)();
    return rpKart(Ikon{0xf080}, QStringLiteral("Aylık Gelir / Gider"), {}, govde, sag);
}

// Turns one loaded report into the tab's body. It is the builder that rpGenelSekmesi passes to
// rpVeri, and it reads everything from g.
QWidget *govde(const RpGenel &g) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 12);
    d->addWidget(rpRaporNotlari(&g.donem, &g.kapsamDisi));
    // A copy, since g is const and the order turnover's own messages are appended, so both sources
    // end up in one list.
    QList<RpUyari> uyarilar = g.uyarilar;
    for (const QString &m : g.siparisCiro.uyarilar)
        uyarilar.append({.kod = {}, .metin = m, .tur = QStringLiteral("uyari")});
    d->addWidget(rpUyariListesi(uyarilar));
    const RpFaturaToplami &gelir = g.ozet.gelir;
    const RpSiparisCiro &s = g.siparisCiro;
    OlcuKarti faturali{
        .baslik = QStringLiteral("Faturalı Gelir (KDV hariç)"),
        .kapsam = QStringLiteral("Muhasebe ölçüsü · giden e-fatura / e-arşiv matrahı"),
        .deger = crPara(gelir.matrah),
        .dipnot = QStringLiteral("KDV dahil ") + crPara(gelir.brut) + QStringLiteral(" · ") +
                  rpAdet(gelir.adet) + QStringLiteral(" fatura"),
        .aciklama = QStringLiteral(
            "Dönemde kesilen satış faturalarının KDV hariç toplamı. İptal (305), reddedilen ticari "
            "fatura, taslak ve kuyruktaki faturalar dahil değildir."),
        .ikon = Ikon{0xf571},
        .ton = Tema::Palet::zumrut500,
        .kanallar = {}};
    // When the server does not supply this measure, the card shows a dash and says so, because a
    // zero would read as no orders.
    OlcuKarti siparis{
        .baslik = QStringLiteral("Pazaryeri Sipariş Cirosu"),
        .kapsam = QStringLiteral("Operasyon ölçüsü · KDV dahil, iptal/iade hariç, tüm kanallar"),
        .deger = s.mevcut ? crPara(s.ciro) : QStringLiteral("—"),
        .dipnot = s.mevcut ? rpAdet(s.adet) + QStringLiteral(" sipariş · faturalı gelirle toplanmaz")
                           : QStringLiteral("Sunucu bu ölçüyü henüz göndermiyor."),
        .aciklama = QStringLiteral(
            "Trendyol, Hepsiburada, n11, PTT AVM, Pazarama, Trendruum ve e-ticaret sitesi "
            "siparişlerinin KDV dahil toplamı (iptal/iade/tamamlanamayan hariç). Fatura kesilmemiş "
            "siparişleri de içerdiği için Faturalı Gelir ile aynı sayı değildir; iki ölçü "
            "toplanmaz."),
        .ikon = Ikon{0xf07a},
        .ton = Tema::Palet::mavi500,
        .kanallar = s.kanallar};
    d->addWidget(new RpIzgara({olcuKarti(faturali), olcuKarti(siparis)}, 330, 2));
    // Two thresholds apply: the tile turns amber for any value below zero, but the amount turns
    // red only below -0.004. So -5 is amber with a red figure, while -0.003, less than half a
    // kuruş, keeps the normal text colour.
    const double fark = g.ozet.farkMatrah;
    d->addWidget(new RpIzgara(
        {rpKpi(Ikon{0xf555}, DpxRenk::kirmizi, QStringLiteral("Faturalı Gider (KDV hariç)"),
               crPara(g.ozet.gider.matrah), QStringLiteral("KDV dahil ") + crPara(g.ozet.gider.brut)),
         rpKpi(Ikon{0xf201}, fark >= 0 ? DpxRenk::mor : DpxRenk::amber,
               QStringLiteral("Net Kâr/Zarar (KDV hariç)"), crPara(fark),
               QStringLiteral("Faturalı gelir − faturalı gider"),
               QStringLiteral(
                   "Gelir ve gider faturalarının KDV hariç farkı. KDV bir gelir/gider değildir; KDV sonucu "
                   "için KDV Analizi sekmesine bakın."),
               fark < -0.004 ? std::optional<QColor>(QColor::fromRgba(Tema::Palet::kirmizi600))
                             : std::nullopt),
         rpKpi(Ikon{0xf15c}, DpxRenk::mavi, QStringLiteral("Giden / Gelen Fatura"),
               rpAdet(gelir.adet) + QStringLiteral(" / ") + rpAdet(g.ozet.gider.adet),
               rpAdet(g.ozet.aktifCari) + QStringLiteral(" aktif cari (dönemden bağımsız)"))},
        250, 3));
    d->addWidget(aylikKart(g.aylik));
    return w;
}

} // namespace

// The tab works on a fixed copy of the selection; a new period is reported through degisince and
// not applied here. The toolbar is built at once, while the body depends on the data given by
// rpVeri.
QWidget *rpGenelSekmesi(Kapsayici &oturum, RpDonemSecimi secim,
                        std::function<void(const RpDonemSecimi &)> degisince) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("rpGenelSekmesi"));
    auto *d = dpxDikeyDuzen(w, 12);
    auto *csv = new RpCsvDugmesi(oturum, QStringLiteral("genel"), [secim] { return secim.sorgu(); });
    const bool hak = rpYetki(oturum).raporAktar;
    // No report has arrived yet, so the first decision uses an empty permission set. The callback
    // at the end decides again with the permissions that come with the data.
    csv->setVisible(rpAktarimIzni(hak, RpIzinler::bos()));
    d->addWidget(rpAracCubugu({new RpDonemCubugu(secim, degisince)}, {csv}));
    // Carries the same period to the web page's address, so the link opens with the dates chosen
    // here.
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("baslangic"), rpGun(secim.baslangic));
    q.addQueryItem(QStringLiteral("bitis"), rpGun(secim.bitis));
    QPointer<RpCsvDugmesi> csvP = csv;
    // The retry lambda keeps this address, so oturum has to outlive the tab.
    Kapsayici *k = &oturum;
    d->addWidget(rpVeri<RpDonemSecimi, RpGenel>(
        rpGenelProvider(oturum), secim,
        {.webYolu = QStringLiteral("/raporlar?") + q.toString(QUrl::FullyEncoded),
         .tekrarDene =
             [k] {
                 rpTazele(*k);
             }},
        govde, [csvP, hak](const RpGenel &g) {
            // The button may have been destroyed by the time data arrives, hence the check before
            // its visibility is set.
            if (csvP)
                csvP->setVisible(rpAktarimIzni(hak, g.izinler));
        }));
    d->addStretch(1);
    return w;
}

} // namespace tarvix
