/*
 * Shows one product's channel status and rebuilds the view each time the watched read reports a
 * change. The state held by izleme_ decides what yenile() draws: the full content, a spinner or an
 * error with a retry. The full content is a summary row, an optional note, a grid with one card
 * per channel and a footnote. The grid moves the same cards between columns as its width changes,
 * while a rebuild makes new cards, whose breakdowns start closed. Amounts and percentages arrive
 * computed and are only formatted and coloured here.
 */
#include "app/ekranlar/depo/kart/urun_kanal_sekmesi.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/fiyat/fiyat_parcalari.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/ikon_etiketi.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

// A caption in capitals over a bold value.
QWidget *hucre(const QString &baslik, const QString &deger, QRgb renk, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = dpxDikeyDuzen(w, 2);
    d->addWidget(fiyatEtiketi(ukBaslik(baslik), 10.5, QFont::DemiBold, P::gri500, w));
    // A renk of 0 stands for no colour of its own and becomes gri900, so callers pass 0 for
    // ordinary values and for the dash.
    auto *degerYazisi = fiyatEtiketi(deger, 13.5, QFont::Bold, renk ? renk : P::gri900, w);
    degerYazisi->setObjectName(QStringLiteral("deger"));
    d->addWidget(degerYazisi);
    // The object name carries the caption as it was passed, before ukBaslik changes its letters,
    // for example "hucre:Stok".
    w->setObjectName(QStringLiteral("hucre:") + baslik);
    return w;
}

// A net profit of 12.3 with a margin of 20 reads "12,30 ₺ · %20"; without a margin the amount
// stands alone.
QString netKarMetni(const UkKar &kar) {
    QString metin = ukTl(kar.netKar);
    if (kar.karMarji)
        metin += QStringLiteral(" · ") + ukYuzde(*kar.karMarji);
    return metin;
}

// Exactly 0 counts as no loss and stays green, in line with paintEvent, which reddens the border
// only below 0.
QRgb netRengi(double net) {
    return net >= 0 ? P::yesil700 : P::kirmizi600;
}

// The label takes all spare width, so the amounts line up at the right edge. The sign is the
// caller's business: tutar is written as it comes.
QWidget *dokumSatiri(const QString &etiket, double tutar, bool kalin, QRgb renk, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = dpxYatayDuzen(w);
    d->addWidget(fiyatEtiketi(etiket, 12, kalin ? QFont::Bold : QFont::Normal, P::gri600, w), 1);
    auto *deger = fiyatEtiketi(ukTl(tutar), 12, kalin ? QFont::Bold : QFont::Medium, renk, w);
    deger->setAlignment(Qt::AlignRight);
    d->addWidget(deger);
    return w;
}

} // namespace

// yenile() reads izleme_ and adds to dizi_, so both must exist before it runs. The direct call
// draws the state already there; the signal covers changes after the connection.
UrunKanalSekmesi::UrunKanalSekmesi(Kapsayici &oturum, qint64 kartId, std::function<void()> paneldeDuzenle,
                                   QWidget *ust)
    : QWidget(ust), oturum_(oturum), kartId_(kartId), paneldeDuzenle_(std::move(paneldeDuzenle)),
      izleme_(ukDurumProvider(oturum).izle(kartId)) {
    setObjectName(QStringLiteral("urunKanalSekmesi"));
    dizi_ = dpxDikeyDuzen(this, 12);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &UrunKanalSekmesi::yenile);
    yenile();
}

void UrunKanalSekmesi::yenile() {
    // "Tekrar dene" starts the read while it is being clicked: what it stands in goes a turn later.
    if (icerik_) {
        // Deletion waits for the event loop, so the old content is hidden first; otherwise it
        // would stand above the new one until then.
        icerik_->hide();
        icerik_->deleteLater();
    }
    icerik_ = new QWidget(this);
    auto *d = dpxDikeyDuzen(icerik_, 12);
    dizi_->addWidget(icerik_);
    const SaglayiciDurumu<UkDurum> &durum = izleme_.durum();
    // A value wins over the other two fields: while a card is read again, or after that read
    // fails, the last known channels stay on screen. Spinner and error appear only when there is
    // no value at all.
    if (!durum.deger) {
        if (durum.yukleniyor) {
            auto *govde = new QWidget;
            auto *g = dpxYatayDuzen(govde, -1, {20, 28, 20, 28});
            g->addStretch(1);
            g->addWidget(new DpxDonenSimge(16, P::mavi600));
            g->addStretch(1);
            d->addWidget(new DpxKart(govde));
        } else {
            QString metin = QStringLiteral("Pazaryeri durumu alınamadı.");
            try {
                // Rethrowing is how the stored exception's type is found. An ApiException supplies
                // its own message and anything else keeps the general text. The pointer must not
                // be null, so a state with neither value nor loading has to carry an error.
                std::rethrow_exception(durum.hata);
            } catch (const ApiException &e) {
                metin = e.message();
            } catch (...) {
            }
            // The retry captures the provider and the id by value and not the tab, because the
            // button sits in content that yenile() replaces as soon as the new read is announced.
            UkDurumSaglayici *aile = &ukDurumProvider(oturum_);
            const qint64 id = kartId_;
            auto *hata = DpxDurumKarti::hata(
                metin, [aile, id] { aile->yenile(id); }, DpxDurumKarti::Cerceve::yok);
            hata->setObjectName(QStringLiteral("kanalHatasi"));
            d->addWidget(new DpxKart(hata));
        }
        return;
    }
    const UkDurum &u = *durum.deger;
    const UkOzet o = ukOzet(u);

    auto *ozet = new QWidget;
    auto *od = dpxYatayDuzen(ozet, 28, {16, 14, 16, 14});
    od->addWidget(hucre(QStringLiteral("Maliyet"), o.maliyet, 0, ozet));
    od->addWidget(hucre(QStringLiteral("Fiyat aralığı"), o.fiyatAraligi, 0, ozet));
    // ukOzet fills these two texts only with karIzin, so without the right the cells are left out
    // instead of standing empty.
    if (u.karIzin) {
        od->addWidget(hucre(QStringLiteral("En kârlı"), o.enKarli, 0, ozet));
        od->addWidget(hucre(QStringLiteral("Zarar eden"), o.zararEden, o.zararVar ? P::kirmizi600 : 0, ozet));
    }
    od->addStretch(1);
    auto *panel = new DpxDugme(
        {.etiket = QStringLiteral("Panelde düzenle"), .simge = Ikon{0xf08e}, .eylem = paneldeDuzenle_});
    panel->setObjectName(QStringLiteral("paneldeDuzenle"));
    od->addWidget(panel, 0, Qt::AlignVCenter);
    d->addWidget(new DpxKart(ozet));
    if (!o.not_.isEmpty()) {
        auto *not_ = fiyatEtiketi(o.not_, 12, QFont::Normal, P::gri500, icerik_);
        not_->setObjectName(QStringLiteral("kanalNotu"));
        d->addWidget(not_);
    }
    QList<QWidget *> kartlar;
    // The cards are created without a parent and the grid adopts them in its constructor. With no
    // channels there are no cards, and the grid is skipped.
    for (const UkKanal &k : u.kanallar)
        kartlar.append(new UkKanalKarti(k, u.karIzin));
    if (!kartlar.isEmpty())
        d->addWidget(new UkKanalIzgarasi(kartlar, icerik_));
    d->addWidget(fiyatEtiketi(kUkDipnot, 11.5, QFont::Normal, P::gri400, icerik_));
}

UkKanalIzgarasi::UkKanalIzgarasi(QList<QWidget *> kartlar, QWidget *ust)
    : QWidget(ust), kartlar_(std::move(kartlar)) {
    izgara_ = new QGridLayout(this);
    izgara_->setContentsMargins(0, 0, 0, 0);
    izgara_->setSpacing(12);
    for (QWidget *k : kartlar_)
        k->setParent(this);
    // sutun_ starts at 0, so this call always places the cards, in one column, before the first
    // resize event brings a real width.
    yerlestir(1);
}

void UkKanalIzgarasi::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    yerlestir(ukSutunSayisi(olay->size().width()));
}

// Resize events come in streams while a window is dragged, so an unchanged column count returns at
// once. sutun must be at least 1, as it divides below; ukSutunSayisi gives 1 to 3.
void UkKanalIzgarasi::yerlestir(int sutun) {
    if (sutun == sutun_)
        return;
    // removeWidget drops only the layout item. The card remains a child of the grid and keeps its
    // open or closed breakdown through the move.
    for (QWidget *k : kartlar_)
        izgara_->removeWidget(k);
    // All three columns are set each time, because a column keeps its stretch when it empties:
    // going from 3 to 1, the two unused ones would still claim width.
    for (int i = 0; i < 3; ++i)
        izgara_->setColumnStretch(i, i < sutun ? 1 : 0);
    // With 3 columns the card at index 4 lands in row 1, column 1. Top alignment keeps a card at
    // its own height when a neighbour's open breakdown makes the row taller.
    for (int i = 0; i < kartlar_.size(); ++i)
        izgara_->addWidget(kartlar_[i], i / sutun, i % sutun, Qt::AlignTop);
    sutun_ = sutun;
}

UkKanalKarti::UkKanalKarti(UkKanal kanal, bool karGoster, QWidget *ust)
    : QWidget(ust), kanal_(std::move(kanal)) {
    setObjectName(QStringLiteral("kanal:") + kanal_.kanalKodu);
    auto *d = dpxDikeyDuzen(this, 10, {14, 12, 14, 12});
    auto *baslikSatiri = new QHBoxLayout;
    baslikSatiri->addWidget(fiyatEtiketi(kanal_.ad(), 14, QFont::Bold, P::gri900, this), 1);
    const UkDurumPili pil = ukDurumPili(kanal_);
    auto *pill =
        new DpxPill(pil.metin, QColor::fromRgba(Tema::saydam(pil.renk, 26)), QColor::fromRgba(pil.renk));
    pill->setObjectName(QStringLiteral("durumPili"));
    baslikSatiri->addWidget(pill, 0, Qt::AlignVCenter);
    d->addLayout(baslikSatiri);

    auto *degerler = dpxYatayDuzen(nullptr, 22);
    // Only a missing price gives the dash; a price of 0 is a value and is written out. Stock below
    // follows the same rule.
    degerler->addWidget(
        hucre(QStringLiteral("Fiyat"), kanal_.fiyat ? ukTl(*kanal_.fiyat) : QStringLiteral("—"), 0, this));
    degerler->addWidget(
        hucre(QStringLiteral("Stok"), kanal_.stok ? ukStok(*kanal_.stok) : QStringLiteral("—"), 0, this));
    if (karGoster)
        degerler->addWidget(hucre(QStringLiteral("Net kâr"),
                                  kanal_.kar ? netKarMetni(*kanal_.kar) : QStringLiteral("—"),
                                  kanal_.kar ? netRengi(kanal_.kar->netKar) : 0, this));
    degerler->addStretch(1);
    d->addLayout(degerler);

    if (karGoster && kanal_.kar) {
        auto *satir = dpxYatayDuzen(nullptr, 6);
        auto *baglanti = new QWidget(this);
        // This holder stays for the card's life while dokumuCevir() swaps its contents. Its
        // horizontal layout has to be installed before that first call, which casts the layout
        // without a check.
        dokumBaglantisi_ = baglanti;
        dpxYatayDuzen(baglanti, 4);
        satir->addWidget(baglanti);
        if (kanal_.ayarEksik) {
            auto *uyari = new IkonEtiketi(Ikon{0xf071}, 11, QColor::fromRgba(P::amber600), this);
            uyari->setToolTip(kUkAyarEksik);
            uyari->setObjectName(QStringLiteral("ayarEksik"));
            satir->addWidget(uyari);
        }
        satir->addStretch(1);
        d->addLayout(satir);
        const UkKar &k = *kanal_.kar;
        auto *dokum = new QWidget(this);
        auto *dd = dpxDikeyDuzen(dokum, 4);
        dd->addWidget(dokumSatiri(QStringLiteral("Satış fiyatı"), k.satis, false, P::gri900, dokum));
        // Deductions are shown with their sign turned, so a komisyon of 12.3 reads "-12,30 ₺" and
        // a negative kdvFarki would read as a gain. The net row below prints netKar as received
        // and is not summed from these rows.
        for (const auto &[etiket, tutar] :
             {std::pair{QStringLiteral("Maliyet"), k.maliyet},
              std::pair{QStringLiteral("Komisyon"), k.komisyon}, std::pair{QStringLiteral("Kargo"), k.kargo},
              std::pair{QStringLiteral("Hizmet bedeli"), k.hizmet},
              std::pair{QStringLiteral("KDV farkı"), k.kdvFarki},
              std::pair{QStringLiteral("Stopaj"), k.stopaj}})
            dd->addWidget(dokumSatiri(etiket, -tutar, false, P::gri700, dokum));
        auto *cizgi = new QWidget(dokum);
        cizgi->setFixedHeight(1);
        cizgi->setStyleSheet(QStringLiteral("background: %1;").arg(Tema::stilRengi(P::gri200)));
        dd->addWidget(cizgi);
        dd->addWidget(dokumSatiri(QStringLiteral("Net kâr"), k.netKar, true, netRengi(k.netKar), dokum));
        dokum->setObjectName(QStringLiteral("dokum"));
        dokum->setVisible(false);
        dokum_ = dokum;
        d->addWidget(dokum);
        dokumAcik_ = true; // dokumuCevir below closes it and draws the link
        dokumuCevir();
    }
    if (ukBaglantiAcilir(kanal_.link)) {
        const QString link = kanal_.link.trimmed();
        auto *ac = new DpxDugme({.etiket = QStringLiteral("Pazaryerinde aç"),
                                 .simge = Ikon{0xf08e},
                                 .eylem = [link] { siteyiAc(link); },
                                 .ic = QMargins(8, 4, 8, 4)});
        ac->setObjectName(QStringLiteral("pazaryerindeAc"));
        ac_ = ac;
        d->addWidget(ac, 0, Qt::AlignLeft);
    }
    // The effect applies to the whole card with its children, so a channel where the product is
    // not listed looks faded while its buttons still work.
    if (!kanal_.listede) {
        auto *saydamlik = new QGraphicsOpacityEffect(this);
        saydamlik->setOpacity(0.62);
        setGraphicsEffect(saydamlik);
    }
}

// Does nothing on a card built without a breakdown. Otherwise it flips the state and replaces the
// link, since caption and arrow both depend on it.
void UkKanalKarti::dokumuCevir() {
    if (!dokum_)
        return;
    dokumAcik_ = !dokumAcik_;
    dokum_->setVisible(dokumAcik_);
    auto *bd = static_cast<QHBoxLayout *>(dokumBaglantisi_->layout());
    // The link that was clicked is still emitting: it goes at the next turn.
    while (QLayoutItem *o = bd->takeAt(0)) {
        // takeAt hands over the layout item alone: the widget has to be retired separately, and
        // the item itself is deleted here.
        if (QWidget *w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    // The link's callback can outlive the card, so it goes through a guarded pointer.
    QPointer<UkKanalKarti> ben(this);
    auto *baglanti =
        new DpxBaglanti(dokumAcik_ ? QStringLiteral("Dökümü gizle") : QStringLiteral("Kâr dökümü"), [ben] {
            if (ben)
                ben->dokumuCevir();
        });
    baglanti->setObjectName(QStringLiteral("dokumBaglantisi"));
    bd->addWidget(baglanti);
    bd->addWidget(new IkonEtiketi(Ikon{dokumAcik_ ? char32_t(0xf077) : char32_t(0xf078)}, 9,
                                  QColor::fromRgba(P::gri500)));
}

void UkKanalKarti::paintEvent(QPaintEvent *) {
    const bool zarar = kanal_.kar && kanal_.kar->netKar < 0;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(zarar ? P::kirmizi200 : P::gri200), 1));
    p.setBrush(QColor::fromRgba(P::beyaz));
    // The half-pixel inset centres the 1 px border on whole pixels: a card 200 wide is outlined
    // from 0.5 to 199.5, so no side is cut off.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

} // namespace tarvix
