/*
 * Draws the sales tab from the controller's state and redraws it in full on each change signal.
 * The signal goes through planla to ciz, which refills the tool row and swaps the body in the
 * scroll area: a state card while there is no answer, otherwise the tiles and table built by
 * govde. Only the two text fields survive a redraw, since they belong to the row's widget and are
 * put back into its layout. User actions never touch the drawing directly: they call the
 * controller, whose signal brings the next redraw.
 */
#include "app/ekranlar/pazaryeri/pzm_urun_satis_sekmesi.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/ortak/fin_kpi.h"
#include "app/ekranlar/pazaryeri/pzm_finans.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/ekranlar/pazaryeri/pzm_sip_csv.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// The accent is fixed to blue; renk colours the value alone, and leaving it empty keeps the tile's
// own colour. vurgu marks a tile as selected, which govde uses for the net profit tile only.
DpxKpi *kutu(char16_t ikon, const QString &baslik, const QString &deger, std::optional<QColor> renk = {},
             const QString &not_ = {}, bool vurgu = false) {
    auto *k = new DpxKpi({.simge = Ikon{ikon},
                          .ton = DpxRenk::mavi,
                          .baslik = baslik,
                          .deger = deger,
                          .degerRengi = renk,
                          .not_ = not_,
                          .secili = vurgu});
    return k;
}

// The sign stands before the number, as Turkish writes it. x is already a percentage: nothing here
// multiplies by 100, so 12.5 has to come in as 12.5 and not as 0.125.
QString yuzde(double x) {
    return u'%' + crSayi(x, 1);
}

// With no colour given the cell gets an invalid QColor, and without kalin a weight of 0, so plain
// number cells carry no styling of their own.
DpxHucre sayi(double x, std::optional<QColor> renk = {}, bool kalin = false) {
    return DpxHucre::metin(crSayi(x),
                           {.agirlik = kalin ? QFont::ExtraBold : 0, .renk = renk.value_or(QColor())});
}

// Builds the product cell as two lines: the bold title, cut after two rows, and under it the code,
// the order count and the pills for returns and cancellations.
DpxHucre urunHucresi(const PzmUrunSatisSatiri &u) {
    DpxHucreSatiri alt;
    // The barcode is preferred and the SKU stands in for it; with neither, both the code and its
    // copy button are left out.
    const QString kod = u.barkod.isEmpty() ? u.sku : u.barkod;
    if (!kod.isEmpty()) {
        // The button's action captures kod by value, because the click comes long after this
        // function and its reference to the row are gone.
        alt << DpxParca::metin(kod, {.boyut = 11, .renk = QColor::fromRgba(P::gri500), .mono = true});
        alt << DpxParca::dugme({.etiket = {},
                                .simge = Ikon{0xf0c5},
                                .eylem = [kod] { QGuiApplication::clipboard()->setText(kod); },
                                .ipucu = QStringLiteral("Barkodu kopyala"),
                                .ic = {4, 2, 4, 2}});
    }
    alt << DpxParca::metin(QStringLiteral("%1 sipariş").arg(u.siparisAdet),
                           {.boyut = 11, .renk = QColor::fromRgba(P::gri500)});
    // The pill depends on the count, its text on the loss: 2 returns with a loss read "İade 2 · "
    // and the amount after a minus sign, while 2 returns with a loss of 0 read "İade 2 · zarar
    // yok".
    if (u.iadeAdet > 0)
        alt << DpxParca::pill({.metin = QStringLiteral("İade %1 · ").arg(u.iadeAdet) +
                                        (u.iadeZarari > 0 ? QStringLiteral("\u2212") + crPara(u.iadeZarari)
                                                          : QStringLiteral("zarar yok")),
                               .arka = QColor::fromRgba(P::turuncu50),
                               .yazi = QColor::fromRgba(P::amber600)});
    if (u.iptalAdet > 0)
        alt << DpxParca::pill({.metin = QStringLiteral("İptal %1 · ").arg(u.iptalAdet) +
                                        (u.iptalZarari > 0 ? QStringLiteral("\u2212") + crPara(u.iptalZarari)
                                                           : QStringLiteral("zarar yok")),
                               .arka = QColor::fromRgba(P::kirmizi50),
                               .yazi = QColor::fromRgba(P::kirmizi600)});
    return DpxHucre::satirlar(
        {{DpxParca::metin(u.baslik, {.agirlik = QFont::Bold, .enFazlaSatir = 2})}, alt});
}

} // namespace

// The controller is a QObject child of the tab, so it needs no delete of its own. After std::move
// the channel has to be read through d_->kanal().
PzmUrunSatisSekmesi::PzmUrunSatisSekmesi(Kapsayici &oturum, PzmKanal kanal, QWidget *ust)
    : QWidget(ust), d_(new PzmUrunSatisDenetleyici(oturum, std::move(kanal), this)) {
    setObjectName(QStringLiteral("pzm-urun-satis"));
    auto *d = dpxDikeyDuzen(this, 10);
    // The fields live outside the part that is rebuilt, so typing keeps its focus and text.
    arac_ = new QWidget(this);
    // Both fields share one handler that reports both texts, whichever was edited, since the
    // controller takes them as a pair.
    const auto yazildi = [this](const QString &) {
        d_->_yazildi(arama_->metin(), no_->metin());
    };
    arama_ = new DpxGirdi({.ipucu = QStringLiteral("Ürün, barkod, SKU, müşteri…"),
                           .onEk = new IkonEtiketi(Ikon{0xf002}, 12, QColor::fromRgba(P::gri400)),
                           .degisti = yazildi},
                          arac_);
    arama_->setObjectName(QStringLiteral("pzm-us-arama"));
    arama_->setFixedWidth(260);
    no_ = new DpxGirdi({.ipucu = QStringLiteral("Sipariş no"), .degisti = yazildi}, arac_);
    no_->setObjectName(QStringLiteral("pzm-us-no"));
    no_->setFixedWidth(170);
    d->addWidget(arac_);
    kaydirma_ = dpxKaydirmaAlani(this);
    d->addWidget(kaydirma_, 1);
    // Later redraws go through planla, but the first ciz below is called directly so that the tab
    // has content before the controller's first signal.
    connect(d_, &PzmUrunSatisDenetleyici::degisti, this, [this] { planla(); });
    ciz();
}

// The redraw is handed to sonrakiCizim_ instead of running inside the controller's signal, since
// ciz replaces the very buttons whose handlers call the controller.
void PzmUrunSatisSekmesi::planla() {
    sonrakiCizim_.iste(this, [this] { ciz(); });
}

// Does nothing without an answer. The text and the file name are built from the answer held at the
// click. A QCoro task starts at once and runs on after its Task object is destroyed, so t may go
// out of scope here.
void PzmUrunSatisSekmesi::_csv() {
    if (d_->son())
        QCoro::Task<> t =
            pzmCsvKaydet(this, pzmUrunSatisCsv(*d_->son()), pzmUrunSatisCsvAdi(d_->kanal().kod, *d_->son()));
}

// Reads the controller anew on each call and keeps no drawing state of its own, apart from the two
// fields' text and the scroll position.
void PzmUrunSatisSekmesi::ciz() {
    const std::optional<PzmUrunSatis> &son = d_->son();
    const QString web = d_->kanal().webYolu(QStringLiteral("urun_satis_detay"));
    QPointer<PzmUrunSatisSekmesi> ben(this);
    // The tool row: its month, buttons and spinner change; the two fields stay.
    QLayout *ad = arac_->layout();
    // The wrapping layout is made on the first draw and reused; a widget can hold only one layout,
    // so later draws empty this one instead of making another.
    if (!ad)
        ad = new SarmaliDuzen(8, 8, false, arac_);
    // takeAt hands over the layout item but not its widget, hence the two separate deletions. The
    // fields are skipped and stay children of arac_. Widgets go by deleteLater, so one still
    // inside its own event handler outlives that handler.
    while (QLayoutItem *o = ad->takeAt(0)) {
        if (QWidget *w = o->widget(); w && w != arama_ && w != no_)
            w->deleteLater();
        delete o;
    }
    // Without an answer there are no months to choose from, so the row is hidden. The fields are
    // then in no layout, yet they keep their text for the next draw that has an answer.
    arac_->setVisible(bool(son));
    if (son) {
        QList<DpxSecenek<QString>> ogeler;
        // The options are pairs of value and label; the value is what aySec gets back when the
        // user picks one.
        for (const auto &[a, e] : d_->aySecenekleri())
            ogeler << DpxSecenek<QString>{a, e};
        auto *secici = new DpxSecici<QString>(
            d_->guncelAy(), ogeler,
            [ben](const QString &a) {
                if (ben)
                    ben->d_->aySec(a);
            },
            arac_);
        secici->setObjectName(QStringLiteral("pzm-us-ay"));
        secici->setFixedWidth(170);
        ad->addWidget(secici);
        ad->addWidget(arama_);
        ad->addWidget(no_);
        // The button follows the applied filter, not the typed text, so it appears only once the
        // controller has taken over what was written.
        if (d_->suzgecli()) {
            auto *temizle = new DpxDugme({.etiket = QStringLiteral("Temizle"),
                                          .eylem =
                                              [ben] {
                                                  if (!ben)
                                                      return;
                                                  // The controller knows the texts but not the fields,
                                                  // so they are emptied here as well; otherwise they
                                                  // would still show words that no longer filter.
                                                  ben->arama_->setMetin(QString());
                                                  ben->no_->setMetin(QString());
                                                  ben->d_->_temizle();
                                              }},
                                         arac_);
            temizle->setObjectName(QStringLiteral("pzm-us-temizle"));
            ad->addWidget(temizle);
        }
        if (d_->yukleniyor())
            ad->addWidget(dpxPikselEtiketi(QStringLiteral("…"), 14, QFont::Bold, P::gri500, arac_));
        auto *csv = new DpxDugme({.etiket = QStringLiteral("CSV"), .simge = Ikon{0xf019}}, arac_);
        csv->setObjectName(QStringLiteral("pzm-us-csv"));
        // With no product rows the button gets no action and is disabled below, so an empty table
        // cannot be exported.
        if (!son->urunler.isEmpty())
            csv->setEylem([ben] {
                if (ben)
                    ben->_csv();
            });
        csv->setEnabled(!son->urunler.isEmpty());
        ad->addWidget(csv);
        auto *w = new DpxDugme({.etiket = QStringLiteral("Web panelinde aç"),
                                .simge = Ikon{0xf35d},
                                .eylem =
                                    [web] {
                                        pzmWebAc(web);
                                    }},
                               arac_);
        w->setEnabled(pzmWebAcilabilir(web));
        ad->addWidget(w);
    }
    // Read before the body is swapped, because the new widget brings its own scroll range.
    const int kayma = kaydirma_->verticalScrollBar()->value();
    QWidget *yeni;
    if (!son) {
        // Reached both while the first answer loads and after a refusal; d_->hata() is what tells
        // the card these cases apart.
        yeni = pzmDurumKarti(
            d_->hata(),
            [ben] {
                if (ben)
                    ben->d_->tekrarDene();
            },
            web);
        yeni->setObjectName(QStringLiteral("pzm-us-durum-karti"));
    } else {
        // Built without a parent, since setWidget below makes the scroll area its owner.
        yeni = govde(*son, nullptr);
    }
    // takeWidget comes first because setWidget would delete the old body on the spot. Taken out,
    // it can wait for deleteLater, after any handler of a button inside it has returned.
    QWidget *eski = kaydirma_->takeWidget();
    kaydirma_->setWidget(yeni);
    if (eski)
        eski->deleteLater();
    // The scroll bar clamps the value to its range, so a body shorter than before ends up at its
    // bottom instead of past it.
    kaydirma_->verticalScrollBar()->setValue(kayma);
}

// Builds the body top to bottom: stale band, notes, two rows of tiles and the product card. It
// reads the answer from s, but the error and the filter state from the controller.
QWidget *PzmUrunSatisSekmesi::govde(const PzmUrunSatis &s, QWidget *ust) {
    auto *kart = new QWidget(ust);
    kart->setObjectName(QStringLiteral("pzm-us-icerik"));
    auto *v = dpxDikeyDuzen(kart, 12, {0, 0, 4, 12});
    QPointer<PzmUrunSatisSekmesi> ben(this);
    // An error next to an answer means the last reload failed and s is the older answer, so the
    // band offers the retry while the figures stay on screen.
    if (const std::exception_ptr h = d_->hata()) {
        auto *bant = pzmEskiVeriBandi(
            h,
            [ben] {
                if (ben)
                    ben->d_->tekrarDene();
            },
            d_->eskiBaslik(), d_->eskiDetay(), kart);
        bant->setObjectName(QStringLiteral("pzm-us-eski"));
        v->addWidget(bant);
    }
    v->addWidget(new PzmBant(
        QStringLiteral("Ürün tablosu ve kâr yalnız TESLİM EDİLEN siparişlerden; iade/iptal kartları "
                       "ayın tüm siparişlerinden. \"Brüt satış\" indirim sonrası satır fiyatıdır; "
                       "\"Net kâr\" KDV ve stopaj düşülmüş, cebe girendir."),
        PzmBantTuru::notr, nullptr, {}, {}, kart));
    // Shown when the answer was cut at s.sinir, so the reader knows the table below does not hold
    // every product.
    if (s.kirpildi) {
        auto *b = new PzmBant(pzmUrunSatisKirpMetni(s.sinir), PzmBantTuru::uyari, nullptr, {}, {}, kart);
        b->setObjectName(QStringLiteral("pzm-us-kirp"));
        v->addWidget(b);
    }
    const PzmUrunSatisOzeti &o = s.ozet;
    auto *ozet =
        new FinKpiSirasi({kutu(0xf466, QStringLiteral("Ürün çeşidi"), QString::number(o.urunSayisi)),
                          kutu(0xf291, QStringLiteral("Satılan adet"), QString::number(o.satilanAdet)),
                          kutu(0xf155, QStringLiteral("Brüt satış"), crPara(o.brutSatis), {},
                               QStringLiteral("Maliyet ") + crPara(o.maliyet)),
                          kutu(0xf201, QStringLiteral("Brüt kâr (vergi öncesi)"), crPara(o.brutKar),
                               pzmIsaretRengi(o.brutKar)),
                          kutu(0xf555, QStringLiteral("Net kâr (cebe giren)"), crPara(o.netKar),
                               pzmIsaretRengi(o.netKar), {}, true)},
                         170, kart);
    ozet->setObjectName(QStringLiteral("pzm-us-ozet"));
    v->addWidget(ozet);
    const PzmUrunSatisRiski &r = s.risk;
    const QColor kirmizi(P::kirmizi600);
    // The two rates and the return loss take a colour only above 0; a month without returns or
    // cancellations keeps the tiles' normal text colour.
    auto *risk = new FinKpiSirasi(
        {kutu(0xf07a, QStringLiteral("Toplam sipariş"), QString::number(r.toplamSiparis), {},
              QStringLiteral("%1 teslim edildi").arg(r.teslimSiparis)),
         kutu(0xf0e2, QStringLiteral("İade oranı"), yuzde(r.iadeOran),
              r.iadeOran > 0 ? std::optional<QColor>(QColor::fromRgba(P::amber600)) : std::nullopt,
              QStringLiteral("%1 sipariş").arg(r.iadeSiparis)),
         kutu(0xf05e, QStringLiteral("İptal oranı"), yuzde(r.iptalOran),
              r.iptalOran > 0 ? std::optional<QColor>(kirmizi) : std::nullopt,
              QStringLiteral("%1 sipariş").arg(r.iptalSiparis)),
         kutu(0xf071, QStringLiteral("İade zararı"), crPara(r.iadeZarari),
              r.iadeZarari > 0 ? std::optional<QColor>(kirmizi) : std::nullopt,
              QStringLiteral("kargo + hizmet + iade kargosu"))},
        170, kart);
    risk->setObjectName(QStringLiteral("pzm-us-risk"));
    v->addWidget(risk);
    v->addWidget(dpxPikselEtiketi(QStringLiteral("İptal + iade oranı ") + yuzde(r.iptalIadeOran) +
                                      QStringLiteral(" · İptal zararı ") + crPara(r.iptalZarari) +
                                      QStringLiteral(" (yalnız ceza)"),
                                  12, QFont::Normal, P::gri500, kart));
    auto *ic = new QWidget;
    auto *iv = dpxDikeyDuzen(ic, 8, {16, 14, 16, 14});
    // Falls back to the raw month value when the answer has no label for it, so the heading never
    // ends empty after the dot.
    const QString etiket = s.ayEtiket.isEmpty() ? s.ay : s.ayEtiket;
    iv->addWidget(
        dpxPikselEtiketi(QStringLiteral("Ürünler · ") + etiket, 15, QFont::DemiBold, P::gri900, ic));
    // The product count is the number of rows in this answer, while the unit count comes from the
    // summary; the two are not derived from each other.
    iv->addWidget(
        dpxPikselEtiketi(QStringLiteral("%1 ürün · %2 adet").arg(s.urunler.size()).arg(o.satilanAdet), 12,
                         QFont::Normal, P::gri500, ic));
    // The empty text depends on the filter: with a search or order number set it speaks of no
    // match, otherwise of a month without deliveries.
    if (s.urunler.isEmpty()) {
        auto *bos = new DpxBos(Ikon{0xf466},
                               d_->suzgecli() ? QStringLiteral("Aramaya uyan teslim edilmiş satış yok.")
                                              : QStringLiteral("Bu ayda teslim edilen sipariş yok."),
                               ic);
        bos->setObjectName(QStringLiteral("pzm-us-bos"));
        iv->addWidget(bos);
    } else {
        // Twelve columns, and each row below has to add its cells in this same order; a column
        // inserted here needs its cell at the same place there.
        auto *t = new DpxTablo({DpxSutun::esnek(QStringLiteral("Ürün"), 4),
                                DpxSutun::sabit(QStringLiteral("Adet"), 70, true),
                                DpxSutun::esnek(QStringLiteral("Brüt satış"), 1, true),
                                DpxSutun::esnek(QStringLiteral("İndirim"), 1, true),
                                DpxSutun::esnek(QStringLiteral("Komisyon"), 1, true),
                                DpxSutun::esnek(QStringLiteral("Kargo"), 1, true),
                                DpxSutun::esnek(QStringLiteral("Hizmet"), 1, true),
                                DpxSutun::esnek(QStringLiteral("KDV"), 1, true),
                                DpxSutun::esnek(QStringLiteral("Maliyet"), 1, true),
                                DpxSutun::esnek(QStringLiteral("Brüt kâr"), 1, true),
                                DpxSutun::esnek(QStringLiteral("Net kâr"), 1, true),
                                DpxSutun::sabit(QStringLiteral("Marj"), 64, true)},
                               1280, ic);
        t->setObjectName(QStringLiteral("pzm-us-tablo"));
        QList<DpxSatir> satirlar;
        for (const PzmUrunSatisSatiri &u : s.urunler) {
            // The withholding amount travels with the VAT cell instead of having a column of its
            // own.
            const DpxHucre kdv = DpxHucre::parca(DpxParca{
                DpxParca::Metin{crSayi(u.kdv), {}, {-1, -1}, QStringLiteral("Stopaj ") + crPara(u.stopaj)}});
            // A cost of 0 or less turns red. The margin is optional: a missing one shows a dash,
            // which keeps it apart from a real margin of 0.
            satirlar << DpxSatir{
                urunHucresi(u),
                DpxHucre::metin(QString::number(u.satilanAdet)),
                sayi(u.brutSatis),
                sayi(u.indirim),
                sayi(u.komisyon),
                sayi(u.kargo),
                sayi(u.hizmet),
                kdv,
                sayi(u.maliyet, u.maliyet <= 0 ? std::optional<QColor>(kirmizi) : std::nullopt),
                sayi(u.brutKar, pzmIsaretRengi(u.brutKar)),
                sayi(u.netKar, pzmIsaretRengi(u.netKar), true),
                u.marj ? DpxHucre::metin(yuzde(*u.marj), {.renk = pzmIsaretRengi(*u.marj)})
                       : DpxHucre::metin(QStringLiteral("—"))};
        }
        t->satirlariAyarla(satirlar);
        iv->addWidget(t);
    }
    // The card is created without a parent and gets one when the layout adds it; the stretch after
    // it keeps a short body at the top.
    v->addWidget(new DpxKart(ic));
    v->addStretch(1);
    return kart;
}

} // namespace tarvix
