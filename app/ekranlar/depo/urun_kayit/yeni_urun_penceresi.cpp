/*
 * Builds the two-step window for a new product card and runs it as a dialog that yields the new
 * card's id. The controller owns the form: fields hand their changes to it through alanDegisti,
 * and its degisti signal leads to yenile, which sets the step, buttons, warehouse list and busy
 * state from it. Both steps are built once and only switched, so typed text survives going back.
 * yeniUrunPenceresi connects the controller's questions to message boxes and toasts, and the
 * frame's leave guard and save shortcut to this window.
 */
#include "app/ekranlar/depo/urun_kayit/yeni_urun_penceresi.h"

#include "app/core/tema.h"
#include "app/core/renk_karisimi.h"
#include "app/ekranlar/depo/depo_sayi.h"
#include "app/ekranlar/depo/urun_kayit/urun_olculeri.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_gorsel_alani.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_oneri_girdisi.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace tarvix {

namespace {

constexpr Ikon kOnay{0xF00C, IkonStili::Dolu};
constexpr Ikon kGeriOk{0xF060, IkonStili::Dolu};
constexpr Ikon kUret{0xF074, IkonStili::Dolu};
constexpr Ikon kSagOk{0xF054, IkonStili::Dolu};

class Cizgi : public QWidget {
public:
    explicit Cizgi(QWidget *ust = nullptr) : QWidget(ust) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter(this).fillRect(rect(), QColor::fromRgba(Tema::kartKenari));
    }
};

// One stock type as a large button: the tinted icon square, label, description and a chevron;
// highlighted while chosen or under the pointer, easing over 120 ms.
class StokTipiDugmesi : public QAbstractButton {
public:
    // The fixed height of 64 is the row height TipIzgarasi counts with, so the two have to change
    // together.
    StokTipiDugmesi(StokTipi tip, QWidget *ust) : QAbstractButton(ust), tip_(std::move(tip)) {
        setCursor(Qt::PointingHandCursor);
        setObjectName(QStringLiteral("tip-") + tip_.anahtar);
        setFixedHeight(64);
        gecis_ = new QVariantAnimation(this);
        gecis_->setDuration(120);
        // The animation drives a single number from 0 to 1, and paintEvent derives the background,
        // the border colour and the border width from it.
        connect(gecis_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            vurgu_ = v.toReal();
            update();
        });
    }
    const StokTipi &tip() const { return tip_; }
    // Runs at each yenile, also when nothing changed; the animation then goes from the current
    // value to the same target and nothing moves on screen.
    void seciliAyarla(bool secili) {
        secili_ = secili;
        hedefle();
    }

protected:
    void enterEvent(QEnterEvent *) override {
        uzerinde_ = true;
        hedefle();
    }
    void leaveEvent(QEvent *) override {
        uzerinde_ = false;
        hedefle();
    }
    void paintEvent(QPaintEvent *) override {
        QPainter r(this);
        r.setRenderHint(QPainter::Antialiasing);
        const QColor renk = QColor::fromRgba(tip_.renk);
        const QColor zemin = renkKarisimi(Tema::Palet::beyaz, Tema::saydam(tip_.renk, 0x0D), vurgu_);
        const QColor kenar = renkKarisimi(Tema::Palet::gri200, tip_.renk, vurgu_);
        r.setPen(QPen(kenar, 1 + 0.3 * vurgu_));
        r.setBrush(zemin);
        r.drawRoundedRect(QRectF(rect()).adjusted(0.7, 0.7, -0.7, -0.7), 12, 12);
        const QRectF kare(12, (height() - 36) / 2.0, 36, 36);
        r.setPen(Qt::NoPen);
        r.setBrush(QColor::fromRgba(Tema::saydam(tip_.renk, 0x1A)));
        r.drawRoundedRect(kare, 9, 9);
        ikonCiz(r, kare, Ikon{tip_.simge, tip_.cizgi ? IkonStili::Cizgi : IkonStili::Dolu}, 16, renk);
        // The icon square ends at 48, so the text starts at 60. The 34 kept free on the right
        // holds the chevron, which starts 30 px before the edge: a button 300 px wide leaves 206
        // px for text, and longer labels are cut with an ellipsis.
        const qreal x = kare.right() + 12;
        const qreal w = width() - x - 34;
        r.setPen(QColor::fromRgba(Tema::Palet::gri900));
        r.setFont(dpxYazi(13.5, QFont::Bold));
        r.drawText(QRectF(x, 12, w, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   r.fontMetrics().elidedText(tip_.etiket, Qt::ElideRight, int(w)));
        r.setPen(QColor::fromRgba(Tema::Palet::gri500));
        r.setFont(dpxYazi(11.5));
        r.drawText(QRectF(x, 33, w, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   r.fontMetrics().elidedText(tip_.aciklama, Qt::ElideRight, int(w)));
        ikonCiz(r, QRectF(width() - 30, 0, 18, height()), kSagOk, 11, QColor::fromRgba(Tema::Palet::gri400));
    }

private:
    // Starts from the highlight as it is now, so a pointer that leaves halfway through the easing
    // causes no jump. A chosen button keeps its target at 1 after the pointer has gone.
    void hedefle() {
        const qreal hedef = secili_ || uzerinde_ ? 1.0 : 0.0;
        gecis_->stop();
        gecis_->setStartValue(vurgu_);
        gecis_->setEndValue(hedef);
        gecis_->start();
    }

    StokTipi tip_;
    bool secili_ = false;
    bool uzerinde_ = false;
    qreal vurgu_ = 0;
    QVariantAnimation *gecis_;
};

// The type buttons, two per row from 560 px on, else one.
class TipIzgarasi : public QWidget {
public:
    // The height depends on the column count, so the policy must announce height-for-width;
    // otherwise the layout would not ask heightForWidth and the rows could be cut.
    explicit TipIzgarasi(QWidget *ust = nullptr) : QWidget(ust) {
        QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
        p.setHeightForWidth(true);
        setSizePolicy(p);
    }
    // Only takes the widget in as a child; its place comes from the next resizeEvent, so buttons
    // are added before the grid is laid out.
    void ekle(QWidget *w) {
        w->setParent(this);
        ogeler_.append(w);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override {
        const int sutun = genislik >= 560 ? 2 : 1;
        // Rounds up, so an odd last button gets its own row. Six buttons take 3 rows and 208 px at
        // a width of 600, but 6 rows and 424 px at a width of 500.
        const int satir = (int(ogeler_.size()) + sutun - 1) / sutun;
        return satir == 0 ? 0 : satir * 64 + (satir - 1) * 8;
    }
    QSize sizeHint() const override { return {600, heightForWidth(600)}; }

protected:
    void resizeEvent(QResizeEvent *) override {
        // The 560 limit and the 72 px step (64 plus a gap of 8) have to agree with heightForWidth,
        // or the buttons would not fit the height asked for. At 600 px a button is 296 wide, and
        // the one with index 3 sits at x 304, y 72.
        const int sutun = width() >= 560 ? 2 : 1;
        const int w = sutun == 2 ? (width() - 8) / 2 : width();
        for (int i = 0; i < ogeler_.size(); ++i)
            ogeler_[i]->setGeometry((i % sutun) * (w + 8), (i / sutun) * 72, w, 64);
    }

private:
    QList<QWidget *> ogeler_;
};

// Lays the fields out by their stretch numbers alone, since the Ignored policy drops their own
// width wishes: 6, 3 and 3 in 620 px share 600 px after the two gaps, about 300, 150 and 150. The
// 60 px minimum keeps a field from vanishing in a narrow window.
QHBoxLayout *satir(QWidget *ust, std::initializer_list<std::pair<QWidget *, int>> alanlar) {
    auto *s = new QHBoxLayout;
    s->setSpacing(10);
    for (const auto &[alan, oran] : alanlar) {
        // The row layout belongs to no widget yet, so the parent is set here by hand.
        alan->setParent(ust);
        alan->setMinimumWidth(60);
        alan->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // A number field's line grows its column: the others keep their inputs on one line.
        s->addWidget(alan, oran, Qt::AlignTop);
    }
    return s;
}

DpxGirdi *metinGirdisi(const QString &metin, const QString &ipucu,
                       std::function<void(const QString &)> degisti, bool sayisal = false,
                       bool esAralikli = false, QWidget *sonEk = nullptr) {
    DpxGirdi::Ayar ayar;
    ayar.metin = metin;
    ayar.ipucu = ipucu;
    ayar.sayisal = sayisal;
    ayar.esAralikli = esAralikli;
    ayar.sonEk = sonEk;
    ayar.degisti = std::move(degisti);
    return new DpxGirdi(std::move(ayar));
}

// The label is rich text, so both parts are escaped to appear literally. The single arg call with
// three strings replaces all the markers at once, so a "%2" inside a caption would not be taken
// for a marker.
QLabel *baslikliNot(const QString &kalin, const QString &gri) {
    auto *l = new QLabel;
    l->setTextFormat(Qt::RichText);
    l->setText(QStringLiteral("<b>%1</b> <span style=\"color:%2\">%3</span>")
                   .arg(kalin.toHtmlEscaped(), Tema::stilRengi(Tema::Palet::gri400), gri.toHtmlEscaped()));
    l->setFont(dpxYazi(13));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri800)));
    return l;
}

// The light blue opening-stock panel.
class AcilisPaneli : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter r(this);
        r.setRenderHint(QPainter::Antialiasing);
        r.setPen(QPen(QColor::fromRgba(Tema::Palet::mavi100), 1));
        r.setBrush(QColor::fromRgba(Tema::Palet::mavi50));
        r.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 11, 11);
    }
};

} // namespace

YeniUrunPenceresi::YeniUrunPenceresi(Kapsayici &oturum, YeniUrunSecenekleri secenekler,
                                     YeniUrunDenetleyici::Sorular sorular, QWidget *ust)
    : QWidget(ust) {
    setObjectName(QStringLiteral("yeniUrunPenceresi"));
    // The window paints its own white card with rounded corners in paintEvent; a system background
    // would fill the corners.
    setAttribute(Qt::WA_NoSystemBackground);
    setMaximumWidth(kEnFazlaGenislik);
    // Comes before any field is built, because ikinciAdim reads the starting values from the
    // controller.
    denetleyici_ = new YeniUrunDenetleyici(oturum, secenekler.barkod, std::move(sorular), this);
    // Taken after the controller has put in the given barcode, so a prefilled barcode alone does
    // not make the form dirty.
    ilk_ = denetleyici_->girdi();

    auto *dizi = dpxDikeyDuzen(this, 0);

    auto *bant = new QWidget(this);
    auto *bantDizisi = dpxDikeyDuzen(bant, 8, {20, 12, 12, 12});
    auto *ust1 = new QHBoxLayout;
    auto *baslik = new QLabel(QStringLiteral("Yeni Ürün / Stok Kaydı"), bant);
    baslik->setFont(dpxYazi(16, QFont::ExtraBold));
    baslik->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri900)));
    ust1->addWidget(baslik, 1);
    auto *kapat = new DpxKapatDugmesi(bant);
    kapat->setObjectName(QStringLiteral("kapat"));
    kapat->setToolTip(QStringLiteral("Kapat"));
    // The local button pointer hides the method of the same name, hence the explicit this.
    connect(kapat, &QAbstractButton::clicked, this, [this] { this->kapat(); });
    kapatDugmesi_ = kapat;
    ust1->addWidget(kapat, 0, Qt::AlignTop);
    bantDizisi->addLayout(ust1);
    auto *ust2 = dpxYatayDuzen(nullptr, 6);
    adim1_ = new DpxPill(DpxPill::Veri{}, bant);
    adim2_ = new DpxPill(DpxPill::Veri{}, bant);
    auto *ok = new QLabel(QStringLiteral("→"), bant);
    ok->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri400)));
    ust2->addWidget(adim1_);
    ust2->addWidget(ok);
    ust2->addWidget(adim2_);
    ust2->addStretch(1);
    tip_ = new QLabel(bant);
    tip_->setObjectName(QStringLiteral("tipMetni"));
    tip_->setFont(dpxYazi(12, QFont::DemiBold));
    tip_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri600)));
    ust2->addWidget(tip_);
    bantDizisi->addLayout(ust2);
    dizi->addWidget(bant);
    dizi->addWidget(new Cizgi(this));

    auto *kaydirma = dpxDikeyKaydirma(this);
    kaydirma->viewport()->setAutoFillBackground(false);
    adimlar_ = new QStackedWidget;
    adimlar_->setAutoFillBackground(false);
    // The page order matters: yenile and tipMetni take index 0 for the type step and index 1 for
    // the details.
    adimlar_->addWidget(birinciAdim());
    adimlar_->addWidget(ikinciAdim(secenekler));
    kaydirma->setWidget(adimlar_);
    dizi->addWidget(kaydirma, 1);

    dizi->addWidget(new Cizgi(this));
    auto *alt = new QWidget(this);
    auto *altDizi = dpxYatayDuzen(alt, 8, {20, 12, 20, 12});
    altDizi->addStretch(1);
    // Created without an action, like the two buttons after it; yenile gives each its action and
    // takes it away while a save runs.
    vazgec_ = new DpxDugme({.etiket = QStringLiteral("Vazgeç")}, alt);
    vazgec_->setObjectName(QStringLiteral("vazgec"));
    altDizi->addWidget(vazgec_);
    geri_ = new DpxDugme({.etiket = QStringLiteral("Geri"), .simge = kGeriOk}, alt);
    geri_->setObjectName(QStringLiteral("geri"));
    altDizi->addWidget(geri_);
    kaydet_ =
        new DpxDugme({.etiket = QStringLiteral("Ürünü Oluştur"), .simge = kOnay, .birincil = true}, alt);
    kaydet_->setObjectName(QStringLiteral("kaydet"));
    altDizi->addWidget(kaydet_);
    dizi->addWidget(alt);

    // Connected and run once only after all widgets exist, since yenile touches the fields of both
    // steps without null checks.
    connect(denetleyici_, &YeniUrunDenetleyici::degisti, this, &YeniUrunPenceresi::yenile);
    yenile();
}

YeniUrunPenceresi::~YeniUrunPenceresi() = default;

QWidget *YeniUrunPenceresi::birinciAdim() {
    auto *w = new QWidget;
    auto *dizi = dpxDikeyDuzen(w, 12, {20, 18, 20, 18});
    auto *aciklama = new QLabel(QStringLiteral("Kayıt açmak istediğiniz ürün tipini seçin:"), w);
    aciklama->setFont(dpxYazi(13));
    aciklama->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri700)));
    dizi->addWidget(aciklama);
    auto *izgara = new TipIzgarasi(w);
    for (const StokTipi &tip : stokTipleri()) {
        auto *d = new StokTipiDugmesi(tip, izgara);
        const QString anahtar = tip.anahtar;
        // The click changes only the controller; the move to step two and the highlight follow
        // from its signal. The key is captured by value, so the handler does not depend on the
        // loop variable.
        connect(d, &QAbstractButton::clicked, this, [this, anahtar] { denetleyici_->tipSec(anahtar); });
        izgara->ekle(d);
        // Only StokTipiDugmesi objects may go into this list, because yenile casts its entries to
        // that type without a check.
        tipler_.append(d);
    }
    dizi->addWidget(izgara);
    dizi->addStretch(1);
    return w;
}

// Changes a copy and hands over the whole form, so the controller can compare old and new: it
// ignores an equal form and takes a new operation id for a real change. Writing to the form in
// another way would bypass both.
void YeniUrunPenceresi::alanDegisti(const std::function<void(UrunKayitGirdisi &)> &degistir) {
    UrunKayitGirdisi g = denetleyici_->girdi();
    degistir(g);
    denetleyici_->girdiAyarla(g);
}

// Creates the inputs from the controller's starting form and ties each to one form field. The
// warehouse selector is the exception: it starts empty and gets its options from yenile.
QWidget *YeniUrunPenceresi::ikinciAdim(const YeniUrunSecenekleri &secenekler) {
    const UrunKayitGirdisi &g = denetleyici_->girdi();
    auto *w = new QWidget;
    auto *dizi = dpxDikeyDuzen(w, 14, {20, 18, 20, 18});

    DpxGirdi::Ayar adAyari;
    adAyari.ipucu = QStringLiteral("Örn: 6 mm Cam Elyaf Halat");
    adAyari.degisti = [this](const QString &m) {
        alanDegisti([&m](UrunKayitGirdisi &x) { x.ad = m; });
    };
    ad_ = new DpxGirdi(std::move(adAyari));
    ad_->setObjectName(QStringLiteral("ad"));

    auto *kodUretDugmesi = new DpxDugme(
        {.simge = kUret, .ipucu = QStringLiteral("8 haneli otomatik kod üret"), .ic = QMargins(6, 3, 6, 3)});
    kodUretDugmesi->setObjectName(QStringLiteral("kodUret"));
    kod_ = metinGirdisi(
        g.kod, QStringLiteral("Örn: URN-001"),
        [this](const QString &m) { alanDegisti([&m](UrunKayitGirdisi &x) { x.kod = m; }); }, false, true,
        kodUretDugmesi);
    // Set after kod_ exists, because the button is passed into the input as its suffix while the
    // action needs the input.
    kodUretDugmesi->setEylem([this] {
        const QString kod = kodUret();
        // Showing the code and storing it are two separate steps, so the stored form does not
        // depend on whether setMetin reports a change. If it does, the second, equal form is
        // ignored.
        kod_->setMetin(kod);
        alanDegisti([&kod](UrunKayitGirdisi &x) { x.kod = kod; });
    });
    auto *barkodUretDugmesi = new DpxDugme({.simge = kUret,
                                            .ipucu = QStringLiteral("12 haneli otomatik barkod üret"),
                                            .ic = QMargins(6, 3, 6, 3)});
    barkodUretDugmesi->setObjectName(QStringLiteral("barkodUret"));
    barkod_ = metinGirdisi(
        g.barkod, QStringLiteral("12 hane"),
        [this](const QString &m) { alanDegisti([&m](UrunKayitGirdisi &x) { x.barkod = m; }); }, false, true,
        barkodUretDugmesi);
    barkodUretDugmesi->setEylem([this] {
        // Same two steps as for the stock code. An existing barcode is replaced without asking.
        const QString barkod = barkodUret();
        barkod_->setMetin(barkod);
        alanDegisti([&barkod](UrunKayitGirdisi &x) { x.barkod = barkod; });
    });
    dizi->addLayout(satir(w, {{new DpxAlan(QStringLiteral("Ürün Adı"), true, ad_), 6},
                              {new DpxAlan(QStringLiteral("Stok Kodu / SKU"), false, kod_), 3},
                              {new DpxAlan(QStringLiteral("Barkod"), false, barkod_), 3}}));

    QList<DpxSecenek<QString>> birimler;
    // The unit's text serves as value and label alike, so the form stores exactly what is shown.
    for (const QString &b : urunBirimleri())
        birimler.append({b, b});
    auto *birim = new DpxSecici<QString>(g.birim, birimler, [this](const QString &b) {
        alanDegisti([&b](UrunKayitGirdisi &x) { x.birim = b; });
    });
    auto *kategori =
        new DpxOneriGirdisi(secenekler.oneriler.kategoriler, QStringLiteral("Seçin ya da yeni yazın"));
    kategori->setObjectName(QStringLiteral("kategori"));
    auto *marka = new DpxOneriGirdisi(secenekler.oneriler.markalar, QStringLiteral("Seçin ya da yeni yazın"));
    marka->setObjectName(QStringLiteral("marka"));
    // Listens to the line edit's textChanged, which fires for typed text and for text set by code,
    // so a picked suggestion reaches the form as well as a new name.
    connect(kategori->girdi()->alan(), &QLineEdit::textChanged, this,
            [this](const QString &m) { alanDegisti([&m](UrunKayitGirdisi &x) { x.kategori = m; }); });
    connect(marka->girdi()->alan(), &QLineEdit::textChanged, this,
            [this](const QString &m) { alanDegisti([&m](UrunKayitGirdisi &x) { x.marka = m; }); });
    dizi->addLayout(satir(w, {{new DpxAlan(QStringLiteral("Birim"), false, birim), 1},
                              {new DpxAlan(QStringLiteral("Kategori"), false, kategori), 1},
                              {new DpxAlan(QStringLiteral("Marka"), false, marka), 1}}));

    auto *minStok = metinGirdisi(
        g.minStok, {},
        [this](const QString &m) { alanDegisti([&m](UrunKayitGirdisi &x) { x.minStok = m; }); }, true);
    minStok->setObjectName(QStringLiteral("minStok"));
    auto *maliyet = metinGirdisi(
        g.birimMaliyet, {},
        [this](const QString &m) { alanDegisti([&m](UrunKayitGirdisi &x) { x.birimMaliyet = m; }); }, true);
    maliyet->setObjectName(QStringLiteral("birimMaliyet"));
    QList<DpxSecenek<int>> oranlar;
    // The percent sign goes in front, so 20 reads as "%20"; the stored value remains the plain
    // number.
    for (int o : kdvOranlari())
        oranlar.append({o, QStringLiteral("%") + QString::number(o)});
    auto *kdv = new DpxSecici<int>(g.kdvOrani, oranlar, [this](const int &o) {
        alanDegisti([o](UrunKayitGirdisi &x) { x.kdvOrani = o; });
    });
    // Each number field shows under it what it will be saved as, and for an ambiguous text
    // ("12.50") its two readings to choose, as the save's check reads it.
    auto *minStokAlani = new DpxAlan(QStringLiteral("Min. Stok Uyarı Adedi"), false, minStok);
    // The rule has to be the one urunKayitDenetle uses for the field: the quantity rule for the
    // minimum stock, the price rule for the cost. Otherwise the line under the input would
    // announce a number other than the one saved.
    dpxSayiSatiriKoy(minStokAlani, minStok, depoMiktarKurali());
    auto *maliyetAlani = new DpxAlan(QStringLiteral("Birim Maliyet (₺)"), false, maliyet);
    dpxSayiSatiriKoy(maliyetAlani, maliyet, depoFiyatKurali());
    dizi->addLayout(satir(w, {{minStokAlani, 1},
                              {maliyetAlani, 1},
                              {new DpxAlan(QStringLiteral("KDV Oranı (%)"), false, kdv), 1}}));

    // Closes the loop the panel relies on: the form stores the reported measures, then the panel
    // gets back what the controller really holds. Without the second step a newly computed desi
    // would not appear, and a change refused during a save would stay on screen.
    olculer_ = new UrunOlculeri(g.olculer, [this](const UrunOlcuMetinleri &o) {
        alanDegisti([&o](UrunKayitGirdisi &x) { x.olculer = o; });
        olculer_->degerleriAyarla(denetleyici_->girdi().olculer);
    });
    dizi->addWidget(olculer_);

    auto *acilis = new AcilisPaneli;
    auto *acilisDizi = dpxDikeyDuzen(acilis, 10, {14, 12, 14, 12});
    acilisDizi->addWidget(baslikliNot(QStringLiteral("Açılış Stoğu"), QStringLiteral("(opsiyonel)")));
    miktar_ = metinGirdisi(
        g.acilisMiktari, {},
        [this](const QString &m) { alanDegisti([&m](UrunKayitGirdisi &x) { x.acilisMiktari = m; }); }, true);
    miktar_->setObjectName(QStringLiteral("acilisMiktari"));
    auto *depoKutusu = new QWidget;
    auto *depoDizi = dpxDikeyDuzen(depoKutusu);
    // Stores only an explicit choice. Until there is one, depoId stays empty while yenile shows
    // the warehouse from etkinDepo, the same one kaydet sends for an opening stock.
    depo_ = new DpxSecici<qint64>(std::nullopt, {}, [this](const qint64 &id) {
        alanDegisti([id](UrunKayitGirdisi &x) { x.depoId = id; });
    });
    depo_->setObjectName(QStringLiteral("depo"));
    DpxGirdi::Ayar yokAyari;
    yokAyari.ipucu = QStringLiteral("— Depo tanımlı değil —");
    yokAyari.saltOkunur = true;
    // A read-only field that takes the selector's place when there is no warehouse; yenile shows
    // exactly one of the two.
    depoYok_ = new DpxGirdi(std::move(yokAyari));
    depoDizi->addWidget(depo_);
    depoDizi->addWidget(depoYok_);
    auto *belge = metinGirdisi(g.belgeNo, QStringLiteral("İrsaliye"), [this](const QString &m) {
        alanDegisti([&m](UrunKayitGirdisi &x) { x.belgeNo = m; });
    });
    auto *miktarAlani = new DpxAlan(QStringLiteral("Miktar"), false, miktar_);
    // Uses the quantity rule, as the check of the opening stock does.
    dpxSayiSatiriKoy(miktarAlani, miktar_, depoMiktarKurali());
    acilisDizi->addLayout(satir(acilis, {{miktarAlani, 5},
                                         {new DpxAlan(QStringLiteral("Depo"), false, depoKutusu), 5},
                                         {new DpxAlan(QStringLiteral("Belge No"), false, belge), 3}}));
    auto *not_ = new QLabel(QStringLiteral("Miktar girerseniz giriş hareketi olarak kaydedilir — hangi "
                                           "depoya, hangi belgeyle girdiği izlenebilir "
                                           "kalır. Boş bırakırsanız ürün 0 stokla açılır."));
    not_->setWordWrap(true);
    not_->setFont(dpxYazi(11.5));
    not_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    acilisDizi->addWidget(not_);
    dizi->addWidget(acilis);

    DpxGorselAlani::Ayar gorselAyari;
    gorselAyari.enFazla = 10;
    // The same round trip as for the measures: the picture area is given the controller's list
    // back, so pictures refused during a save do not remain in it.
    gorselAyari.degisti = [this](const YuklenecekGorseller &liste) {
        denetleyici_->gorselleriAyarla(liste);
        gorsel_->gorselleriAyarla(denetleyici_->gorseller());
    };
    gorsel_ = new DpxGorselAlani(std::move(gorselAyari));
    dizi->addWidget(new DpxAlan(QStringLiteral("Ürün Görselleri"), false, gorsel_));

    auto *aciklama =
        metinGirdisi(g.aciklama, QStringLiteral("İsteğe bağlı açıklama"), [this](const QString &m) {
            alanDegisti([&m](UrunKayitGirdisi &x) { x.aciklama = m; });
        });
    dizi->addWidget(new DpxAlan(QStringLiteral("Açıklama"), false, aciklama));
    dizi->addStretch(1);
    return w;
}

QString YeniUrunPenceresi::tipMetni() const {
    // isVisible is false for a label whose window is not shown yet, so the current page is asked
    // as well. The text can therefore be read before the dialog is on screen.
    return tip_->isVisible() || adimlar_->currentIndex() == 1 ? tip_->text() : QString();
}

// Brings the window in line with the controller after each of its signals. Since a single typed
// character can trigger it, steps that would disturb the user, such as moving the focus or
// rebuilding the list, run only on a real change.
void YeniUrunPenceresi::yenile() {
    const YeniUrunDenetleyici &d = *denetleyici_;
    const bool ikinci = d.adim() == 2;
    const bool mesgul = d.mesgul();
    const auto [a1, y1] =
        DpxPill::pillRenkleri(ikinci ? QStringLiteral("muted") : QStringLiteral("transfer"));
    adim1_->veriAyarla({QStringLiteral("1 · Ürün Tipi"), a1, y1, {}});
    const auto [a2, y2] =
        DpxPill::pillRenkleri(ikinci ? QStringLiteral("transfer") : QStringLiteral("muted"));
    adim2_->veriAyarla({QStringLiteral("2 · Ürün Bilgileri"), a2, y2, {}});
    tip_->setText(ikinci ? QStringLiteral("Tip: ") + stokTipiAdi(d.girdi().stokTipi) : QString());
    tip_->setVisible(ikinci);
    for (QWidget *w : tipler_) {
        auto *t = static_cast<StokTipiDugmesi *>(w);
        t->seciliAyarla(t->tip().anahtar == d.girdi().stokTipi);
    }
    // Acts only when the step really changes. Without this test each change of the form would
    // throw the focus back to the product name while the user types elsewhere.
    if (adimlar_->currentIndex() != (ikinci ? 1 : 0)) {
        adimlar_->setCurrentIndex(ikinci ? 1 : 0);
        if (ikinci)
            ad_->alan()->setFocus();
    }

    const QList<IdAd> depolar = d.depolar();
    QList<DpxSecenek<qint64>> ogeler;
    for (const IdAd &depo : depolar)
        ogeler.append({depo.id, depo.ad});
    // The options are replaced only when an id or name differs, so typing in other fields does not
    // rebuild the selector. The size is compared first because std::equal with three iterators
    // needs a second range at least as long as the first.
    if (depo_->ogeler().size() != ogeler.size() ||
        !std::equal(ogeler.begin(), ogeler.end(), depo_->ogeler().begin(),
                    [](const auto &a, const auto &b) { return a.deger == b.deger && a.etiket == b.etiket; }))
        depo_->setOgeler(ogeler);
    // Follows the options, so the value is set against the current list. It shows the effective
    // warehouse, which may be the first of the list without anyone having chosen it.
    depo_->setDeger(d.etkinDepo());
    depo_->setVisible(!depolar.isEmpty());
    depoYok_->setVisible(depolar.isEmpty());

    kapatDugmesi_->setEnabled(!mesgul);
    // While a save runs the buttons get an empty action, so neither leaving, going back nor a
    // second save can start from them. The next signal after the save restores the actions.
    vazgec_->setEylem(mesgul ? std::function<void()>() : [this] { kapat(); });
    geri_->setVisible(ikinci);
    geri_->setEylem(mesgul ? std::function<void()>() : [this] { denetleyici_->geri(); });
    kaydet_->setVisible(ikinci);
    kaydet_->setEtiket(mesgul ? QStringLiteral("Kaydediliyor") : QStringLiteral("Ürünü Oluştur"));
    kaydet_->setSimge(mesgul ? Ikon{} : kOnay);
    // The returned task is not awaited; success and failure come back through the callbacks given
    // to the controller.
    kaydet_->setEylem(mesgul ? std::function<void()>() : [this] { denetleyici_->kaydet(); });
    gorsel_->devreDisiAyarla(mesgul);
}

// Compares the form with its starting state, so text typed and then removed again counts as clean.
// The type counts too: picking "hammadde" in place of the preset "satis_stok" already makes the
// form dirty, as does a single picture.
bool YeniUrunPenceresi::kirli() const {
    UrunKayitGirdisi simdi = denetleyici_->girdi();
    // The warehouse is levelled out before the comparison, so choosing one without entering
    // anything else does not bring up the leave question.
    simdi.depoId = ilk_.depoId;
    return simdi != ilk_ || !denetleyici_->gorseller().isEmpty();
}

// Asks the frame to close instead of closing directly, so the leave guard can use kirli. During a
// save the request is ignored, because the outcome is still open.
void YeniUrunPenceresi::kapat() {
    if (!denetleyici_->mesgul())
        formKutusuKapatIste(this);
}

QSize YeniUrunPenceresi::sizeHint() const {
    // The preferred size only; the steps sit in a scroll area, so a lower window scrolls them
    // while the header and buttons stay in place.
    return {kEnFazlaGenislik, 900};
}

void YeniUrunPenceresi::paintEvent(QPaintEvent *) {
    QPainter r(this);
    r.setRenderHint(QPainter::Antialiasing);
    r.setPen(Qt::NoPen);
    r.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
    r.drawRoundedRect(QRectF(rect()), 16, 16);
}

// Opens the wizard and suspends until the dialog closes. The result is the new card's id, or
// nullopt when the dialog was left without creating one.
QCoro::Task<std::optional<qint64>> yeniUrunPenceresi(QWidget *baglam, Kapsayici &oturum,
                                                     YeniUrunSecenekleri secenekler) {
    // The callbacks are made before the window exists, so they share this holder, which is filled
    // right after construction. The QPointer inside turns null when the window is deleted, so a
    // late call does nothing.
    auto kutu = std::make_shared<QPointer<YeniUrunPenceresi>>();
    // The success toast is tied to the opener and not to the wizard, because the wizard closes
    // right after it. The guard covers an opener deleted during the save.
    QPointer<QWidget> baglamGuard(baglam);
    YeniUrunDenetleyici::Sorular sorular;
    sorular.hata = [kutu](const QString &baslik, const QString &mesaj) {
        if (*kutu)
            dpxHata(*kutu, baslik, mesaj);
    };
    // Copied out before secenekler is moved into the window. It may be empty, and the controller
    // tests it before calling.
    sorular.belirsiz = secenekler.belirsiz;
    sorular.bildirim = [baglamGuard](const QString &mesaj, const QString &alt) {
        if (baglamGuard)
            dpxBildirim(baglamGuard, mesaj, {.alt = alt});
    };
    // Closes the dialog with the id as its result, which is the value the co_await below receives.
    sorular.kaydedildi = [kutu](qint64 id) {
        if (*kutu)
            dpxDiyalogKapat(*kutu, QVariant::fromValue(id));
    };
    auto *pencere = new YeniUrunPenceresi(oturum, std::move(secenekler), std::move(sorular));
    *kutu = pencere;
    // The wizard keeps its own frame (the steps, "Geri"): it closes through the editor window's
    // leave guard, and Ctrl+S creates once the second step is up.
    FormKutusuAyari ayar;
    // Asked by the frame when the user wants to leave. With the window already gone the answer is
    // false, so nothing holds up the closing.
    ayar.kirli = [kutu] {
        return *kutu && (*kutu)->kirli();
    };
    ayar.mesgul = [kutu] {
        return *kutu && (*kutu)->denetleyici().mesgul();
    };
    // Limited to the second step because the details are not on screen before it. No busy test is
    // needed here, since kaydet returns at once while a save is running.
    ayar.kaydet = [kutu] {
        if (*kutu && (*kutu)->denetleyici().adim() == 2)
            (*kutu)->denetleyici().kaydet();
    };
    const QVariant sonuc = co_await formKutusuAc(baglam, pencere, std::move(ayar));
    // A dialog closed without a result gives an invalid QVariant. Testing that, and not the
    // number, keeps a cancelled wizard apart from a created card, since toLongLong would turn the
    // invalid value into 0.
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toLongLong();
}

} // namespace tarvix
