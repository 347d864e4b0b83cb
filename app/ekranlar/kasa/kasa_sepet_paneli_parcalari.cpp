/*
 * Paints the basket panel's buttons, line rows and empty view by hand, looking the palette up at
 * each repaint. State comes in through ayarla() and eylemAyarla(), and clicks go out through the
 * std::function objects handed over there, so the pieces report what was tapped and leave the
 * basket itself alone. A button is enabled exactly while it holds an action, which is how a locked
 * row switches off its buttons: it gives them empty ones. A new row needs one ayarla() call before
 * it shows its amounts or reacts to a tap.
 */
#include "app/ekranlar/kasa/kasa_sepet_paneli_parcalari.h"
#include "app/core/renk_karisimi.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/ks_palet.h"
#include "app/ekranlar/kasa/ks_tus.h"
#include "app/ekranlar/kasa/ks_urun_gorseli.h"
#include "app/ekranlar/kasa/ks_yazi.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_eylem_cubugu.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace tarvix::kasa_sepet_paneli {

namespace {

constexpr Ikon kEksi{0xF068, IkonStili::Dolu};
constexpr Ikon kArti{0xF067, IkonStili::Dolu};
constexpr Ikon kCarpi{0xF00D, IkonStili::Dolu};
constexpr Ikon kKasa{0xF788, IkonStili::Dolu};    // cash register
constexpr Ikon kDonenOk{0xF021, IkonStili::Dolu}; // arrows rotating
constexpr Ikon kBarkod{0xF02A, IkonStili::Dolu};
constexpr QRgb kYesil = Tema::Palet::yesil600;
constexpr QRgb kAmber = Tema::Palet::amber600;
// Used for the label's amount on a light palette only; a dark palette takes its own warning colour
// instead.
constexpr QRgb kEtiketAcik = Tema::Palet::amber800;

// fromRgba() keeps the alpha byte, which the plain QColor(QRgb) constructor would drop.
QColor renk(QRgb r) {
    return QColor::fromRgba(r);
}

} // namespace

// ---- MiniDugme ----

KsEylemDugmesi::KsEylemDugmesi(QWidget *ust) : QAbstractButton(ust) {
    // A click must not pull the keyboard focus away from the widget that has it.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint when the pointer enters or leaves; the paint methods read underMouse() and
    // would otherwise show a stale hover.
    setAttribute(Qt::WA_Hover);
    // No action is set yet, so the button starts in the state that eylemAyarla({}) would give it.
    setEnabled(false);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (eylem_) {
            // An action that leads back to eylemAyarla() replaces eylem_; the local copy keeps the
            // running function and its captures alive until it returns.
            const auto eylem = eylem_;
            eylem();
        }
    });
}

void KsEylemDugmesi::eylemAyarla(std::function<void()> eylem) {
    eylem_ = std::move(eylem);
    // Tests the member, not the parameter, which has been moved from by now.
    setEnabled(static_cast<bool>(eylem_));
    update();
}

MiniDugme::MiniDugme(Ikon simge, const QString &ipucu, QRgb KsPalet::*renk, QWidget *ust)
    : KsEylemDugmesi(ust), simge_(simge), renk_(renk) {
    setFixedSize(26, 28);
    setToolTip(ipucu);
    // The button has only an icon and no text, so the hint also serves as its name for screen
    // readers.
    setAccessibleName(ipucu);
}

void MiniDugme::paintEvent(QPaintEvent *) {
    const KsPalet &p = KsPalet::of(this);
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    if (isEnabled() && underMouse()) {
        QColor zemin = renk(p.metin);
        zemin.setAlphaF(0.07);
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(zemin);
        ressam.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    // The disabled colour wins over the button's own one. renk_ is a pointer to a palette member,
    // so the colour is resolved against the current palette at each paint and follows a theme
    // change.
    const QRgb r = !isEnabled() ? p.silik : renk_ ? p.*renk_ : p.ikincilMetin;
    ikonCiz(ressam, QRectF(rect()), simge_, 12, renk(r));
}

// ---- Eylem ----

Eylem::Eylem(const QString &etiket, const QString &kisayol, Ikon simge, QWidget *ust)
    : KsEylemDugmesi(ust), etiket_(etiket), simge_(simge) {
    setAccessibleName(etiket);
    setMinimumHeight(40);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (!kisayol.isEmpty())
        tus_ = new KsTus(kisayol, false, this);
}

// Adds up margin 12, icon 14, gap 6, label and margin 12, plus gap 6 and the key cap if there is
// one. A 70 px label with a 24 px cap gives 144. yerlesim() reserves only 8 px at each side, so at
// this width the label and the cap both fit.
QSize Eylem::sizeHint() const {
    const QFontMetricsF fm(dpxYazi(13, QFont::DemiBold));
    qreal w = 12 + 14 + 6 + fm.horizontalAdvance(etiket_) + 12;
    if (tus_)
        w += 6 + tus_->sizeHint().width();
    return QSize(qCeil(w), 40);
}

// Lets a layout squeeze the button far below its size hint; yerlesim() then drops the key cap and
// cuts the label.
QSize Eylem::minimumSizeHint() const {
    return QSize(60, 40);
}

// The content is centred: icon, label, key cap. The label comes first: where the three do not fit,
// the key cap gives way (the shortcut stays in the empty basket's help), and only then is the
// label cut.
Eylem::Yerlesim Eylem::yerlesim() const {
    // Must be the same font as in paintEvent() and sizeHint(), or the measured label would not
    // match the drawn one.
    const QFontMetricsF fm(dpxYazi(13, QFont::DemiBold));
    const qreal etiket = fm.horizontalAdvance(etiket_);
    const qreal tusGenisligi = tus_ ? tus_->sizeHint().width() + 6 : 0;
    const qreal bosluk = width() - 16;
    Yerlesim y;
    // The 20 is the icon's 14 px plus the 6 px gap. With a 70 px label, a cap of 24 + 6 and a
    // width of 120, the content needs 120 but has 104, so the cap goes; the label keeps its 70 px
    // and x becomes 15. At a width of 90 there are 74 px, the label is cut to 54 and x stops at 8.
    y.tus = tus_ && 20 + etiket + tusGenisligi <= bosluk;
    y.etiket = std::max<qreal>(0, std::min(etiket, bosluk - 20 - (y.tus ? tusGenisligi : 0)));
    y.tam = y.etiket >= etiket;
    y.x = std::max<qreal>(8, (width() - (20 + y.etiket + (y.tus ? tusGenisligi : 0))) / 2);
    return y;
}

bool Eylem::etiketTam() const {
    return yerlesim().tam;
}

void Eylem::resizeEvent(QResizeEvent *) {
    if (tus_) {
        const Yerlesim y = yerlesim();
        const QSize t = tus_->sizeHint();
        // The key cap is a child widget and not part of the painting, so it has to be moved here
        // to the place that paintEvent() leaves free for it. Label and cap are set once in the
        // constructor, so the width alone decides the layout.
        tus_->setGeometry(int(y.x + 20 + y.etiket + 6), (height() - t.height()) / 2, t.width(), t.height());
        tus_->setVisible(y.tus);
    }
    update();
}

void Eylem::paintEvent(QPaintEvent *) {
    const KsPalet &p = KsPalet::of(this);
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(QPen(renk(p.kenar), 1));
    QColor zemin = renk(p.yuzey);
    if (isEnabled() && underMouse())
        zemin = renkKarisimi(p.yuzey, p.kenar, 0.5);
    ressam.setBrush(zemin);
    // The half pixel inset puts the centre of the 1 px pen on pixel centres, which keeps the
    // straight edges sharp and inside the widget.
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);

    const QFont yazi = dpxYazi(13, QFont::DemiBold);
    const QFontMetricsF fm(yazi);
    const Yerlesim y = yerlesim();
    const QRgb ikonRengi = isEnabled() ? p.ikincilMetin : p.soluk;
    ikonCiz(ressam, QRectF(y.x, (height() - 14) / 2.0, 14, 14), simge_, 12, renk(ikonRengi));
    ressam.setFont(yazi);
    ressam.setPen(renk(isEnabled() ? p.metin : p.soluk));
    // The extra pixel absorbs rounding of fractional text widths; without it a label that just
    // fits could end in an ellipsis.
    ressam.drawText(QRectF(y.x + 20, 0, y.etiket + 1, height()), Qt::AlignLeft | Qt::AlignVCenter,
                    fm.elidedText(etiket_, Qt::ElideRight, y.etiket + 1));
}

// ---- OdemeDugmesi ----

OdemeDugmesi::OdemeDugmesi(QWidget *ust)
    : KsEylemDugmesi(ust), tus_(new KsTus(QStringLiteral("F10"), true, this)) {
    setObjectName(QStringLiteral("kasa-odeme-al"));
    dpxEylemCubuguIsaretle(this);
    setFixedHeight(54);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// belirsiz_ has to be set first because etiket() reads it for the accessible name. eylemAyarla()
// comes last and repaints, even when the button stays enabled and only the text and colour change.
void OdemeDugmesi::ayarla(bool belirsiz, std::function<void()> eylem) {
    belirsiz_ = belirsiz;
    setAccessibleName(etiket());
    eylemAyarla(std::move(eylem));
}

QString OdemeDugmesi::etiket() const {
    return belirsiz_ ? QStringLiteral("SONUCU BELİRSİZ SATIŞ") : QStringLiteral("ÖDEME AL");
}

// Being disabled outranks the unclear state: without an action the fill is the passive one, while
// etiket() still names the unclear sale.
QRgb OdemeDugmesi::dolgu() const {
    if (!isEnabled())
        return KsPalet::of(this).pasifDugme;
    return belirsiz_ ? kAmber : kYesil;
}

// paintEvent() also places the key cap, so a new size needs a full repaint to move it.
void OdemeDugmesi::resizeEvent(QResizeEvent *) {
    update();
}

void OdemeDugmesi::paintEvent(QPaintEvent *) {
    const KsPalet &p = KsPalet::of(this);
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    QColor zemin = renk(dolgu());
    // darker() takes a percentage: 108 is a slight shade for hover, 118 a stronger one for a
    // press.
    if (isEnabled() && (underMouse() || isDown()))
        zemin = zemin.darker(isDown() ? 118 : 108);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(zemin);
    ressam.drawRoundedRect(QRectF(rect()), 12, 12);
    const QColor yazi = isEnabled() ? QColor(Tema::Palet::beyaz) : renk(p.koyu ? p.soluk : p.ikincilSoluk);
    tus_->doluAyarla(isEnabled());
    const QFont f = dpxYazi(16, QFont::ExtraBold);
    const QFontMetricsF fm(f);
    const QString metin = etiket();
    const QSize t = tus_->sizeHint();
    // Icon 20, gap 10, label, gap 10, key cap; the group is centred but starts no further left
    // than 12.
    const qreal icerik = 20 + 10 + fm.horizontalAdvance(metin) + 10 + t.width();
    qreal x = std::max<qreal>(12, (width() - icerik) / 2);
    ikonCiz(ressam, QRectF(x, (height() - 20) / 2.0, 20, 20), belirsiz_ ? kDonenOk : kKasa, 17, yazi);
    x += 30;
    ressam.setFont(f);
    ressam.setPen(yazi);
    // Here the label gives way and the key cap stays, unlike in Eylem. The 22 is the gap of 10
    // before the cap and a right margin of 12. At a width of 200 with a 120 px label and a 30 px
    // cap, x is 42 after the icon, the label gets 106, and the cap runs from 158 to 188.
    const qreal metinGenisligi = std::min(fm.horizontalAdvance(metin), width() - x - t.width() - 22);
    ressam.drawText(QRectF(x, 0, metinGenisligi + 1, height()), Qt::AlignLeft | Qt::AlignVCenter,
                    fm.elidedText(metin, Qt::ElideRight, metinGenisligi + 1));
    x += metinGenisligi + 10;
    tus_->setGeometry(int(x), (height() - t.height()) / 2, t.width(), t.height());
}

// ---- SepetSatiri ----

bool SepetSatiri::tartili(const KasaSepetSatiri &satir) {
    return satir.urun.tartili || !satir.teraziBarkod.isEmpty();
}

QString SepetSatiri::ayrintiMetni(const KasaSepetSatiri &satir) {
    // The product's price belongs to the product's own unit, while the line may be counted in
    // another; converting it first makes the quantity and the price shown refer to the same unit.
    const double birimFiyat = ksFiyatCevir(satir.urun.birim, satir.birim, satir.urun.fiyat);
    return ksMiktar(satir.miktar) + QStringLiteral(" ") + satir.birim + QStringLiteral(" × ") +
           ksPara(birimFiyat);
}

// Builds the widgets and the parts tied to the line's key, such as the object names. Detail,
// label, quantity and amount stay empty and the buttons disabled until ayarla() runs.
SepetSatiri::SepetSatiri(const KasaSepetSatiri &satir, TokensizIstemci *gorseller, QWidget *ust)
    : QWidget(ust), satir_(satir), animasyon_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("kasa-satir-") + satir.anahtar);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    animasyon_->setDuration(200);
    connect(animasyon_, &QVariantAnimation::valueChanged, this, [this](const QVariant &d) {
        gecis_ = d.toReal();
        update();
    });

    auto *d = dpxYatayDuzen(this, 8, {14, 8, 8, 9});
    gorsel_ = new KsUrunGorseli(satir.urun.gorselUrl(), 38, gorseller, this);
    gorsel_->setObjectName(QStringLiteral("kasa-satir-gorsel-") + satir.anahtar);
    // Lets taps on the picture fall through to the row, where they select the line.
    gorsel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    d->addWidget(gorsel_, 0, Qt::AlignVCenter);

    auto *sutun = new QVBoxLayout;
    sutun->setSpacing(1);
    ad_ = new KsYazi(
        satir.urun.ad, dpxYazi(13.5, QFont::DemiBold), [](const KsPalet &p) { return p.metin; }, this);
    ad_->setObjectName(QStringLiteral("ad"));
    // With the width hint ignored, a long product name cannot widen the row; the column simply
    // takes the space left over.
    ad_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    sutun->addWidget(ad_);
    ayrinti_ = new KsYazi(
        {}, dpxYazi(12), [](const KsPalet &p) { return p.soluk; }, this);
    ayrinti_->setObjectName(QStringLiteral("ayrinti"));
    ayrinti_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    sutun->addWidget(ayrinti_);
    etiket_ = new KsYazi(
        {}, dpxYazi(12, QFont::Bold), [](const KsPalet &p) { return p.koyu ? p.uyari : kEtiketAcik; }, this);
    etiket_->setObjectName(QStringLiteral("kasa-etiket-") + satir.anahtar);
    etiket_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    sutun->addWidget(etiket_);
    d->addLayout(sutun, 1);

    adimlayici_ = new QWidget(this);
    adimlayici_->setObjectName(QStringLiteral("adimlayici"));
    auto *ad = dpxYatayDuzen(adimlayici_, 0);
    azalt_ = new MiniDugme(kEksi, QStringLiteral("Azalt"), nullptr, adimlayici_);
    azalt_->setObjectName(QStringLiteral("azalt"));
    ad->addWidget(azalt_);
    miktar_ = new KsYazi(
        {}, dpxYazi(13.5, QFont::Bold), [](const KsPalet &p) { return p.metin; }, adimlayici_);
    miktar_->setObjectName(QStringLiteral("miktar"));
    // A fixed width keeps the plus button in place when the quantity grows, say from 9 to 10.
    miktar_->setFixedWidth(34);
    miktar_->hizaAyarla(Qt::AlignCenter);
    ad->addWidget(miktar_);
    artir_ = new MiniDugme(kArti, QStringLiteral("Artır"), nullptr, adimlayici_);
    artir_->setObjectName(QStringLiteral("artir"));
    ad->addWidget(artir_);
    d->addWidget(adimlayici_, 0, Qt::AlignVCenter);

    tutar_ = new KsYazi(
        {}, dpxYazi(14, QFont::Bold), [](const KsPalet &p) { return p.metin; }, this);
    tutar_->setObjectName(QStringLiteral("tutar"));
    // The fixed width lines the amounts up from row to row, whether or not the stepper is shown.
    tutar_->setFixedWidth(84);
    tutar_->hizaAyarla(Qt::AlignRight | Qt::AlignVCenter);
    tutar_->sigdirAyarla(true);
    d->addWidget(tutar_, 0, Qt::AlignVCenter);

    sil_ = new MiniDugme(kCarpi, QStringLiteral("Sil"), &KsPalet::tehlike, this);
    sil_->setObjectName(QStringLiteral("sil"));
    d->addWidget(sil_, 0, Qt::AlignVCenter);
}

void SepetSatiri::ayarla(const KasaSepetSatiri &satir, bool secili, bool kilitli, Eylemler eylemler) {
    // A scan changes one line: the others keep their texts and are not painted again. The
    // actions name the line by its key, which a row keeps.
    if (kuruldu_ && satir == satir_ && secili == secili_ && kilitli == kilitli_)
        return;
    // The constructor has already stored the line in satir_, so without this flag a first call
    // with an unselected, unlocked line would look unchanged and leave the row empty.
    kuruldu_ = true;
    kilitli_ = kilitli;
    satir_ = satir;
    eylemler_ = std::move(eylemler);
    gorsel_->adresAyarla(satir.urun.gorselUrl());
    ad_->metinAyarla(satir.urun.ad);
    ayrinti_->metinAyarla(ayrintiMetni(satir));
    // The second test also guards the dereference below, which needs an amount to be present.
    const bool etiketli = satir.etiketFarkli() && satir.etiketTutar;
    etiket_->metinAyarla(etiketli ? QStringLiteral("Etiket: ") + ksPara(*satir.etiketTutar) : QString());
    etiket_->setVisible(etiketli);
    adimlayici_->setVisible(!tartili(satir));
    miktar_->metinAyarla(ksMiktar(satir.miktar));
    tutar_->metinAyarla(ksPara(satir.tahminiTutar()));
    // The buttons capture this quantity by value and report the wanted total, not a step: at 3
    // they send 2 and 4, at 1 the minus button sends 0. A new quantity makes the row differ, so
    // ayarla() replaces both actions.
    const double m = satir.miktar;
    // Locking covers the stepper and the delete button; a tap on the row still calls sec.
    if (kilitli) {
        azalt_->eylemAyarla({});
        artir_->eylemAyarla({});
        sil_->eylemAyarla({});
    } else {
        const auto miktar = eylemler_.miktar;
        azalt_->eylemAyarla([miktar, m] {
            if (miktar)
                miktar(m - 1);
        });
        artir_->eylemAyarla([miktar, m] {
            if (miktar)
                miktar(m + 1);
        });
        const auto sil = eylemler_.sil;
        sil_->eylemAyarla([sil] {
            if (sil)
                sil();
        });
    }
    if (secili != secili_) {
        secili_ = secili;
        animasyon_->stop();
        // Starts from the shade reached so far: a row deselected at 0.4 fades from 0.4 to 0
        // instead of jumping to 1 first.
        animasyon_->setStartValue(gecis_);
        animasyon_->setEndValue(secili ? 1.0 : 0.0);
        animasyon_->start();
    }
    update();
}

// The height follows the layout, so a visible label line makes the row taller, but it never falls
// below 58.
QSize SepetSatiri::sizeHint() const {
    return QSize(320, std::max(58, QWidget::sizeHint().height()));
}

void SepetSatiri::paintEvent(QPaintEvent *) {
    const KsPalet &p = KsPalet::of(this);
    QPainter ressam(this);
    ressam.fillRect(rect(), renkKarisimi(p.yuzey, p.seciliSatir, gecis_));
    QColor cubuk = renk(p.vurgu);
    // The bar fades in step with the background: invisible at 0, half transparent at 0.5, solid at
    // 1.
    cubuk.setAlphaF(gecis_);
    ressam.fillRect(QRect(0, 0, 3, height()), cubuk);
    ressam.fillRect(QRect(0, height() - 1, width(), 1), renk(p.satirAyrac));
}

// The base class would ignore the press and pass it to the parent, and the matching release would
// then not arrive here.
void SepetSatiri::mousePressEvent(QMouseEvent *olay) {
    olay->accept();
}

void SepetSatiri::mouseReleaseEvent(QMouseEvent *olay) {
    // Selecting happens on release and only inside the row, so dragging off it cancels the tap.
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && eylemler_.sec) {
        // Copied for the same reason as a button's action: the call may lead to ayarla(), which
        // replaces eylemler_.
        const auto sec = eylemler_.sec;
        sec();
    }
}

// ---- BosSepet ----

BosSepet::BosSepet(QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("kasa-bos-sepet"));
    // The drawing reaches 60 px above and below the middle, so at 160 it spans 20 to 140.
    setMinimumHeight(160);
}

void BosSepet::paintEvent(QPaintEvent *) {
    const KsPalet &p = KsPalet::of(this);
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    const qreal orta = height() / 2.0;
    ikonCiz(ressam, QRectF(0, orta - 60, width(), 44), kBarkod, 38, renk(p.silik));
    ressam.setFont(dpxYazi(14, QFont::DemiBold));
    ressam.setPen(renk(p.ikincilSoluk));
    ressam.drawText(QRectF(12, orta - 6, width() - 24, 22), Qt::AlignHCenter | Qt::AlignVCenter,
                    QStringLiteral("Ürün okutun ya da soldan seçin"));
    ressam.setFont(dpxYazi(11.5));
    ressam.setPen(renk(p.soluk));
    ressam.drawText(QRectF(12, orta + 20, width() - 24, 40),
                    Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                    QStringLiteral("F2 ara · F4 miktar · F8 beklet · F9 indirim · F10 öde · Ctrl+L kilit"));
}

} // namespace tarvix::kasa_sepet_paneli
