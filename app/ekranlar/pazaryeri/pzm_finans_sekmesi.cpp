/*
 * Shows one channel's monthly finance figures and rebuilds the whole page from the controller's
 * state whenever that state changes. The controller d_ holds the last result, the current error,
 * the selected month and the loading flag; its degisti signal goes through planla() to ciz(),
 * which reads that state afresh and swaps the new content into the scroll area. User actions go
 * the other way: the month selector and the retry controls only call the controller, and the page
 * follows from its signal. A day can be opened from the table, from the chart or once after the
 * first show, and these paths meet in _gunAc(). Callbacks and the drawer coroutine hold the tab
 * through a QPointer, because they can run after it has been deleted.
 */
#include "app/ekranlar/pazaryeri/pzm_finans_sekmesi.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/ortak/fin_kpi.h"
#include "app/ekranlar/pazaryeri/pzm_fgun_cekmece.h"
#include "app/ekranlar/pazaryeri/pzm_finans_grafik.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/ekranlar/pazaryeri/pzm_sip_csv.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// Wrapping is off unless asked for, so titles and values stay on one line; the longer grey detail
// lines pass sar = true.
QLabel *etiket(const QString &metin, int px, QFont::Weight w, QRgb renk, QWidget *ust, bool sar = false) {
    QLabel *l = dpxPikselEtiketi(metin, px, w, renk, ust);
    l->setWordWrap(sar);
    return l;
}

// A status card: an icon on a 10 % tint, the grey title, the value in the colour, grey lines.
QWidget *durumKarti(Ikon ikon, QColor renk, const QString &baslik, const QString &deger,
                    const QStringList &satirlar, QColor zemin, QColor kenar, QWidget *ust) {
    auto *w = new QWidget(ust);
    // The id selector keeps the border and background on the card itself; a sheet without a
    // selector would cascade to the labels inside it.
    w->setObjectName(QStringLiteral("pzmFnDurum"));
    w->setAttribute(Qt::WA_StyledBackground);
    // QColor::name() without a format writes #rrggbb, so zemin and kenar have to be opaque: any
    // alpha they carry is lost here.
    w->setStyleSheet(QStringLiteral("#pzmFnDurum{background:%1;border:1px solid %2;border-radius:12px;}")
                         .arg(zemin.name(), kenar.name()));
    auto *h = dpxYatayDuzen(w, 12, {14, 12, 14, 12});
    auto *kutu = new QWidget(w);
    kutu->setFixedSize(38, 38);
    QColor t = renk;
    t.setAlphaF(0.10f);
    // HexArgb is needed because the tint lives in the alpha channel; the default name() would drop
    // it and paint the icon's box in the full colour.
    kutu->setStyleSheet(QStringLiteral("background:%1;border-radius:10px;").arg(t.name(QColor::HexArgb)));
    auto *kl = dpxYatayDuzen(kutu);
    kl->addWidget(new IkonEtiketi(ikon, 16, renk, kutu), 0, Qt::AlignCenter);
    h->addWidget(kutu, 0, Qt::AlignTop);
    auto *v = new QVBoxLayout;
    v->setSpacing(2);
    v->addWidget(etiket(baslik, 12, QFont::Medium, P::gri500, w));
    v->addWidget(etiket(deger, 16, QFont::ExtraBold, renk.rgb(), w));
    for (const QString &s : satirlar)
        v->addWidget(etiket(s, 11, QFont::Normal, P::gri500, w, true));
    h->addLayout(v, 1);
    return w;
}

// Formats one numeric table cell. With isaretli the colour comes from pzmIsaretRengi, which the
// profit columns use; otherwise an invalid QColor is passed, and weight 0 unless kalin is set.
DpxHucre sayi(double x, bool isaretli = false, bool kalin = false) {
    return DpxHucre::metin(
        crSayi(x), {.agirlik = kalin ? QFont::Bold : 0, .renk = isaretli ? pzmIsaretRengi(x) : QColor()});
}

} // namespace

// Takes its texts, colour and direction from a single pzmOncekiAyMetni() result, so the arrow, the
// amount and the percentage pill cannot disagree with each other.
PzmOncekiAyKarti::PzmOncekiAyKarti(double buAy, double oncekiAy, const QString &ad, QWidget *ust)
    : QWidget(ust) {
    setObjectName(QStringLiteral("pzmFnOnceki"));
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the card would lose its fill and border.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#pzmFnOnceki{background:%1;border:1px solid %2;border-radius:12px;}")
                      .arg(Tema::stilRengi(P::beyaz), Tema::stilRengi(Tema::kartKenari)));
    const PzmOncekiAyMetni m = pzmOncekiAyMetni(buAy, oncekiAy, ad);
    auto *v = dpxDikeyDuzen(this, 3, {14, 12, 14, 12});
    v->addWidget(etiket(QStringLiteral("Önceki ay karşılaştırması"), 12, QFont::Medium, P::gri500, this));
    auto *h = new QHBoxLayout;
    h->setSpacing(6);
    h->addWidget(new IkonEtiketi(Ikon{m.artis ? char16_t(0xe098) : char16_t(0xe097)}, 15, m.renk, this));
    auto *deger = etiket(m.deger, 16, QFont::ExtraBold, m.renk.rgb(), this);
    deger->setObjectName(QStringLiteral("pzm-fn-onceki-deger"));
    h->addWidget(deger);
    // An empty percentage means there is nothing to put in the pill, so it is left out rather than
    // drawn as an empty coloured box.
    if (!m.yuzde.isEmpty()) {
        auto *pill = etiket(m.yuzde, 11, QFont::Bold, m.renk.rgb(), this);
        pill->setObjectName(QStringLiteral("pzm-fn-onceki-yuzde"));
        pill->setStyleSheet(QStringLiteral("background:%1;border-radius:8px;padding:1px 6px;")
                                .arg(m.artis ? Tema::stilRengi(P::yesil50) : Tema::stilRengi(P::kirmizi50)));
        h->addWidget(pill);
    }
    h->addStretch(1);
    v->addLayout(h);
    v->addWidget(etiket(m.alt, 11, QFont::Normal, P::gri500, this, true));
}

// The scroll area has to exist before ciz(), which reads its scroll bar first. The first build is
// made directly, so the tab has content before it is shown; later ones go through planla(). The
// controller is a child of the tab and is deleted with it.
PzmFinansSekmesi::PzmFinansSekmesi(Kapsayici &oturum, PzmKanal kanal, QString tarih,
                                   std::function<void(const QString &)> siparisAc, QWidget *ust)
    : QWidget(ust), oturum_(oturum), d_(new PzmFinansDenetleyici(oturum, std::move(kanal), tarih, this)),
      siparisAc_(std::move(siparisAc)) {
    setObjectName(QStringLiteral("pzm-finans"));
    auto *d = dpxDikeyDuzen(this);
    kaydirma_ = dpxKaydirmaAlani(this);
    d->addWidget(kaydirma_);
    connect(d_, &PzmFinansDenetleyici::degisti, this, [this] { planla(); });
    ciz();
}

// Qt sends a show event each time the tab becomes visible again, so gosterildi_ limits the
// automatic opening of a day to the first one. The timer has this as its context, so it is dropped
// if the tab is deleted before it fires.
void PzmFinansSekmesi::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    // The route's day opens after the first frame, and only while the tab is still shown.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            return;
        if (const QString gun = d_->acilacakGunuAl(); !gun.isEmpty())
            _gunAc(gun);
    });
}

// The returned task is dropped on purpose: a QCoro coroutine starts at the call and keeps running
// after its Task object is gone, so nothing here waits for the drawer to close.
void PzmFinansSekmesi::_gunAc(const QString &tarih) {
    QCoro::Task<> t = gunAcGorevi(QPointer<PzmFinansSekmesi>(this), tarih);
}

// Both parameters are taken by value because they must live in the coroutine's frame: the caller's
// arguments are gone by the time the drawer closes. Members are reached through ben, never through
// this.
QCoro::Task<> PzmFinansSekmesi::gunAcGorevi(QPointer<PzmFinansSekmesi> ben, QString tarih) {
    // One drawer at a time: while cekmeceAcik_ is set, a further click on a day is ignored. The
    // flag is set before the first suspension, so a second call cannot slip in between.
    if (!ben || ben->cekmeceAcik_)
        co_return;
    ben->cekmeceAcik_ = true;
    const QString kanal = ben->d_->kanal().kod;
    QCoro::Task<QString> cekmece = pzmFinansGunAc(ben, ben->oturum_, kanal, tarih);
    const QString no = co_await std::move(cekmece);
    // The tab may have been deleted while the drawer was open, so ben is tested again before any
    // member is touched.
    if (!ben)
        co_return;
    // Cleared before the order callback runs, so the tab can open a day again whatever the
    // callback does. Nothing reads a member after that call, so the callback may also close the
    // tab.
    ben->cekmeceAcik_ = false;
    // An empty number means the drawer closed without naming an order, and then nothing more is
    // opened.
    if (!no.isEmpty() && ben->siparisAc_)
        ben->siparisAc_(no);
}

void PzmFinansSekmesi::planla() {
    // Built again after the event that changed it has returned: a control is never deleted
    // inside its own signal.
    sonrakiCizim_.iste(this, [this] { ciz(); });
}

// Builds the row of monthly totals. The boxes appear in the order they are appended, from gross
// sales down to net profit, which comes last.
QWidget *PzmFinansSekmesi::_toplamlar(const PzmFinansAyi &ay, QWidget *ust) const {
    const PzmFinansAyToplami &t = ay.toplam;
    const DpxRenk ton = DpxRenk::mavi;
    QList<QWidget *> kutular;
    // Titles arrive as plain char literals with Turkish letters, hence fromUtf8. The field is
    // called not_ because not is an operator keyword in C++.
    const auto kutu = [&](char16_t ikon, const char *baslik, double deger, const QString &not_) {
        kutular << new FinKpi({.simge = Ikon{ikon},
                               .ton = ton,
                               .baslik = QString::fromUtf8(baslik),
                               .deger = crPara(deger),
                               .not_ = not_});
    };
    kutu(0xf291, "Brüt satış", t.brutSatis,
         QStringLiteral("%1 sipariş · %2 ürün").arg(t.siparis).arg(t.urun));
    kutu(0xf02b, "Net satış", t.netSatis, QStringLiteral("İndirim ") + crPara(t.indirim));
    kutu(0xf295, "Komisyon", t.komisyon, {});
    kutu(0xf0d1, "Kargo", t.kargo, QStringLiteral("Hizmet ") + crPara(t.hizmet));
    kutu(0xf466, "Maliyet", t.maliyet, {});
    kutu(0xf201, "Ara kâr (vergi öncesi)", t.araKar,
         QStringLiteral("KDV ") + crPara(t.kdv) + QStringLiteral(" · stopaj ") + crPara(t.stopaj));
    // Built outside the helper because it alone sets a value colour by sign and the selected look.
    auto *net = new DpxKpi({.simge = Ikon{0xf555},
                            .ton = ton,
                            .baslik = QStringLiteral("Net kâr (cebe giren)"),
                            .deger = crPara(t.netKar),
                            .degerRengi = pzmIsaretRengi(t.netKar),
                            .not_ = QStringLiteral("Önceki ay ") + crPara(t.oncekiAyNet) +
                                    QStringLiteral(" · marj %") + crSayi(t.karMarji, 1),
                            .secili = true});
    net->setObjectName(QStringLiteral("pzm-fn-net"));
    kutular << net;
    auto *s = new FinKpiSirasi(kutular, 170, ust);
    s->setObjectName(QStringLiteral("pzm-fn-kutular"));
    return s;
}

// Builds the four status cards: orders, returns, cancellations and the comparison with the
// previous month. Order counts come from the month itself (t.ay), while the delivered item count
// and the cancellation amounts come from the surrounding PzmFinansTam.
QWidget *PzmFinansSekmesi::_durumKartlari(const PzmFinansTam &t, QWidget *ust) const {
    const PzmFinansAyi &a = t.ay;
    QList<QWidget *> kartlar;
    const QColor beyaz(P::beyaz), kenar(P::gri200);
    kartlar << durumKarti(
        Ikon{0xf291}, QColor::fromRgba(P::mavi600), QStringLiteral("Sipariş durumu"),
        QStringLiteral("%1 sipariş").arg(a.toplam.siparis),
        {QStringLiteral("Teslim edilen %1 · bekleyen %2").arg(a.teslimSiparis).arg(a.bekleyenSiparis),
         t.teslimUrun >= 1 ? QStringLiteral("%1 ürün · teslim edilen %2").arg(a.toplam.urun).arg(t.teslimUrun)
                           : QStringLiteral("%1 ürün").arg(a.toplam.urun)},
        beyaz, kenar, nullptr);
    QStringList iade{QStringLiteral("İade tutarı ") + crPara(a.toplam.iade)};
    // Hides the loss line when the amount is practically zero, so floating-point residue does not
    // produce a line: 0.003 is skipped, 0.01 is shown. The absolute value lets a negative amount
    // through as well, so -0.05 is shown. The cancellation penalty below follows the same rule.
    if (std::abs(a.toplam.iadeZarari) > 0.004)
        iade << QStringLiteral("İade zararı ") + crPara(a.toplam.iadeZarari);
    iade << QStringLiteral("Ciroya ve kâra katılmaz");
    kartlar << durumKarti(Ikon{0xf0e2}, QColor::fromRgba(P::kirmizi600), QStringLiteral("İade"),
                          QStringLiteral("%1 sipariş").arg(a.iadeSiparis), iade, beyaz, kenar, nullptr);
    QStringList iptal{QStringLiteral("İptal tutarı ") + crPara(t.iptalCiro)};
    if (std::abs(t.iptalCeza) > 0.004)
        iptal << QStringLiteral("İptal cezası ") + crPara(t.iptalCeza);
    iptal << QStringLiteral("Ciroya ve kâra katılmaz");
    kartlar << durumKarti(Ikon{0xf05e}, QColor::fromRgba(P::amber700), QStringLiteral("İptal"),
                          QStringLiteral("%1 sipariş").arg(a.iptalSiparis), iptal,
                          QColor::fromRgba(P::turuncu50), QColor::fromRgba(P::turuncu200), nullptr);
    // Uses the same two figures as the net profit box above, so the card and the box describe the
    // same comparison.
    kartlar << new PzmOncekiAyKarti(a.toplam.netKar, a.toplam.oncekiAyNet, a.ayEtiket);
    auto *s = new FinKpiSirasi(kartlar, 220, ust);
    s->setObjectName(QStringLiteral("pzm-fn-durumlar"));
    return s;
}

// Not const, unlike the two builders above, because the date links need a mutable pointer to the
// tab to open a day.
QWidget *PzmFinansSekmesi::gunlerKarti(const PzmFinansAyi &ay, QWidget *ust) {
    auto *ic = new QWidget;
    auto *v = dpxDikeyDuzen(ic, 8, {16, 14, 16, 14});
    v->addWidget(etiket(QStringLiteral("Günler"), 15, QFont::DemiBold, P::gri900, ic));
    v->addWidget(etiket(QStringLiteral("%1 gün · %2 sipariş").arg(ay.gunler.size()).arg(ay.toplam.siparis),
                        12, QFont::Normal, P::gri500, ic));
    // A month without days gets a placeholder instead of a table with only a header; the heading
    // with its counts stays in both cases.
    if (ay.gunler.isEmpty()) {
        auto *bos = new DpxBos(Ikon{0xf133}, QStringLiteral("Bu ayda teslim edilen sipariş yok."), ic);
        bos->setObjectName(QStringLiteral("pzm-fn-gunler-bos"));
        v->addWidget(bos);
    } else {
        auto *t = new DpxTablo({DpxSutun::sabit(QStringLiteral("Tarih"), 104),
                                DpxSutun::sabit(QStringLiteral("Sipariş"), 64, true),
                                DpxSutun::esnek(QStringLiteral("Net satış"), 1, true),
                                DpxSutun::esnek(QStringLiteral("Komisyon"), 1, true),
                                DpxSutun::esnek(QStringLiteral("Kargo"), 1, true),
                                DpxSutun::esnek(QStringLiteral("Hizmet"), 1, true),
                                DpxSutun::esnek(QStringLiteral("Maliyet"), 1, true),
                                DpxSutun::esnek(QStringLiteral("Ara kâr"), 1, true),
                                DpxSutun::esnek(QStringLiteral("KDV"), 1, true),
                                DpxSutun::esnek(QStringLiteral("Net kâr"), 1, true),
                                DpxSutun::sabit(QString(), 40)},
                               1100, ic);
        t->setObjectName(QStringLiteral("pzm-fn-gunler"));
        QList<DpxSatir> satirlar;
        QPointer<PzmFinansSekmesi> ben(this);
        for (const PzmFinansGunu &g : ay.gunler) {
            // Copied for the link below: g refers into the controller's result, which can be
            // replaced while the table is still on screen. The link passes on this raw date;
            // crTarih() only shapes the text shown.
            const QString tarih = g.tarih;
            // Stays an empty cell on days without a return, so each row keeps eleven cells to
            // match the eleven columns. The cells below must follow the column order above.
            DpxHucre uyari;
            if (g.iadeVar)
                uyari = DpxHucre::parca(
                    DpxParca{DpxParca::Metin{QStringLiteral("⚠"),
                                             {.boyut = 12, .renk = QColor::fromRgba(P::amber600)},
                                             {-1, -1},
                                             QStringLiteral("Bu günde iade/ceza kaynaklı kayıp var")}});
            satirlar << DpxSatir{DpxHucre::parca(DpxParca::ad(
                                     crTarih(tarih),
                                     [ben, tarih] {
                                         if (ben)
                                             ben->_gunAc(tarih);
                                     },
                                     QFont::Bold)),
                                 DpxHucre::metin(QString::number(g.siparis)),
                                 sayi(g.netSatis),
                                 sayi(g.komisyon),
                                 sayi(g.kargo),
                                 sayi(g.hizmet),
                                 sayi(g.maliyet),
                                 sayi(g.araKar, true),
                                 sayi(g.kdv),
                                 sayi(g.netKar, true, true),
                                 uyari};
        }
        t->satirlariAyarla(satirlar);
        v->addWidget(t);
    }
    return new DpxKart(nullptr, ic, {}, ust);
}

// The CSV text and the file name are made from ay as arguments, before the save coroutine starts,
// so ay need not outlive this call. As in _gunAc(), the task is dropped and runs on by itself.
void PzmFinansSekmesi::_csv(const PzmFinansAyi &ay) {
    QCoro::Task<> t = pzmCsvKaydet(this, pzmFinansCsv(ay), pzmFinansCsvAdi(d_->kanal().kod, ay));
}

// Rebuilds everything instead of updating widgets in place. Without a result only a status card is
// shown. With one, the full page is drawn, plus a mark while a load is running and a band if the
// last load failed, so older figures stay readable in both cases.
void PzmFinansSekmesi::ciz() {
    // Read before the swap, because replacing the content loses the position.
    const int kayma = kaydirma_->verticalScrollBar()->value();
    const PzmKanal &kanal = d_->kanal();
    auto *kart = new QWidget;
    kart->setObjectName(QStringLiteral("pzm-fn-icerik"));
    auto *v = dpxDikeyDuzen(kart, 12, {0, 0, 4, 12});
    const std::optional<PzmFinansTam> &son = d_->son();
    const std::exception_ptr hata = d_->hata();
    QPointer<PzmFinansSekmesi> ben(this);
    // Shared by the status card and the old-data band. It holds the QPointer rather than this,
    // since the button carrying it belongs to content that is replaced.
    const auto tekrar = [ben] {
        if (ben)
            ben->d_->tekrarDene();
    };
    if (!son) {
        auto *k = pzmDurumKarti(hata, tekrar, kanal.webYolu(QStringLiteral("finans")), false, kart);
        k->setObjectName(QStringLiteral("pzm-fn-durum-karti"));
        v->addWidget(k);
        v->addStretch(1);
    } else {
        const PzmFinansAyi &ay = son->ay;
        auto *arac = new QWidget(kart);
        auto *ad = new SarmaliDuzen(8, 8, false, arac);
        QList<DpxSecenek<QString>> ogeler;
        for (const auto &[anahtar, etiketi] : pzmFinansAySecenekleri(ay, d_->secilen()))
            ogeler << DpxSecenek<QString>{anahtar, etiketi};
        // Until a month has been picked, secilen() is empty and the selector shows the month the
        // loaded figures belong to. After a pick it shows that choice, even while ay still holds
        // the earlier month during loading.
        auto *secici = new DpxSecici<QString>(
            d_->secilen().isEmpty() ? ay.ay : d_->secilen(), ogeler,
            [ben](const QString &a) {
                if (ben)
                    ben->d_->aySec(a);
            },
            arac);
        secici->setObjectName(QStringLiteral("pzm-fn-ay"));
        secici->setFixedWidth(170);
        ad->addWidget(secici);
        ad->addWidget(pzmDogrulukRozeti(kanal.finansDogruluk, arac));
        if (d_->yukleniyor()) {
            auto *donen = etiket(QStringLiteral("…"), 14, QFont::Bold, P::gri500, arac);
            donen->setObjectName(QStringLiteral("pzm-fn-yukleniyor"));
            donen->setFixedWidth(14);
            ad->addWidget(donen);
        }
        auto *csv = new DpxDugme({.etiket = QStringLiteral("CSV"), .simge = Ikon{0xf019}}, arac);
        csv->setObjectName(QStringLiteral("pzm-fn-csv"));
        if (!ay.gunler.isEmpty()) {
            // The button exports the figures that were on screen when it was built. A reference
            // would point into the controller's result, which a later load can replace.
            const PzmFinansAyi kopya = ay;
            csv->setEylem([ben, kopya] {
                if (ben)
                    ben->_csv(kopya);
            });
        }
        // Same condition as the action above, so a button without an action is never clickable.
        csv->setEnabled(!ay.gunler.isEmpty());
        ad->addWidget(csv);
        const QString web = kanal.webYolu(QStringLiteral("finans"));
        auto *webDugme = new DpxDugme({.etiket = QStringLiteral("Web panelinde aç"),
                                       .simge = Ikon{0xf35d},
                                       .eylem =
                                           [web] {
                                               pzmWebAc(web);
                                           }},
                                      arac);
        webDugme->setEnabled(pzmWebAcilabilir(web));
        ad->addWidget(webDugme);
        v->addWidget(arac);
        // Reached only when a result exists, so this error means the figures below are from an
        // earlier load; the band says so and offers the retry.
        if (hata) {
            auto *bant = pzmEskiVeriBandi(hata, tekrar, d_->eskiBaslik(), d_->eskiDetay(), kart);
            bant->setObjectName(QStringLiteral("pzm-fn-eski"));
            v->addWidget(bant);
        }
        v->addWidget(new PzmBant(
            QStringLiteral("Aylık defter yalnız TESLİM EDİLEN siparişleri sayar ve iade kargosunu "
                           "kârdan düşer; sipariş detayındaki Finansal Özet her durumu gösterir. "
                           "İki rakam bu yüzden farklı olabilir."),
            PzmBantTuru::notr, nullptr, {}, {}, kart));
        if (!ay.uyari.isEmpty())
            v->addWidget(new PzmBant(ay.uyari, PzmBantTuru::uyari, nullptr, {}, {}, kart));
        v->addWidget(_toplamlar(ay, kart));
        v->addWidget(_durumKartlari(*son, kart));
        // Receives the days by value, so the chart does not depend on the controller's result
        // afterwards. A click on a day comes back as its date and takes the same route as the
        // table's links.
        auto *grafik = new PzmFinansGrafik(
            ay.gunler, kanal.tema.dark, kanal.tema.soft, kanal.tema.border, ay.ayEtiket,
            [ben](const QString &t) {
                if (ben)
                    ben->_gunAc(t);
            },
            nullptr);
        v->addWidget(new DpxKart(grafik));
        v->addWidget(gunlerKarti(ay, kart));
        v->addStretch(1);
    }
    // setWidget() deletes the widget it replaces at once. Taking the old one out first hands its
    // ownership to this method, so deleteLater() can postpone the deletion until control is back
    // in the event loop and no handler of an old control is still running.
    QWidget *eski = kaydirma_->takeWidget();
    kaydirma_->setWidget(kart);
    kart_ = kart;
    if (eski)
        eski->deleteLater();
    // Puts the reader back where they were after the rebuild. The scroll bar clamps the value to
    // its current range: a saved 900 with a maximum of 400 ends at 400.
    kaydirma_->verticalScrollBar()->setValue(kayma);
}

} // namespace tarvix
