/*
 * Shows one order's detail in a side panel, with its profit breakdown, its re-shipments and the
 * hand-entered shipping cost. The panel watches the detail provider for its order number; a change
 * signal leads to yenile, which picks a body, spinner or error text and swaps it into the scroll
 * area. Actions don't edit what is on screen: after a write they call tazele, which reloads the
 * providers, and the new value comes back through the same signal. The two cost write flows belong
 * to the panel and not to the body, so they must exist before the first body is built and they
 * outlast each rebuild. Dialogs and writes run as coroutines that check a QPointer after waiting,
 * because the panel can be closed meanwhile.
 */
#include "app/ekranlar/eticaret/site_siparis_panel.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/eticaret/site_siparis_bicim.h"
#include "app/ekranlar/eticaret/site_siparis_islem.h"
#include "app/ekranlar/eticaret/site_siparis_islem_veri.h"
#include "app/ekranlar/eticaret/site_siparis_liste.h"
#include "app/ekranlar/eticaret/site_siparis_parcalar.h"
#include "app/ekranlar/eticaret/site_siparis_yazma.h"
#include "app/ekranlar/eticaret/site_siparis_yg.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pencere.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// Each path serves both as the request target and as part of the write flow's key, so a flow and
// the ssGonderim call used with it must take the same constant.
const QString kGiderKaydet = QStringLiteral("/eticaret/site-yg/gider-kaydet");
const QString kGiderSil = QStringLiteral("/eticaret/site-yg/gider-sil");

// One decimal with a comma: 12.34 gives "12,3" and -4 gives "-4,0". QString::number ignores the
// locale and adds no thousands separator, so the only dot to replace is the decimal one.
QString marj(double x) {
    return QString::number(x, 'f', 1).replace(u'.', u',');
}

QWidget *cizgi() {
    auto *c = new QFrame;
    c->setFixedHeight(1);
    c->setStyleSheet(QStringLiteral("background:%1;").arg(Tema::stilRengi(gri200)));
    return c;
}

} // namespace

// Builds up to two lines, the street address and then "district / city". Empty parts are left out
// before joining, so no stray separator appears: with only a city the result is just that city,
// and with nothing filled in it is an empty string.
QString ssAdres(const SsDetay &d) {
    QStringList yer;
    if (!d.ilce.isEmpty())
        yer << d.ilce;
    if (!d.satir.sehir.isEmpty())
        yer << d.satir.sehir;
    QStringList l;
    if (!d.adres.isEmpty())
        l << d.adres;
    if (!yer.isEmpty())
        l << yer.join(QStringLiteral(" / "));
    return l.join(u'\n');
}

// Turns the profit figures into label and value rows in display order. Nothing is summed here: the
// net profit and margin are taken from k as they come, so adding or hiding a row does not change
// the result line.
QList<SsKarSatiri> ssKarSatirlari(const SsKar &k) {
    QList<SsKarSatiri> l;
    l << SsKarSatiri{QStringLiteral("Ürün maliyeti"),
                     k.maliyet > 0 ? ssEksiTl(k.maliyet) : QStringLiteral("—")};
    // Three cases are kept apart: a commission above zero is shown as a deduction, a defined rate
    // with no commission shows a zero amount, and an undefined rate shows a dash. The rate is
    // added to the label only when it is above zero.
    if (!k.komisyonTanimsiz)
        l << SsKarSatiri{
            QStringLiteral("POS komisyonu") +
                (k.komisyonOran > 0 ? QStringLiteral(" · %") + ssOran(k.komisyonOran) : QString()),
            k.komisyon > 0 ? ssEksiTl(k.komisyon) : ssTl(0)};
    else
        l << SsKarSatiri{QStringLiteral("POS komisyonu · oran tanımsız"), QStringLiteral("—")};
    l << SsKarSatiri{QStringLiteral("Kargo gideri") + (k.kargoGiderKaynak.isEmpty()
                                                           ? QString()
                                                           : QStringLiteral(" · ") + k.kargoGiderKaynak),
                     k.kargoGider > 0 ? ssEksiTl(k.kargoGider) : QStringLiteral("—")};
    // Both re-shipment rows depend on the count alone, so with one re-shipment and a product cost
    // of 0 the cost row still appears.
    if (k.ygAdet > 0) {
        l << SsKarSatiri{QStringLiteral("Yeniden gönderim kargosu · %1 gönderim").arg(k.ygAdet),
                         ssEksiTl(k.ygKargo)};
        l << SsKarSatiri{QStringLiteral("Yeniden gönderilen ürün maliyeti"), ssEksiTl(k.ygMaliyet)};
    }
    // Without a VAT difference there are no tax rows at all. With one, but with bilinir false, a
    // single row says the figure comes once the cost is entered, and the withholding row is left
    // out too.
    if (k.kdvFarki) {
        if (!k.bilinir) {
            l << SsKarSatiri{QStringLiteral("KDV mahsubu / Stopaj"), QStringLiteral("maliyet girilince")};
        } else {
            // The sign is written by hand, so the amount goes in as an absolute value to avoid a
            // double minus. A difference of 120 reads as VAT payable with "-" before 120; -45
            // reads as VAT carried over with "+" before 45. Zero counts as payable.
            const double f = *k.kdvFarki;
            l << SsKarSatiri{(f >= 0 ? QStringLiteral("Ödenecek KDV") : QStringLiteral("Devreden KDV")) +
                                 QStringLiteral(" · mahsup"),
                             (f >= 0 ? QStringLiteral("-") : QStringLiteral("+")) + ssTl(std::fabs(f))};
            if (k.stopaj > 0)
                l << SsKarSatiri{QStringLiteral("Stopaj · %") + ssOran(k.stopajOran), ssEksiTl(k.stopaj)};
        }
    }
    // The last two values are the colour and the bold flag, in that order; ssBilgi takes them the
    // other way round. A net profit of exactly 0 is still green.
    l << SsKarSatiri{QStringLiteral("Net kâr"), ssTl(k.netKar) + QStringLiteral(" · %") + marj(k.karMarji),
                     QColor::fromRgb(k.netKar >= 0 ? yesil700 : kirmizi600), true};
    return l;
}

// Notes that explain gaps in the rows of ssKarSatirlari: products with no cost, and a missing
// commission rate. Both can apply at once, and the list is empty when neither does.
QStringList ssKarNotlari(const SsKar &k) {
    QStringList l;
    if (k.maliyetiOlmayan > 0)
        l << QStringLiteral("%1 ürünün maliyeti girilmemiş; kâr eksik hesaplanır.").arg(k.maliyetiOlmayan);
    if (k.komisyonTanimsiz)
        l << QStringLiteral(
            "Sitenin POS komisyon oranı girilmemiş; kâr komisyon düşülmeden hesaplanıyor. Oran: Mağaza "
            "Paneli › POS Entegrasyonu.");
    return l;
}

// The number and the callback are moved into members, so the constructor body must read no_ and
// kapat_, not the parameters. The local ust_ is the title row's layout, not a member; ust is the
// parent widget.
SsDetayPaneli::SsDetayPaneli(Kapsayici &oturum, QString no, std::function<void()> kapat, QWidget *ust)
    : QFrame(ust), oturum_(oturum), no_(std::move(no)), kapat_(std::move(kapat)) {
    setObjectName(QStringLiteral("ssDetayPaneli"));
    setStyleSheet(
        QStringLiteral("QFrame#ssDetayPaneli{background:%1;border:1px solid %2;border-radius:14px;}")
            .arg(Tema::stilRengi(beyaz), Tema::stilRengi(gri200)));
    auto *d = dpxDikeyDuzen(this, 8, {14, 10, 10, 10});
    auto *ust_ = new QHBoxLayout;
    QLabel *baslik = ssEtiket(QStringLiteral("Sipariş ") + no_, 15, QFont::Bold, kul900);
    baslik->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ust_->addWidget(baslik, 1);
    auto *panelde = new DpxDugme({.simge = Ikon{0xf35d},
                                  .eylem =
                                      [n = no_] {
                                          // The number is percent-encoded so that a character such
                                          // as "&" or "#" stays inside the query value: "A&1" is
                                          // sent as "A%261". The encoded bytes are plain ASCII,
                                          // which is why fromLatin1 is enough.
                                          siteyiAc(QStringLiteral("/eticaret/site/siparisler/detay?no=") +
                                                   QString::fromLatin1(QUrl::toPercentEncoding(n)));
                                      },
                                  .ipucu = QStringLiteral("Panelde aç"),
                                  .ic = {8, 5, 8, 5}});
    auto *kapatDugmesi = new DpxDugme({.simge = Ikon{0xf00d},
                                       .eylem =
                                           [this] {
                                               // The callback may be empty, and calling an empty
                                               // std::function throws.
                                               if (kapat_)
                                                   kapat_();
                                           },
                                       .ipucu = QStringLiteral("Kapat"),
                                       .ic = {8, 5, 8, 5}});
    kapatDugmesi->setObjectName(QStringLiteral("ssPanelKapat"));
    ust_->addWidget(panelde);
    ust_->addWidget(kapatDugmesi);
    d->addLayout(ust_);
    d->addWidget(cizgi());
    kaydirma_ = dpxDikeyKaydirma();
    d->addWidget(kaydirma_, 1);

    // The key joins the path and the order number, so saving and deleting have separate flows for
    // the same order. The two-argument arg fills both places in one pass, so a "%1" inside a value
    // would not be replaced again.
    const QString anahtar = QStringLiteral("ss:%1:%2");
    giderKaydetAkisi_ = ssYazmaAkisi(oturum, kGiderKaydet, anahtar.arg(kGiderKaydet, no_), {}, this);
    giderSilAkisi_ = ssYazmaAkisi(oturum, kGiderSil, anahtar.arg(kGiderSil, no_), {}, this);
    // The watch handle is a member, so the watch lasts as long as the panel. It has to be assigned
    // before the connect, which takes the signal from it.
    izleme_ = ssDetayProvider(oturum).izle(no_);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &SsDetayPaneli::yenile);
    // The signal reports changes only, so the current state is drawn once by hand. If the detail
    // is already loaded this builds the full body at once, which is why both flows are created
    // above.
    yenile();
}

SsDetayPaneli::~SsDetayPaneli() = default;

// Reloads the detail, the order's operations and the order list, since a write here can change
// what each of them shows. It returns without waiting; the new detail arrives later through
// yenile.
void SsDetayPaneli::tazele() {
    ssDetayProvider(oturum_).yenile(no_);
    ssIslemProvider(oturum_).yenile(no_);
    ssPanelProvider(oturum_).yenile();
}

// A value wins over an error, so the error text appears only when there is no detail to show and
// no load is running. The remaining case, nothing loaded yet, shows the spinner.
void SsDetayPaneli::yenile() {
    const auto &durum = izleme_.durum();
    // The last detail stays while a reload runs or after one failed; the body is built again
    // for a new value.
    QWidget *yeni = nullptr;
    if (durum.deger) {
        // Both members are set only after a first detail has been drawn. Until then a value that
        // arrives while loading is still built, so the spinner does not stay in front of usable
        // data.
        if (son_ && govde_ && durum.yukleniyor)
            return;
        son_ = durum.deger;
        yeni = govdeKur(*durum.deger);
    } else if (durum.hata && !durum.yukleniyor) {
        QLabel *l = ssEtiket(etHataMetni(durum.hata), 13, QFont::Normal, gri500);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        yeni = l;
    } else {
        auto *w = new QWidget;
        auto *d = new QVBoxLayout(w);
        d->addStretch(1);
        d->addWidget(new DpxDonenSimge(18, mavi600), 0, Qt::AlignHCenter);
        d->addStretch(1);
        yeni = w;
    }
    // The position must be read before the old body is taken out, because the scroll range shrinks
    // with it.
    const int kaydirmaY = kaydirma_->verticalScrollBar() ? kaydirma_->verticalScrollBar()->value() : 0;
    // takeWidget hands the old body over to us; left in place, setWidget would delete it on the
    // spot. deleteLater waits for the event loop, so a button of the old body whose click led here
    // can finish its handler first.
    QWidget *eski = kaydirma_->takeWidget();
    if (eski)
        eski->deleteLater();
    govde_ = yeni;
    kaydirma_->setWidget(yeni);
    // A reload keeps the reader where they were, once the new body is laid out.
    QTimer::singleShot(0, kaydirma_, [k = QPointer<QScrollArea>(kaydirma_), kaydirmaY] {
        if (k)
            k->verticalScrollBar()->setValue(kaydirmaY);
    });
}

// Builds the whole body for one detail and returns it without a parent; yenile gives it to the
// scroll area. d is a reference good only during this call, so handlers that run later copy what
// they need from it.
QWidget *SsDetayPaneli::govdeKur(const SsDetay &d) {
    auto *w = new QWidget;
    auto *dizi = dpxDikeyDuzen(w, 6, {0, 4, 6, 12});
    const SsSatir &b = d.satir;
    // Header row.
    auto *ust = new QHBoxLayout;
    const SsRozet r = ssDurumRozeti(b.sekme, b.durumAd, b.iptal);
    ust->addWidget(ssRozet(r.etiket, r.renk));
    ust->addWidget(ssEtiket(destekTarih(b.siparisTarih), 12, QFont::Normal, gri500));
    ust->addStretch(1);
    ust->addWidget(ssEtiket(ssTl(b.toplamTutar), 18, QFont::ExtraBold, kul900));
    dizi->addLayout(ust);
    QPointer<SsDetayPaneli> ben(this);
    // Shared by the child sections as their "something changed" callback. It holds a QPointer, so
    // a call that arrives after the panel is gone does nothing.
    const auto tazele = [ben] {
        if (ben)
            ben->tazele();
    };
    dizi->addWidget(new SsIslemBolumu(oturum_, b.siparisNo, d.kalemler, tazele));

    dizi->addWidget(ssBaslik(QStringLiteral("Müşteri")));
    dizi->addWidget(ssBilgi(QStringLiteral("Ad"), b.musteri));
    dizi->addWidget(ssBilgi(QStringLiteral("Telefon"), d.telefon));
    dizi->addWidget(ssBilgi(QStringLiteral("E-posta"), d.eposta));
    dizi->addWidget(ssBilgi(QStringLiteral("Adres"), ssAdres(d)));
    dizi->addWidget(ssBilgi(QStringLiteral("Ödeme"), b.odemeAd));

    dizi->addWidget(ssBaslik(QStringLiteral("Kargo")));
    dizi->addWidget(ssBilgi(QStringLiteral("Seçilen kargo"),
                            b.kargoBilgi.secilen.isEmpty() ? QStringLiteral("Seçim yok (desi modu kapalı)")
                                                           : b.kargoBilgi.secilen));
    dizi->addWidget(ssBilgi(QStringLiteral("Kargo firması"), b.kargoBilgi.firma));
    if (!b.kargoTakip.isEmpty()) {
        // The tracking value can be an address or a bare code. One that starts with "http" becomes
        // a button, a code such as "7340012" is shown as text, and an empty value gives no row.
        if (b.kargoTakip.startsWith(QLatin1String("http"))) {
            auto *satir = new QHBoxLayout;
            QLabel *e = ssEtiket(QStringLiteral("Takip"), 12, QFont::Normal, gri500);
            e->setFixedWidth(130);
            satir->addWidget(e);
            auto *link = new DpxDugme({.etiket = QStringLiteral("Takip sayfasını aç"),
                                       .simge = Ikon{0xf35d},
                                       .eylem = [u = b.kargoTakip] { ssTakipEt(u); },
                                       .ic = {8, 4, 8, 4}});
            satir->addWidget(link);
            satir->addStretch(1);
            dizi->addLayout(satir);
        } else {
            dizi->addWidget(ssBilgi(QStringLiteral("Takip"), b.kargoTakip));
        }
    }

    dizi->addWidget(
        ssBaslik(QStringLiteral("Ürünler"),
                 ssEtiket(QStringLiteral("%1 kalem").arg(d.kalemler.size()), 11, QFont::Normal, gri500)));
    for (const SsKalem &k : d.kalemler) {
        auto *satir = new QHBoxLayout;
        auto *sol = new QVBoxLayout;
        sol->setSpacing(1);
        QLabel *ad = ssEtiket(k.baslik, 12, QFont::DemiBold, kul900);
        ad->setWordWrap(true);
        // A long title wraps but is held to this height, so it cannot stretch the row; what does
        // not fit is cut off.
        ad->setMaximumHeight(34);
        sol->addWidget(ad);
        QStringList alt;
        if (!k.stokKodu.isEmpty())
            alt << k.stokKodu;
        if (!k.varyant.isEmpty())
            alt << k.varyant;
        // The quantity is always added, so the line is not empty even without a stock code or
        // variant: "SK-1 · Mavi · 2 adet" or just "2 adet".
        alt << QStringLiteral("%1 adet").arg(k.adet);
        sol->addWidget(ssEtiket(alt.join(QStringLiteral(" · ")), 11, QFont::Normal, gri500));
        satir->addLayout(sol, 1);
        satir->addWidget(ssEtiket(ssTl(k.tutar), 12, QFont::DemiBold, kul900), 0, Qt::AlignTop);
        dizi->addLayout(satir);
    }

    dizi->addWidget(ssBaslik(QStringLiteral("Tutarlar")));
    dizi->addWidget(ssBilgi(QStringLiteral("Ara toplam"), ssTl(d.araTutar)));
    if (d.indirimTutar > 0)
        dizi->addWidget(ssBilgi(QStringLiteral("İndirim"), ssEksiTl(d.indirimTutar)));
    dizi->addWidget(ssBilgi(QStringLiteral("KDV"), ssTl(d.kdvTutar)));
    dizi->addWidget(ssBilgi(QStringLiteral("Kargo (müşteri)"), ssTl(d.kargoTutar)));
    dizi->addWidget(ssBilgi(QStringLiteral("Toplam"), ssTl(b.toplamTutar), true));

    // The profit part is optional; without it the heading is left out as well.
    if (d.kar) {
        dizi->addWidget(ssBaslik(QStringLiteral("Tahmini kâr")));
        for (const SsKarSatiri &s : ssKarSatirlari(*d.kar))
            dizi->addWidget(ssBilgi(s.etiket, s.deger, s.kalin, s.renk));
        for (const QString &n : ssKarNotlari(*d.kar)) {
            QLabel *l = ssEtiket(n, 11, QFont::Normal, gri500);
            l->setWordWrap(true);
            dizi->addWidget(l);
        }
    }

    // Read once per build, so a change in the write permission shows only after the body is
    // rebuilt. Without it the buttons stay visible but disabled, with the reason as a tooltip.
    const bool yazabilir = ssYazabilir(oturum_);
    QWidget *yeni = nullptr;
    // A cancelled order gets no button for a new re-shipment, and the heading is then given a null
    // widget. Re-shipments it already has are still listed below.
    if (!b.iptal) {
        auto *dugme =
            new DpxDugme({.etiket = QStringLiteral("Yeni"), .simge = Ikon{0x2b}, .ic = {10, 4, 10, 4}});
        dugme->setObjectName(QStringLiteral("ssYgYeni"));
        dugme->setEylem([ben, detay = d] {
            // The coroutine takes its data as parameters, which are copied into its frame.
            // Captures would live in the temporary lambda and be gone after the first wait. The
            // copied detail also keeps the dialog independent of a body rebuild behind it.
            [](QPointer<SsDetayPaneli> ben, SsDetay detay) -> QCoro::Task<> {
                if (!ben)
                    co_return;
                const bool olustu = co_await ssYgOlusturPenceresi(ben, &ben->oturum_, detay);
                if (ben && olustu)
                    ben->tazele();
            }(ben, detay);
        });
        if (!yazabilir) {
            dugme->setEnabled(false);
            dugme->setToolTip(kEtYetkiYokMetni);
        }
        yeni = dugme;
    }
    dizi->addWidget(ssBaslik(QStringLiteral("Yeniden gönderim"), yeni));
    if (d.yenidenGonderimler.isEmpty()) {
        QLabel *l = ssEtiket(
            QStringLiteral("Bu sipariş için yeniden gönderim yok (hasarlı / eksik ürün için oluşturun)."), 12,
            QFont::Normal, gri500);
        l->setWordWrap(true);
        dizi->addWidget(l);
    }
    for (const SsYenidenGonderim &y : d.yenidenGonderimler)
        dizi->addWidget(new SsYgKarti(oturum_, y, tazele));

    dizi->addWidget(ssBaslik(QStringLiteral("Kargo gideri (elle)")));
    auto *gider = new QHBoxLayout;
    // These handlers may hold the bare this pointer, since the buttons sit in the body and the
    // body is a descendant of the panel.
    auto *gir = new DpxDugme({.etiket = QStringLiteral("Gider gir"), .eylem = [this] {
                                  giderGir();
                              }});
    gir->setObjectName(QStringLiteral("ssGiderGir"));
    auto *sil = new DpxDugme({.etiket = QStringLiteral("Elle gideri sil"), .eylem = [this] {
                                  giderSil();
                              }});
    sil->setObjectName(QStringLiteral("ssGiderSil"));
    for (DpxDugme *x : {gir, sil})
        if (!yazabilir) {
            x->setEnabled(false);
            x->setToolTip(kEtYetkiYokMetni);
        }
    gider->addWidget(gir);
    gider->addWidget(sil);
    gider->addStretch(1);
    dizi->addLayout(gider);
    // The bands are created anew with each body, but they attach to the panel's own flows, so a
    // write whose outcome is unclear is not forgotten when the detail reloads.
    dizi->addWidget(new SsBelirsizBandi(static_cast<SsYazmaAkisi *>(giderKaydetAkisi_), tazele));
    dizi->addWidget(new SsBelirsizBandi(static_cast<SsYazmaAkisi *>(giderSilAkisi_), tazele));
    dizi->addWidget(ssEtiket(QStringLiteral("Fatura ve Geliver etiket satın alma web panelindedir."), 11,
                             QFont::Normal, gri500));
    dizi->addStretch(1);
    return w;
}

// Opens the form for the shipping cost and reloads the panel if it closes with true. The form is
// built first, then the save handler, then the window, and the coroutine waits until the window
// closes.
void SsDetayPaneli::giderGir() {
    [](QPointer<SsDetayPaneli> ben) -> QCoro::Task<> {
        if (!ben)
            co_return;
        auto *govde = new QWidget;
        auto *g = new QVBoxLayout(govde);
        g->setSpacing(10);
        auto *tutar = new DpxGirdi({.sayisal = true});
        tutar->setObjectName(QStringLiteral("ssGiderTutar"));
        auto *firma = new DpxGirdi(DpxGirdi::Ayar{});
        auto *aciklama = new DpxGirdi(DpxGirdi::Ayar{});
        const auto alan = [](const QString &baslik, QWidget *girdi) {
            auto *w = new QWidget;
            auto *d = dpxDikeyDuzen(w, 4);
            d->addWidget(ssEtiket(baslik, 12, QFont::DemiBold, gri600));
            d->addWidget(girdi);
            return w;
        };
        auto *ikili = new QHBoxLayout;
        ikili->addWidget(alan(QStringLiteral("Tutar (₺) *"), tutar), 1);
        ikili->addWidget(alan(QStringLiteral("Kargo firması"), firma), 1);
        g->addLayout(ikili);
        g->addWidget(alan(QStringLiteral("Açıklama"), aciklama));
        QLabel *not_ = ssEtiket(
            QStringLiteral("Elle girilen gider, siteden ve Geliver aynasından gelen giderin önüne geçer."),
            11, QFont::Normal, gri500);
        not_->setWordWrap(true);
        g->addWidget(not_);
        auto *akis = static_cast<SsYazmaAkisi *>(ben->giderKaydetAkisi_);
        // When the band calls back, the window closes with true, the same result as a successful
        // save, so the panel reloads here too.
        g->addWidget(new SsBelirsizBandi(akis, [govde] { dpxDiyalogKapat(govde, true); }));
        // The save handler needs the window, but the window is created after it. The shared
        // pointer is filled in once the window exists; the QPointer inside turns null if the
        // window is destroyed.
        auto ref = std::make_shared<QPointer<DpxFormPenceresi>>();
        const EtAktarim *aktarim = &ssAktarim(ben->oturum_);
        const QString no = ben->no_;
        const auto kaydet = [ref, govde, tutar, firma, aciklama, akis, aktarim, no] {
            // The field texts are read at the moment of the click and passed by value, so edits
            // made while the request runs do not change what is sent. The order number is a copy
            // too, so this coroutine does not depend on the panel.
            [](QPointer<DpxFormPenceresi> p, QWidget *govde, QString tutar, QString firma, QString aciklama,
               QPointer<SsYazmaAkisi> akis, const EtAktarim *aktarim, QString no) -> QCoro::Task<> {
                if (!p)
                    co_return;
                // The amount goes as it reads, only one of 0 or more; a text that does not read
                // says why.
                const DpxSayiOkumasi okuma = dpxSayiCoz(tutar, etTutarKurali());
                if (!okuma.tamam()) {
                    co_await dpxHata(govde, QStringLiteral("Tutar gerekli"),
                                     okuma.bos()
                                         ? QStringLiteral("Kargo için ödediğiniz tutarı girin (KDV dahil).")
                                         : okuma.hata);
                    co_return;
                }
                const Json g = SsIstemci::giderKaydetGovdesi(no, tutar, aciklama, firma);
                QCoro::Task<std::optional<SsYazmaSonucu>> kayit =
                    ssKaydet(p->durum(), akis, g, ssGonderim(aktarim, kGiderKaydet, g));
                const std::optional<SsYazmaSonucu> s = co_await std::move(kayit);
                // The window may have been closed during the request, and an empty result means
                // there is no outcome to report. Both end quietly.
                if (!p || !s)
                    co_return;
                if (s->tamam) {
                    dpxDiyalogKapat(p, true);
                    co_return;
                }
                // A definite failure shows its message and leaves the window open with the entries
                // intact. An unclear outcome gets no error box, because the write may have gone
                // through; the band in the form follows the same flow.
                if (!s->belirsiz)
                    co_await dpxHata(p, QStringLiteral("Kaydedilemedi"), s->hata);
            }(*ref, govde, tutar->metin(), firma->metin(), aciklama->metin(), akis, aktarim, no);
        };
        auto *pencere = new DpxFormPenceresi(
            {.baslik = QStringLiteral("Kargo gideri · ") + no, .govde = govde, .enFazlaGenislik = 440});
        *ref = pencere;
        QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, pencere, kaydet);
        // The opening values are captured now, before the user can type. The form counts as
        // changed only while its values differ from them, so typing "50" and clearing it again
        // leaves nothing to warn about.
        pencere->kirliIslevAyarla([g = QPointer<QWidget>(govde), acilis = formAlanDegerleri(govde)] {
            return g && formAlanDegerleri(g) != acilis;
        });
        // Closing without a result gives an empty QVariant, which reads as false, so a cancelled
        // form causes no reload.
        const QVariant sonuc = co_await formPenceresiAc(ben, pencere);
        if (ben && sonuc.toBool())
            ben->tazele();
    }(this);
}

// Asks for confirmation, sends the delete and then handles three outcomes. The panel is checked
// again after each wait before it is used.
void SsDetayPaneli::giderSil() {
    [](QPointer<SsDetayPaneli> ben) -> QCoro::Task<> {
        if (!ben)
            co_return;
        DpxOnayAyari a;
        a.maddeler = {QStringLiteral("Gider yeniden siteden / Geliver aynasından okunur.")};
        a.tehlike = true;
        const bool evet = co_await dpxOnay(ben, QStringLiteral("Elle girilen kargo gideri silinsin mi?"),
                                           QStringLiteral("Sil"), a);
        if (!ben || !evet)
            co_return;
        const Json g{{"no", ben->no_.toStdString()}};
        // Taken from the panel only after the check above, and before the next wait. Everything
        // the request needs from ben is read while the panel is known to exist.
        QPointer<SsYazmaAkisi> akis = static_cast<SsYazmaAkisi *>(ben->giderSilAkisi_);
        const SsYazmaSonucu s = co_await ssYaz(akis, g, ssGonderim(&ssAktarim(ben->oturum_), kGiderSil, g));
        if (!ben)
            co_return;
        if (s.tamam) {
            dpxBildirim(ben, QStringLiteral("Kargo gideri silindi"));
            ben->tazele();
        } else if (!s.belirsiz) {
            // A definite failure leaves the data as it was, so a message is enough and nothing is
            // reloaded.
            co_await dpxHata(ben, QStringLiteral("Silinemedi"), s.hata);
        } else {
            // With an unclear outcome the server may have deleted the cost already, so the detail
            // is loaded again to show what is really there, without announcing success.
            ben->tazele();
        }
    }(this);
}

} // namespace tarvix
