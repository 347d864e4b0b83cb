/*
 * Shows a report on offers as one scrolling page of cards, built afresh from a single JSON answer.
 * The constructor wires a loader, a frame around the content and a header with a refresh button,
 * then hands ciz over as the callback for redraws. ciz compares the loader's data version with the
 * one it last drew, and on a new version swaps the old body for the result of govdeKur. govdeKur
 * picks sections out of the JSON and passes each to a free helper in the anonymous namespace,
 * which returns a widget without a parent for a layout or grid to take. The helpers keep no state
 * between calls, so what is on screen depends only on the JSON drawn last.
 */
#include "app/ekranlar/teklif/ek/rapor_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/sz_cerceve.h"
#include "app/ekranlar/teklif/ek/sz_girdiler.h"
#include "app/ekranlar/teklif/ek/tkl_rapor.h"
#include "app/ekranlar/teklif/ek/tkl_rapor_parcalari.h"
#include "app/ekranlar/teklif/teklif_modul_basligi.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/ekranlar/teklif/tkl_parcalar.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

QString s(const Json &m, const char *a) {
    return azS(azAlan(m, a));
}
qint64 i(const Json &m, const char *a) {
    return azI(azAlan(m, a));
}
double d(const Json &m, const char *a) {
    return azD(azAlan(m, a));
}

using sz::etiket;

// A titled white card around a body.
QWidget *kart(const QString &baslik, QWidget *govde, const QString &ad) {
    // The stretch after the body takes up spare height, so when a neighbour in the same row makes
    // the card taller, title and body stay together at the top.
    auto *ic = new QWidget;
    auto *dizi = dpxDikeyDuzen(ic, 10, {16, 14, 16, 16});
    dizi->addWidget(etiket(baslik, 13.6, gri900, QFont::Bold));
    dizi->addWidget(govde);
    dizi->addStretch(1);
    auto *k = new DpxKart(ic);
    k->setObjectName(ad);
    return k;
}

// A small grey caption over an 18 px bold value.
QWidget *deger(const QString &baslik, const QString &deger, QRgb renk = gri900) {
    // The text parameter hides the function's own name in here, so deger means the string to show.
    auto *w = new QWidget;
    auto *dizi = dpxDikeyDuzen(w, 2);
    dizi->addWidget(etiket(baslik, 11.2, gri500));
    dizi->addWidget(etiket(deger, 18, renk, QFont::Bold));
    return w;
}

// Takes parentless widgets; adding them to the layout of w makes them its children, so they live
// and die with it.
QWidget *sarmali(const QList<QWidget *> &parcalar) {
    auto *w = new QWidget;
    auto *l = new SarmaliDuzen(24, 10, false, w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget *p : parcalar)
        l->addWidget(p);
    return w;
}

// A name at the left, the figures at the right, a thin line under it.
QWidget *cizgiliSatir(const QString &ad, const QString &sayi, const QString &kazanilan) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("tk-rapor-satir"));
    // The rule is tied to the object name because a bare border rule would also be inherited by
    // the labels inside and underline each of them.
    w->setStyleSheet(
        QStringLiteral("#tk-rapor-satir { border-bottom: 1px solid %1; }").arg(Tema::stilRengi(gri100)));
    auto *dizi = dpxYatayDuzen(w, -1, {0, 6, 0, 6});
    // The Ignored policy drops the label's own width from the layout's sums: a long name is cut
    // short instead of widening the card, and stretch 1 gives it whatever the figures leave. An
    // empty name shows as a dash so the row doesn't look broken.
    QLabel *a = etiket(ad.isEmpty() ? QStringLiteral("—") : ad, 12.8, gri700);
    a->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    dizi->addWidget(a, 1);
    dizi->addWidget(etiket(sayi, 12.8, gri500));
    dizi->addWidget(etiket(kazanilan, 12.8, yesil700, QFont::Bold));
    return w;
}

// Works in two passes, since a share needs the total first: with counts 3 and 9, toplam becomes 12
// and the rows ask for the shares of 3 and 9 in 12. The empty case returns early with a message,
// so the card around it still has a body.
QWidget *durumKarti(const QList<Json> &dagilim) {
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 4);
    if (dagilim.isEmpty()) {
        dizi->addWidget(etiket(QStringLiteral("Henüz teklif yok."), 12.8, gri500));
        return govde;
    }
    qint64 toplam = 0;
    for (const Json &m : dagilim)
        toplam += i(m, "adet");
    for (const Json &m : dagilim) {
        const QString ad = s(m, "durum");
        const qint64 adet = i(m, "adet");
        const TklPay pay = tklRaporPayi(adet, toplam);
        auto *satir = new QHBoxLayout;
        QLabel *a = etiket(ad.isEmpty() ? QStringLiteral("—") : ad, 12.8, gri700);
        a->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        satir->addWidget(a, 1);
        // The percent sign goes before the number, as Turkish writes it: a count of 3 with yuzde
        // 25 reads "3 (%25)".
        satir->addWidget(
            etiket(QString::number(adet) + QStringLiteral(" (%") + QString::number(pay.yuzde) + u')', 12.8,
                   gri900, QFont::Bold));
        dizi->addLayout(satir);
        // The colour is looked up with the raw status text, not with the dash that stands in for
        // an empty one, so the label can change without touching the colours.
        dizi->addWidget(new TklRaporCubugu(pay.oran, QColor::fromRgba(tklRaporDurumRengi(ad)), 8));
        dizi->addSpacing(4);
    }
    return govde;
}

// Months are passed on in the order the JSON lists them; nothing is sorted or filled in here.
QWidget *trendKarti(const QList<Json> &aylik) {
    QList<TklTrendAlani::Ay> aylar;
    for (const Json &m : aylik)
        aylar.append({s(m, "ay"), i(m, "adet")});
    auto *t = new TklTrendAlani(std::move(aylar));
    t->setObjectName(QStringLiteral("tk-rapor-trend"));
    return t;
}

// Takes the whole funnel object, not just its counts: the stage counts sit one level down under a
// key of the same name, the rates under "oranlar", and the day span and mean acceptance time
// beside them.
QWidget *huniKarti(const Json &huni) {
    const Json sayilar = azM(azAlan(huni, "huni"));
    const Json oranlar = azM(azAlan(huni, "oranlar"));
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 10);
    dizi->addWidget(
        etiket(QStringLiteral("“Görüntülenen” yalnız güvenli bağlantıyı AÇAN müşterileri sayar; e-posta "
                              "açılması ölçülmez."),
               11.2, gri500));
    auto *izgara = new QGridLayout;
    izgara->setHorizontalSpacing(10);
    izgara->setVerticalSpacing(8);
    izgara->setColumnMinimumWidth(0, 110);
    izgara->setColumnMinimumWidth(2, 52);
    izgara->setColumnMinimumWidth(3, 52);
    izgara->setColumnStretch(1, 1);
    // Bars are scaled to the number created, not to the stage before: with 40 created and 10
    // accepted the last bar is 0.25 long, however many were viewed. The floor of 1 keeps the
    // division valid when nothing was created.
    const qint64 olcek = std::max<qint64>(1, i(sayilar, "olusturulan"));
    struct Asama {
        const char *etiket, *sayi, *oran;
        QRgb renk;
    };
    // One row per stage, top to bottom: label, key into sayilar, key into oranlar, bar colour. The
    // first stage has no rate key because it is the base the bars are measured against. A new
    // stage needs only a new line here, as the loop counts the grid rows itself.
    const Asama asamalar[] = {{"Oluşturulan", "olusturulan", nullptr, gri500},
                              {"Gönderilen", "gonderilen", "gonderim", Tema::TeklifDurumu::gonderildi},
                              {"Görüntülenen", "goruntulenen", "goruntulenme", gok700},
                              {"Kabul", "kabul", "kabul", yesil600},
                              {"Sözleşmeye", "sozlesmeye", "sozlesme", zumrut700}};
    int satir = 0;
    for (const Asama &a : asamalar) {
        const qint64 n = i(sayilar, a.sayi);
        izgara->addWidget(etiket(QString::fromUtf8(a.etiket), 12.8, gri500), satir, 0);
        // The lower bound keeps a sliver visible for tiny or zero stages: 1 of 200 would be 0.005
        // and is drawn as 0.02. The exact count stands next to it.
        izgara->addWidget(
            new TklRaporCubugu(std::max(0.02, double(n) / double(olcek)), QColor::fromRgba(a.renk), 22),
            satir, 1);
        QLabel *sayi = etiket(QString::number(n), 12.8, gri900, QFont::Bold);
        sayi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        izgara->addWidget(sayi, satir, 2);
        // A null key must not reach azAlan, so the stage without a rate gets an empty label.
        QLabel *oran = etiket(a.oran ? tklRaporYuzde(azAlan(oranlar, a.oran)) : QString(), 12.8, gri500);
        oran->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        izgara->addWidget(oran, satir, 3);
        ++satir;
    }
    dizi->addLayout(izgara);
    const auto kutu = [](const QString &baslik, const QString &deger, QRgb renk) -> QWidget * {
        auto *w = new QWidget;
        w->setObjectName(QStringLiteral("tk-rapor-kutu"));
        // Selected by object name so that the frame is drawn around the box and not around each
        // label in it.
        w->setStyleSheet(QStringLiteral("#tk-rapor-kutu { border: 1px solid %1; border-radius: 10px; }")
                             .arg(Tema::stilRengi(gri200)));
        auto *l = dpxDikeyDuzen(w, -1, {10, 8, 10, 8});
        QLabel *b = etiket(baslik, 11.2, gri500);
        b->setAlignment(Qt::AlignCenter);
        QLabel *v = etiket(deger, 18, renk, QFont::Bold);
        v->setAlignment(Qt::AlignCenter);
        l->addWidget(b);
        l->addWidget(v);
        return w;
    };
    // The boxes draw on three places: the conversion rate comes from oranlar, the revision and
    // rejection counts from sayilar, and the mean time from "sure" in the funnel object.
    dizi->addWidget(new TklRaporIzgara(
        150, 0,
        {kutu(QStringLiteral("Dönüşüm"), tklRaporYuzde(azAlan(oranlar, "donusum")), yesil700),
         kutu(QStringLiteral("Revizyon isteyen"), QString::number(i(sayilar, "revizyon")), amber600),
         kutu(QStringLiteral("Reddedilen"), QString::number(i(sayilar, "red")), kirmizi600),
         kutu(QStringLiteral("Ort. kabul süresi"),
              tklOrtalamaGun(azAlan(azM(azAlan(huni, "sure")), "ortalama_gun")), gri900)}));
    // The span in the title comes from the data, so it follows whatever period the answer covers.
    return kart(QStringLiteral("Teklif Hunisi: son ") + QString::number(i(huni, "gun")) +
                    QStringLiteral(" gün"),
                govde, QStringLiteral("tk-rapor-huni"));
}

// One row per currency entry; amounts in different currencies are never added up. The bar is won
// over total, so 2500 of 10000 gives 0.25, and a total of zero or less gives an empty bar instead
// of a division by zero.
QWidget *kazanilanKarti(const QList<Json> &tutar) {
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 4);
    for (const Json &m : tutar) {
        const QString para = s(m, "para");
        const double kaz = d(m, "kazanilan");
        const double top = d(m, "toplam");
        auto *satir = new QHBoxLayout;
        satir->addWidget(etiket(para, 12.8, gri700), 1);
        satir->addWidget(etiket(tklRaporPara(para, kaz), 12.8, gri900, QFont::Bold));
        satir->addWidget(etiket(QStringLiteral(" / ") + tklRaporPara(para, top), 12.8, gri500));
        dizi->addLayout(satir);
        dizi->addWidget(new TklRaporCubugu(top > 0 ? kaz / top : 0, QColor::fromRgba(yesil600), 8));
        dizi->addSpacing(4);
    }
    return kart(QStringLiteral("Teklif → Kazanılan Tutar"), govde, QStringLiteral("tk-rapor-kazanilan"));
}

QWidget *kanalKarti(const QList<Json> &kanallar) {
    auto *govde = new QWidget;
    auto *g = new QGridLayout(govde);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(6);
    g->setColumnStretch(0, 1);
    g->setColumnMinimumWidth(1, 90);
    g->setColumnMinimumWidth(2, 60);
    // Returns the label it was given, so the call can wrap etiket right inside addWidget.
    const auto sag = [](QLabel *l) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    g->addWidget(etiket(QStringLiteral("KANAL"), 10.4, gri500, QFont::DemiBold), 0, 0);
    g->addWidget(sag(etiket(QStringLiteral("GÖNDERİM"), 10.4, gri500, QFont::DemiBold)), 0, 1);
    g->addWidget(sag(etiket(QStringLiteral("KABUL"), 10.4, gri500, QFont::DemiBold)), 0, 2);
    // Row 0 holds the column heads, so the data starts at 1.
    int r = 1;
    for (const Json &m : kanallar) {
        g->addWidget(etiket(s(m, "kanal"), 12.8, gri700), r, 0);
        // Successful sends over attempts in one cell: 18 of 20 reads "18 / 20".
        g->addWidget(sag(etiket(QString::number(i(m, "basarili")) + QStringLiteral(" / ") +
                                    QString::number(i(m, "adet")),
                                12.8, gri900)),
                     r, 1);
        g->addWidget(sag(etiket(QString::number(i(m, "kabul")), 12.8, gri900)), r, 2);
        ++r;
    }
    return kart(QStringLiteral("Gönderim Kanalları"), govde, QStringLiteral("tk-rapor-kanal"));
}

// Serves two lists with the same row shape; adAnahtari names the field that holds the row's name.
// birimli switches two things together: it adds the units and it turns the name from a document
// type key into its label. With 5 and 2 the row reads "5 belge · 2 kazanılan", or "5 · 2" without
// units, where the name is shown as it came.
QWidget *satirliKart(const QString &baslik, const QString &ad, const QList<Json> &liste,
                     const char *adAnahtari, bool birimli) {
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 0);
    for (const Json &m : liste) {
        const QString adet = QString::number(i(m, "adet")) + (birimli ? QStringLiteral(" belge") : QString());
        const QString kaz =
            QString::number(i(m, "kazanilan")) + (birimli ? QStringLiteral(" kazanılan") : QString());
        QString isim = s(m, adAnahtari);
        if (birimli)
            isim = tklBelgeTuruEtiketi(isim);
        dizi->addWidget(cizgiliSatir(isim, adet + QStringLiteral(" · "), kaz));
    }
    return kart(baslik, govde, ad);
}

} // namespace

// Returns a body without a parent, which the caller must place in a layout. The figures and the
// status and trend cards are built whatever the data holds; the sections below them appear only
// when their part of v has content.
QWidget *TeklifRaporlarEkrani::govdeKur(const Json &v) {
    auto *govde = new QWidget;
    govde->setObjectName(QStringLiteral("tk-rapor-govde"));
    auto *dizi = dpxDikeyDuzen(govde, 14);

    // Compared with a JSON true, so a missing field, a 1 or the text "true" doesn't raise the
    // warning. The rest of the report is still drawn under it.
    if (azAlan(v, "eksik") == Json(true)) {
        auto *u =
            new TklUyari({.mesaj = QStringLiteral("Raporun bir bölümü okunamadı; değerler eksik olabilir. "
                                                  "Yenilemeyi deneyin."),
                          .simge = Ikon{0xf071}});
        u->setObjectName(QStringLiteral("tk-rapor-eksik"));
        dizi->addWidget(u);
    }

    const Json ozet = azM(azAlan(v, "ozet"));
    const auto kpi = [](Ikon simge, DpxRenk ton, const char *baslik, const QString &deger) -> QWidget * {
        return new DpxKpi({.simge = simge, .ton = ton, .baslik = QString::fromUtf8(baslik), .deger = deger});
    };
    // Three of the figures come from the summary object, but the conversion rate is read from the
    // top level of v.
    dizi->addWidget(new TklRaporIzgara(
        200, 0,
        {kpi(Ikon{0xf15c}, DpxRenk::mavi, "Toplam Teklif", QString::number(i(ozet, "toplam"))),
         kpi(Ikon{0xf073}, DpxRenk::camgobegi, "Bu Ay", QString::number(i(ozet, "bu_ay"))),
         kpi(Ikon{0xf058}, DpxRenk::yesil, "Satışa Dönüşen", QString::number(i(ozet, "donusen"))),
         kpi(Ikon{0xf201}, DpxRenk::mor, "Dönüşüm Oranı", tklRaporYuzde(azAlan(v, "donusum_orani")))}));

    dizi->addWidget(new TklRaporIzgara(
        380, 2,
        {kart(QStringLiteral("Durum Dağılımı"), durumKarti(azL(azAlan(v, "durum_dagilim"))),
              QStringLiteral("tk-rapor-durum")),
         kart(QStringLiteral("Aylık Teklif Trendi (Son 12 Ay)"), trendKarti(azL(azAlan(v, "aylik"))),
              QStringLiteral("tk-rapor-aylik"))}));

    if (const QList<Json> tutar = azL(azAlan(v, "tutar")); !tutar.isEmpty()) {
        QList<QWidget *> bloklar;
        for (const Json &m : tutar)
            bloklar.append(deger(s(m, "para"), tklRaporPara(s(m, "para"), d(m, "net"))));
        dizi->addWidget(kart(QStringLiteral("Toplam Teklif Tutarı (Net)"), sarmali(bloklar),
                             QStringLiteral("tk-rapor-net")));
    }

    // Without stage counts the whole lower part is left out. That includes the customer list,
    // which is read from v but shares the grid with the funnel's cards.
    const Json huni = azM(azAlan(v, "huni"));
    if (!azM(azAlan(huni, "huni")).empty()) {
        dizi->addWidget(huniKarti(huni));
        // Cards are gathered first so that the grid is made only if there is at least one; the
        // order of the appends is the order on screen.
        QList<QWidget *> kartlar;
        if (const QList<Json> l = azL(azAlan(huni, "tutar")); !l.isEmpty())
            kartlar.append(kazanilanKarti(l));
        if (const QList<Json> l = azL(azAlan(huni, "kanal")); !l.isEmpty())
            kartlar.append(kanalKarti(l));
        if (const QList<Json> l = azL(azAlan(huni, "tur")); !l.isEmpty())
            kartlar.append(satirliKart(QStringLiteral("Belge Türüne Göre"), QStringLiteral("tk-rapor-tur"), l,
                                       "tur", true));
        if (const QList<Json> l = azL(azAlan(v, "en_cok_musteri")); !l.isEmpty())
            kartlar.append(satirliKart(QStringLiteral("En Çok Teklif Verilen Müşteriler"),
                                       QStringLiteral("tk-rapor-musteri"), l, "musteri", false));
        if (!kartlar.isEmpty())
            dizi->addWidget(new TklRaporIzgara(380, 2, kartlar));
        const Json sozlesme = azM(azAlan(huni, "sozlesme"));
        // The contract card depends on its own total: at zero it is dropped instead of showing
        // three zeros.
        if (i(sozlesme, "toplam") > 0)
            dizi->addWidget(kart(
                QStringLiteral("Sözleşmeler (teklif hunisine dahil değildir)"),
                sarmali(
                    {deger(QStringLiteral("Toplam"), QString::number(i(sozlesme, "toplam"))),
                     deger(QStringLiteral("İmzalanan"), QString::number(i(sozlesme, "imzalanan")), yesil700),
                     deger(QStringLiteral("60 gün içinde bitecek"),
                           QString::number(i(sozlesme, "yaklasan_bitis")), amber600)}),
                QStringLiteral("tk-rapor-sozlesme")));
    }
    dizi->addStretch(1);
    return govde;
}

// The order matters: the frame takes the loader's pointer, the header takes the finished button,
// and szEkraniBaslat comes last because ciz uses the loader, the frame and the button.
TeklifRaporlarEkrani::TeklifRaporlarEkrani(Kapsayici &oturum, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("TeklifRaporlarEkrani"));
    // The lambda reads akis_ when it runs, not when it is made, so it can only be called once this
    // assignment is done.
    akis_ =
        new SzAkis(this, oturum, [this]() { return akis_->veriGetir(QStringLiteral("/teklif-ek/rapor")); });
    // icerik_ is set only when the frame calls this builder, which is why ciz tests it before use.
    cerceve_ = new SzCerceve(
        akis_,
        [this] {
            icerik_ = new QWidget;
            // ciz adds the body through icerik_->layout(), so the widget must leave here with a
            // layout set.
            szIcerikDizisi(icerik_);
            return icerik_;
        },
        this);
    // The loading test backs up the disabled state set in ciz: a click that arrives before the
    // button is greyed out doesn't start a second load.
    yenile_ = new DpxDugme({.etiket = QStringLiteral("Yenile"), .simge = Ikon{0xf2f1}, .eylem = [this] {
                                if (!akis_->yukleniyor())
                                    akis_->yenile();
                            }});
    yenile_->setObjectName(QStringLiteral("tk-rapor-yenile"));
    auto *baslik =
        new TeklifModulBasligi(oturum, QStringLiteral("Teklif raporları ve performans"), {yenile_});
    baslik->seciliAnahtarAyarla(QStringLiteral("raporlar"));
    cerceve_->basligiAyarla(baslik);
    szEkraniBaslat(this, cerceve_, akis_, [this] { ciz(); });
}

// Meant to be called repeatedly. The button and the frame are brought up to date on each call,
// before the early return, so a change in loading state shows even when the data is the same.
void TeklifRaporlarEkrani::ciz() {
    yenile_->setEnabled(!akis_->yukleniyor());
    cerceve_->guncelle();
    // Skips the costly rebuild when there is nowhere to draw, nothing loaded, or nothing new:
    // after drawing version 3, further calls return here until the loader reports another version.
    if (!icerik_ || !akis_->veri() || cizilen_ == akis_->veriSurumu())
        return;
    cizilen_ = akis_->veriSurumu();
    // The old body has to be removed before govde_ is overwritten; otherwise its pointer would be
    // lost and two reports would stand one under the other.
    if (govde_)
        szKaldir(govde_);
    govde_ = govdeKur(*akis_->veri());
    icerik_->layout()->addWidget(govde_);
}

} // namespace tarvix
