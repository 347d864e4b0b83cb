/*
 * Builds and paints the summary widgets of the product card from card data that is already loaded,
 * and passes clicks on to callbacks handed in by the caller. Captions, figures and missing items
 * come from rule functions such as statKutulari and eksikBilgiler; the code here turns them into
 * widgets and frames the sections with kartKutusu. Widgets whose content wraps take their height
 * from their width, so they correct it again on a resize. FiyatBolumu is the exception to the
 * ready-made data: it watches the price provider for one card and rebuilds its inner card at each
 * change signal.
 */
#include "app/ekranlar/depo/kart/kart_ozet_parcalari.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/depo/fiyat/fiyat_parcalari.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_sayi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

// A clickable rounded chip of the missing-information strip.
class EksikCipi : public UzerindeDugmesi {
public:
    EksikCipi(const QString &etiket, std::function<void()> eylem, QWidget *ust)
        : UzerindeDugmesi(ust), etiket_(etiket) {
        // EksikSeridi::cipler() finds the chips by this prefix and cuts it off again, so both
        // places must change together.
        setObjectName(QStringLiteral("eksik:") + etiket);
        setCursor(Qt::PointingHandCursor);
        connect(this, &QAbstractButton::clicked, this, [eylem = std::move(eylem)] {
            // Calling an empty std::function throws, so a chip without an action just ignores the
            // click.
            if (eylem)
                eylem();
        });
        const QFontMetrics olcu(dpxYazi(12, QFont::DemiBold));
        // The 40 px are 26 before the text, where the icon sits, and 14 after it. paintEvent uses
        // the same font and the same offset, so a text of 100 px gives a chip 140 px wide with 110
        // px to draw in.
        setFixedSize(olcu.horizontalAdvance(etiket_) + 40, 26);
    }
    const QString &etiket() const { return etiket_; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(P::amber200), 1));
        p.setBrush(QColor::fromRgba(uzerinde_ ? P::amber100 : P::beyaz));
        // A pen 1 px wide is centred on its path; the inset of half a pixel keeps the whole border
        // inside the widget and sharp.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 13, 13);
        ikonCiz(p, QRectF(8, 0, 14, height()), Ikon{0xf067}, 9, QColor::fromRgba(P::amber700));
        p.setFont(dpxYazi(12, QFont::DemiBold));
        p.setPen(QColor::fromRgba(P::amber800));
        p.drawText(QRectF(26, 0, width() - 30, height()), Qt::AlignVCenter | Qt::AlignLeft, etiket_);
    }

private:
    QString etiket_;
};

// A warehouse tile of "Depo Bazlı Stok".
class DepoKutusu : public QWidget {
public:
    // The total tile shares the layout of a warehouse tile but has no icon and is drawn in blue.
    DepoKutusu(const QString &ad, const QString &miktar, bool eksi, bool toplam, QWidget *ust)
        : QWidget(ust), toplam_(toplam) {
        setFixedWidth(190);
        auto *d = dpxDikeyDuzen(this, 4, {12, 10, 12, 10});
        auto *satir = dpxYatayDuzen(nullptr, 6);
        if (!toplam)
            satir->addWidget(new IkonEtiketi(Ikon{0xf494}, 11, QColor::fromRgba(P::gri400), this));
        auto *adYazisi = fiyatEtiketi(ad, 12, QFont::DemiBold, toplam ? P::mavi700 : P::gri600, this);
        adYazisi->setWordWrap(false);
        // The tile has a fixed width, so a long name is cut to 150 px with an ellipsis. It is
        // measured with the label's own font, and the tooltip keeps the full name.
        adYazisi->setText(adYazisi->fontMetrics().elidedText(ad, Qt::ElideRight, 150));
        adYazisi->setToolTip(ad);
        satir->addWidget(adYazisi, 1);
        d->addLayout(satir);
        // A negative quantity is red even on the total tile: the minus sign outranks the blue of
        // the total.
        auto *deger = fiyatEtiketi(miktar, 15, QFont::Bold,
                                   eksi ? P::kirmizi600 : (toplam ? P::mavi700 : P::gri900), this);
        deger->setObjectName(QStringLiteral("miktar"));
        d->addWidget(deger);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        fiyatKutuCiz(this, toplam_ ? P::mavi50 : P::gri50, toplam_ ? P::mavi200 : P::gri200);
    }

private:
    bool toplam_;
};

// Wrapping content whose rows grow with what it holds: its minimum height follows its width, so
// the card around it makes room for a second row.
class SaranGovde : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent *olay) override {
        QWidget::resizeEvent(olay);
        // A layout whose height does not depend on its width is left alone. For the others the
        // minimum is set only when it changes, because setting it makes the surrounding layout run
        // again and could start another resize.
        if (layout() && layout()->hasHeightForWidth()) {
            const int yukseklik = layout()->heightForWidth(width());
            if (yukseklik != minimumHeight())
                setMinimumHeight(yukseklik);
        }
    }
};

// Adding ic to the layout makes the padded wrapper its parent, so callers may pass a body that has
// none yet.
QWidget *dolguluGovde(QWidget *ic) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, -1, {16, 14, 16, 16});
    d->addWidget(ic);
    return w;
}

} // namespace

QWidget *kartKutusu(Ikon simge, QRgb renk, const QString &baslik, QWidget *govde, const QString &altBaslik,
                    QWidget *sondaki) {
    auto *kart = new DpxKart(new DpxKartBasligi(simge, QColor::fromRgba(renk), baslik, altBaslik, sondaki),
                             dolguluGovde(govde));
    // The object name carries the title, so cards with the same title in one window cannot be told
    // apart by name.
    kart->setObjectName(QStringLiteral("kart:") + baslik);
    return kart;
}

// The presence of the action decides the behaviour: without one the box takes no focus and gets no
// hand cursor or tooltip, although it is still a button by class.
StatKutusuKarti::StatKutusuKarti(StatKutusu kutu, std::function<void()> eylem, QWidget *ust)
    : UzerindeDugmesi(ust), kutu_(std::move(kutu)), eylem_(std::move(eylem)) {
    setObjectName(QStringLiteral("stat:") + kutu_.baslik);
    setFixedHeight(kYukseklik);
    setFocusPolicy(eylem_ ? Qt::TabFocus : Qt::NoFocus);
    if (eylem_) {
        setCursor(Qt::PointingHandCursor);
        setToolTip(kutu_.ipucu);
        connect(this, &QAbstractButton::clicked, this, [this] {
            // The local copy keeps the function alive while it runs, even if the action leads to
            // this box, and eylem_ with it, being destroyed.
            if (const auto eylem = eylem_)
                eylem();
        });
    }
}

// As soon as one coloured part is set, deger is ignored. With "+12" and " / -5" the result is "+12
// / -5", which is also the text paintEvent measures to choose the font size.
QString StatKutusuKarti::degerMetni() const {
    return kutu_.girisMetni.isEmpty() && kutu_.cikisMetni.isEmpty() ? kutu_.deger
                                                                    : kutu_.girisMetni + kutu_.cikisMetni;
}

void StatKutusuKarti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath sekil;
    sekil.addRoundedRect(alan, 12, 12);
    const bool vurgulu = eylem_ && uzerinde_;
    p.fillPath(sekil, QColor::fromRgba(P::beyaz));
    // The clip makes the 4 px accent bar follow the rounded corners. It is lifted before the
    // border is drawn, since the clip would otherwise cut into the border's outer half.
    p.save();
    p.setClipPath(sekil);
    p.fillRect(QRectF(0, 0, 4, height()), QColor::fromRgba(kutu_.vurgu));
    p.restore();
    p.setPen(QPen(QColor::fromRgba(vurgulu ? kutu_.vurgu : Tema::kartKenari), 1));
    p.drawPath(sekil);

    const qreal sol = 18;
    // With an action the caption ends 40 px before the right edge, 8 px short of the badge that
    // starts at width - 32. In a box of 190 px it runs from 18 to 150 and the badge starts at 158.
    const qreal sag = width() - (eylem_ ? 40 : 14);
    p.setFont(dpxYazi(10.5, QFont::DemiBold));
    p.setPen(QColor::fromRgba(P::gri500));
    p.drawText(QRectF(sol, 10, sag - sol, 16), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(buyukHarf(kutu_.baslik), Qt::ElideRight, int(sag - sol)));

    // The value shrinks until it fits with its unit.
    const QFont birimYazisi = dpxYazi(11.5, QFont::Medium);
    const qreal birimGenisligi =
        kutu_.birim.isEmpty() ? 0 : QFontMetricsF(birimYazisi).horizontalAdvance(kutu_.birim) + 5;
    const QString deger = degerMetni();
    // The size goes from 21 down to 11 in steps of 1, measuring value and unit together. A box of
    // 190 px has 158 px for them; 11 is the floor, used even if the text is still too wide.
    qreal boyut = 21;
    QFont degerYazisi = dpxYazi(boyut, QFont::Bold);
    while (boyut > 11 &&
           QFontMetricsF(degerYazisi).horizontalAdvance(deger) + birimGenisligi > width() - sol - 14) {
        boyut -= 1;
        degerYazisi = dpxYazi(boyut, QFont::Bold);
    }
    p.setFont(degerYazisi);
    const QRectF degerAlani(sol, 28, width() - sol - 14, 30);
    qreal x = sol;
    // Draws one piece at x and moves x past it, so pieces line up without a gap. It measures with
    // the painter's current font, which is why the font must be set before each call; an empty
    // piece moves nothing.
    const auto yaz = [&](const QString &metin, QRgb renk) {
        p.setPen(QColor::fromRgba(renk));
        p.drawText(QRectF(x, degerAlani.top(), degerAlani.right() - x, degerAlani.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, metin);
        x += QFontMetricsF(p.font()).horizontalAdvance(metin);
    };
    if (!kutu_.girisMetni.isEmpty() || !kutu_.cikisMetni.isEmpty()) {
        yaz(kutu_.girisMetni, P::yesil600);
        yaz(kutu_.cikisMetni, P::kirmizi600);
    } else {
        yaz(kutu_.deger, kutu_.degerRengi ? kutu_.degerRengi : P::gri900);
    }
    if (!kutu_.birim.isEmpty()) {
        p.setFont(birimYazisi);
        // The same 5 px gap is part of birimGenisligi; if only one of them changes, the fitting
        // loop measures a different width from the one drawn.
        x += 5;
        yaz(kutu_.birim, P::gri400);
    }

    p.setFont(dpxYazi(11.5));
    p.setPen(QColor::fromRgba(P::gri500));
    p.drawText(QRectF(sol, 60, width() - sol - 14, 16), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(kutu_.altSatir, Qt::ElideRight, int(width() - sol - 14)));

    if (eylem_) {
        const QRectF rozet(width() - 32, 10, 22, 22);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(vurgulu ? kutu_.vurgu : P::gri100));
        p.drawEllipse(rozet);
        // The icon follows the kind of action, while the badge itself appears only if a callback
        // was really given.
        const Ikon simge = kutu_.eylem == StatKutusu::Eylem::hareket ? Ikon{0xf067} : Ikon{0xf1de};
        ikonCiz(p, rozet, simge, 10, QColor::fromRgba(vurgulu ? P::beyaz : P::gri500));
    }
}

StatIzgarasi::StatIzgarasi(const UrunKartiDetayi &detay, std::function<void()> stokHareketi,
                           std::function<void()> ayarlar, QWidget *ust)
    : QWidget(ust) {
    setObjectName(QStringLiteral("statIzgarasi"));
    // The fixed vertical policy together with height-for-width makes a parent layout ask
    // heightForWidth() and give the grid exactly that height.
    QSizePolicy politika(QSizePolicy::Preferred, QSizePolicy::Fixed);
    politika.setHeightForWidth(true);
    setSizePolicy(politika);
    // The current time is read once here, so the last-30-days figures stay as of construction
    // until the grid is built anew.
    for (const StatKutusu &k : statKutulari(detay, QDateTime::currentDateTime())) {
        // The function stays empty for a box of kind yok, and StatKutusuKarti then shows it as
        // plain, unclickable information.
        std::function<void()> eylem;
        if (k.eylem == StatKutusu::Eylem::hareket)
            eylem = stokHareketi;
        else if (k.eylem == StatKutusu::Eylem::ayar)
            eylem = ayarlar;
        kutular_.append(new StatKutusuKarti(k, eylem, this));
    }
}

int StatIzgarasi::sutunSayisi() const {
    return statSutunSayisi(width(), int(kutular_.size()));
}

int StatIzgarasi::heightForWidth(int genislik) const {
    const int sutun = statSutunSayisi(genislik, int(kutular_.size()));
    // Division rounded up: a last row that is only partly filled still counts. At 760 px there are
    // 4 columns, so 6 boxes need (6 + 3) / 4 = 2 rows and 2 * 86 + 12 = 184 px.
    const int satir = (int(kutular_.size()) + sutun - 1) / sutun;
    return satir * StatKutusuKarti::kYukseklik + std::max(0, satir - 1) * 12;
}

QSize StatIzgarasi::sizeHint() const {
    // A nominal width for the first layout pass; the real height follows from the width the parent
    // gives.
    return {760, heightForWidth(760)};
}

void StatIzgarasi::resizeEvent(QResizeEvent *) {
    const int sutun = sutunSayisi();
    // The gaps are taken off before dividing, and the remainder stays free at the right. At 775 px
    // with 4 columns each box gets (775 - 36) / 4 = 184 px and 3 px are left over.
    const int genislik = (width() - 12 * (sutun - 1)) / sutun;
    for (int i = 0; i < kutular_.size(); ++i)
        kutular_[i]->setGeometry((i % sutun) * (genislik + 12),
                                 (i / sutun) * (StatKutusuKarti::kYukseklik + 12), genislik,
                                 StatKutusuKarti::kYukseklik);
    // The parent is asked for a new height only while the current one does not match the width, so
    // the exchange ends once they agree.
    if (height() != heightForWidth(width()))
        updateGeometry();
}

EksikSeridi::EksikSeridi(const UrunKarti &kart, std::function<void()> bilgiAc,
                         std::function<void()> ayarSekmesi, QWidget *ust)
    : QWidget(ust) {
    setObjectName(QStringLiteral("eksikSeridi"));
    // The number in the sentence and the chips come from this one list, so they always agree.
    const QList<EksikBilgi> eksik = eksikBilgiler(kart);
    auto *d = new SarmaliDuzen(8, 8, false, this);
    d->setContentsMargins(14, 10, 14, 10);
    d->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    auto *metin = new QLabel(this);
    metin->setTextFormat(Qt::RichText);
    metin->setFont(dpxYazi(12.5));
    metin->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(P::amber800)));
    metin->setText(
        QStringLiteral("&#9888;&nbsp; Bu üründe <b>%1 eksik bilgi</b> var — tamamlamak için tıklayın:")
            .arg(eksik.size()));
    metin->setObjectName(QStringLiteral("eksikMetni"));
    d->addWidget(metin);
    // Each chip gets one of just two actions: the information dialog or the settings tab.
    for (const EksikBilgi &e : eksik)
        d->addWidget(new EksikCipi(e.etiket, e.bilgiPenceresi ? bilgiAc : ayarSekmesi, this));
}

QStringList EksikSeridi::cipler() const {
    QStringList liste;
    // Children are listed in the order they were created, which is the order of eksikBilgiler. The
    // colon in the prefix matters: the label "eksikMetni" is a child too and must not be taken for
    // a chip.
    for (QObject *c : children())
        if (c->objectName().startsWith(QStringLiteral("eksik:")))
            liste << c->objectName().mid(6);
    return liste;
}

void EksikSeridi::paintEvent(QPaintEvent *) {
    fiyatKutuCiz(this, P::amber50, P::amber200);
}

void EksikSeridi::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // The chips wrap on a narrow dialog: the strip grows with them.
    const int yukseklik = layout()->heightForWidth(width());
    // Unchanged heights are skipped for the same reason as in SaranGovde: each new minimum starts
    // another layout pass.
    if (yukseklik != minimumHeight())
        setMinimumHeight(yukseklik);
}

QWidget *depoIzgarasi(const UrunKartiDetayi &detay) {
    auto *govde = new SaranGovde;
    // Without warehouse balances only the message appears; the total tile is left out as well.
    if (detay.depolar.isEmpty()) {
        auto *d = dpxDikeyDuzen(govde);
        d->addWidget(new DpxBos({.metin = QStringLiteral("Depo bakiyesi bulunamadı.")}));
    } else {
        auto *d = new SarmaliDuzen(10, 10, false, govde);
        const QString birim = detay.kart.birim;
        // Trimming drops the blank that remains when the card has no unit: 12.5 gives "12,5 adet"
        // with the unit "adet" and "12,5" without one.
        const auto miktar = [&birim](double m) {
            return (dpxSay(m) + u' ' + birim).trimmed();
        };
        for (const KartDepoBakiyesi &b : detay.depolar)
            d->addWidget(new DepoKutusu(b.depoAd, miktar(b.miktar), b.miktar < 0, false, govde));
        // The total is the card's own stock figure, not a sum of the tiles, so it can differ from
        // what the tiles add up to.
        d->addWidget(new DepoKutusu(QStringLiteral("Genel Toplam"), miktar(detay.kart.mevcutMiktar),
                                    detay.kart.mevcutMiktar < 0, true, govde));
    }
    return kartKutusu(Ikon{0xf494}, P::mavi600, QStringLiteral("Depo Bazlı Stok"), govde);
}

QWidget *bilgiKarti(const UrunKarti &kart, std::function<void()> duzenle) {
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 7);
    for (const auto &[baslik, deger] : kunyeSatirlari(kart)) {
        auto *satir = dpxYatayDuzen(nullptr, 10);
        satir->addWidget(fiyatEtiketi(baslik, 12, QFont::Normal, P::gri500, govde));
        auto *d2 = fiyatEtiketi(deger, 12.5, QFont::DemiBold, P::gri900, govde);
        d2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The values can be selected with the mouse, so a code or barcode can be copied from the
        // card.
        d2->setTextInteractionFlags(Qt::TextSelectableByMouse);
        d2->setObjectName(QStringLiteral("kunye:") + baslik);
        satir->addWidget(d2, 1);
        d->addLayout(satir);
    }
    QWidget *dugme = nullptr;
    // The callback is tested before it is moved into the button; without one dugme stays null and
    // the header has no trailing element.
    if (duzenle) {
        auto *b = new DpxDugme({.etiket = QStringLiteral("Düzenle"),
                                .simge = Ikon{0xf304},
                                .eylem = std::move(duzenle),
                                .ic = QMargins(10, 4, 10, 4)});
        b->setObjectName(QStringLiteral("kunyeDuzenle"));
        dugme = b;
    }
    return kartKutusu(Ikon{0xf2c2, IkonStili::Cizgi}, P::gri600, QStringLiteral("Künye"), govde, {}, dugme);
}

QWidget *aciklamaKarti(const QString &aciklama) {
    const QString metin = aciklamaMetni(aciklama);
    // Callers must check for null before they add the result to a layout.
    if (metin.isEmpty())
        return nullptr;
    auto *yazi = fiyatEtiketi(metin, 12.5, QFont::Normal, P::gri600);
    yazi->setTextInteractionFlags(Qt::TextSelectableByMouse);
    yazi->setObjectName(QStringLiteral("aciklamaMetni"));
    return kartKutusu(Ikon{0xf15c, IkonStili::Cizgi}, P::gri600, QStringLiteral("Açıklama"), yazi);
}

FiyatBolumu::FiyatBolumu(Kapsayici &oturum, qint64 kartId,
                         std::function<void(const FiyatKartBilgisi &)> fiyatDuzenle, QWidget *ust)
    : QWidget(ust), fiyatDuzenle_(std::move(fiyatDuzenle)), izleme_(fiyatKartProvider(oturum).izle(kartId)) {
    setObjectName(QStringLiteral("fiyatBolumu"));
    dizi_ = dpxDikeyDuzen(this);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &FiyatBolumu::yenile);
    // The signal reports later changes only, so the state at construction is shown by this direct
    // call. dizi_ must exist by then because yenile() adds the card to it.
    yenile();
}

void FiyatBolumu::yenile() {
    const SaglayiciDurumu<FiyatKartBilgisi> &d = izleme_.durum();
    std::optional<int> kod;
    QString hata;
    // An error counts only when there is no value: if a refresh fails after an earlier success,
    // the old prices stay on screen.
    if (d.hata && !d.deger) {
        hata = QStringLiteral("İşlem tamamlanamadı.");
        // Rethrowing is the way to get at the type behind the stored exception. An ApiException
        // gives its code and message; anything else keeps the general text and an empty kod, so it
        // can never hide the section.
        try {
            std::rethrow_exception(d.hata);
        } catch (const ApiException &e) {
            kod = e.kod();
            hata = e.message();
        } catch (...) {
        }
    }
    // No price information for this user or this card: the section is left out.
    if (kod == 403 || kod == 404) {
        if (kart_)
            kart_->deleteLater();
        // Both pointers are cleared so that baglanti() does not hand out a button about to be
        // deleted, and so that a later successful read takes the addWidget branch.
        kart_ = nullptr;
        baglanti_ = nullptr;
        setVisible(false);
        return;
    }
    setVisible(true);
    QWidget *govde = nullptr;
    QWidget *baglanti = nullptr;
    if (d.deger) {
        govde = new FiyatKartOzeti(*d.deger);
        if (d.deger->yazabilir && fiyatDuzenle_) {
            // The button gets its own copies of the callback and the price data, because the
            // watched state may hold another value, or none, by the time it is clicked.
            const auto duzenle = fiyatDuzenle_;
            const FiyatKartBilgisi bilgi = *d.deger;
            auto *b = new DpxDugme({.etiket = d.deger->kart.erpFiyatli() ? QStringLiteral("Düzenle")
                                                                         : QStringLiteral("Fiyat Tanımla"),
                                    .simge = Ikon{0xf304},
                                    .eylem = [duzenle, bilgi] { duzenle(bilgi); },
                                    .ic = QMargins(10, 4, 10, 4)});
            b->setObjectName(QStringLiteral("fiyatDuzenle"));
            baglanti = b;
        }
    } else if (!hata.isEmpty()) {
        govde = fiyatEtiketi(hata, 12, QFont::Normal, P::kirmizi600);
        govde->setObjectName(QStringLiteral("fiyatHatasi"));
    } else {
        // Neither value nor error means the first read is still running.
        auto *w = new QWidget;
        auto *s = dpxYatayDuzen(w, -1, {0, 6, 0, 6});
        s->addWidget(new DpxDonenSimge(12, P::mavi600));
        s->addStretch(1);
        govde = w;
    }
    QWidget *yeni = kartKutusu(Ikon{0xf02b}, P::yesil700, QStringLiteral("Fiyat"), govde, {}, baglanti);
    if (kart_) {
        // replaceWidget returns the old layout item, which now belongs to the caller; deleting it
        // does not delete the widget. The old card goes through deleteLater because this call may
        // come from a click inside that card.
        delete dizi_->replaceWidget(kart_, yeni);
        kart_->deleteLater();
    } else {
        dizi_->addWidget(yeni);
    }
    kart_ = yeni;
    baglanti_ = baglanti;
}

} // namespace tarvix
