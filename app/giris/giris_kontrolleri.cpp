/*
 * Paints the sign-in form's button, eye toggle, text field, tick box, links and error box by hand
 * and animates the change from one look to the next. Setters and mouse events store the new state
 * and give KayanDeger values a target or start an animation; the paint events then blend colours,
 * sizes and opacities from the current values. Clicks leave through the callbacks given at
 * construction. The eye and the tick box do not change their own value on a click: the owner
 * answers with gosterimAyarla or degerAyarla. FlashKutusu has no layout object, so its
 * heightForWidth and yerlestir must add up the same parts.
 */
#include "app/giris/giris_kontrolleri.h"

#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/giris/giris_boyayicilar.h"
#include "app/giris/giris_hareketi.h"
#include "app/giris/giris_stili.h"

#include <QBoxLayout>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <cmath>

namespace tarvix {

namespace {

constexpr char32_t kSagOk = 0xF061;     // arrow-right, solid
constexpr char32_t kGoz = 0xF06E;       // eye, regular
constexpr char32_t kGozKapali = 0xF070; // eye-slash, regular
constexpr char32_t kUnlem = 0xF06A;     // circle-exclamation, solid
constexpr char32_t kTik = 0xF00C;       // check, solid

// The half pixel is why sizeHint rounds up: 53 plus 8 above and 8 below gives a widget 69 high.
constexpr qreal kDugmeYuksekligi = 52.5;
constexpr int kDugmePayi = 8; // room for the glow and the lift above and below the button

// Draws filled shapes, not rings, so it has to run before the box itself is painted over them.
// Each layer is shifted 2 px down, which makes the glow hang lower: with 6 layers it reaches 4 px
// above the box and 8 px below it.
void yuvarlakGolge(QPainter &p, const QRectF &kutu, qreal yaricap, const QColor &renk, int katman) {
    // A cheap glow: a few widening translucent outlines.
    for (int i = katman; i >= 1; --i) {
        QColor c = renk;
        // The widest layer is the faintest. With alpha 0.35 and 6 layers, i = 6 gets 0.35 / 7 * 1
        // / 6, about 0.008, and i = 1 gets 0.05. The layers overlap, and their alphas add up to
        // about half of the given one, whatever the layer count.
        c.setAlphaF(renk.alphaF() / (katman + 1) * (katman + 1 - i) / katman);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(kutu.adjusted(-i, -i + 2, i, i + 2), yaricap + i, yaricap + i);
    }
}

} // namespace

// --- GirisDugmesi ---------------------------------------------------------------------------

GirisDugmesi::GirisDugmesi(std::function<void()> eylem, QWidget *ust)
    : QWidget(ust), eylem_(std::move(eylem)), hover_(new KayanDeger(this, 350, yumusakEgri())),
      basari_(new KayanDeger(this, 350, yumusakEgri())),
      olcek_(new KayanDeger(this, 300, yumusakEgri(), 1.0)), isik_(tekSeferlik(this, 900)),
      onay_(tekSeferlik(this, 500)), donme_(new QVariantAnimation(this)) {
    setAttribute(Qt::WA_Hover);
    // A click leaves the keyboard focus where it was, for instance in a line edit.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (KayanDeger *d : {hover_, basari_, olcek_})
        connect(d, &KayanDeger::degisti, this, qOverload<>(&QWidget::update));
    donme_->setStartValue(0.0);
    donme_->setEndValue(360.0);
    donme_->setDuration(800);
    // A loop count of -1 runs until stop() is called, so durumAyarla has to stop the spinner on
    // leaving the loading state; otherwise it would keep repainting the button.
    donme_->setLoopCount(-1);
    connect(donme_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

QSize GirisDugmesi::sizeHint() const {
    return {240, int(std::ceil(kDugmeYuksekligi)) + 2 * kDugmePayi};
}

qreal GirisDugmesi::olcek() const {
    return olcek_->deger();
}

// Moves every animated value to the look of the new state. Setting the current state again does
// nothing, so a repeated call restarts neither the spinner nor the check mark.
void GirisDugmesi::durumAyarla(Durum durum) {
    if (durum_ == durum)
        return;
    const Durum onceki = durum_;
    durum_ = durum;
    setCursor(durum == Durum::bosta ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // A press still held when the state leaves idle is dropped here, so the later release finds
    // basili_ false and does not count as a click.
    if (durum != Durum::bosta)
        basiliAyarla(false);
    // uzerinde_ is tracked in all states, so a button that returns to idle under a resting pointer
    // lights up again without a new enter event.
    hover_->hedefle(durum == Durum::bosta && uzerinde_);
    basari_->hedefle(durum == Durum::basarili);
    if (durum == Durum::yukleniyor)
        donme_->start();
    else
        donme_->stop();
    if (durum == Durum::basarili && onceki != Durum::basarili) {
        // start() has no effect on a running animation, so stopping first makes the check mark
        // draw from its beginning.
        onay_->stop();
        onay_->start();
    }
    update();
}

void GirisDugmesi::yaziAyarla(const QString &yazi) {
    yazi_ = yazi;
    update();
}

// Sinks quickly, in 100 ms, and comes back more slowly, in 300 ms. The duration is set ahead of
// the target so that it belongs to the movement about to begin.
void GirisDugmesi::basiliAyarla(bool basili) {
    if (basili_ == basili)
        return;
    basili_ = basili;
    olcek_->sureAyarla(basili ? 100 : 300);
    olcek_->hedefle(basili ? 0.982 : 1.0);
    update();
}

void GirisDugmesi::enterEvent(QEnterEvent *) {
    uzerinde_ = true;
    if (durum_ == Durum::bosta) {
        hover_->hedefle(true);
        // Stopped first so that leaving and coming back within the 900 ms restarts the shine from
        // the left edge.
        isik_->stop();
        isik_->start();
    }
    update();
}

void GirisDugmesi::leaveEvent(QEvent *) {
    uzerinde_ = false;
    hover_->hedefle(false);
    basiliAyarla(false);
}

void GirisDugmesi::mousePressEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && durum_ == Durum::bosta)
        basiliAyarla(true);
}

void GirisDugmesi::mouseReleaseEvent(QMouseEvent *olay) {
    // basili_ must be read before basiliAyarla clears it. Dragging off the button before letting
    // go cancels the click.
    const bool tiklandi = basili_ && rect().contains(olay->position().toPoint());
    // The button is released before eylem_ runs, so a callback that changes the state at once
    // finds it already unpressed.
    basiliAyarla(false);
    if (tiklandi && durum_ == Durum::bosta && eylem_)
        eylem_();
}

void GirisDugmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const bool bosta = durum_ == Durum::bosta;
    const qreal h = hover_->deger();
    const qreal g = basari_->deger();
    // The lift is a whole pixel with no animation; it fits into kDugmePayi together with the glow.
    const qreal kalkis = bosta && uzerinde_ && !basili_ ? 1.0 : 0.0;
    QRectF kutu(0, kDugmePayi - kalkis, width(), kDugmeYuksekligi);
    const qreal s = olcek_->deger();
    // Scaling goes around the box's centre, so a press shrinks it evenly: at scale 0.982 a box 400
    // wide loses 3.6 px on the left and on the right. Everything drawn below is scaled along with
    // it.
    p.translate(kutu.center());
    p.scale(s, s);
    p.translate(-kutu.center());

    // The hover colours are mixed first and the success colours over them, so at g = 1 no hover
    // tint is left.
    const QColor parlak1 = karistir(renk(GirisRenk::maviAcik), renk(GirisRenk::vurgu), h);
    const QColor parlak2 = karistir(renk(GirisRenk::mavi), renk(GirisRenk::maviAcik), h);
    const QColor r1 = karistir(parlak1, renk(GirisRenk::basariBas), g);
    const QColor r2 = karistir(parlak2, renk(GirisRenk::basariSon), g);
    QColor parilti = karistir(renk(GirisRenk::mavi, 0.35 + 0.2 * h), renk(GirisRenk::basariBas, 0.45), g);
    yuvarlakGolge(p, kutu, 14, parilti, 6);

    QLinearGradient dolgu(kutu.topLeft(), kutu.bottomRight());
    dolgu.setColorAt(0, r1);
    dolgu.setColorAt(1, r2);
    QPainterPath sekil;
    sekil.addRoundedRect(kutu, 14, 14);
    p.fillPath(sekil, dolgu);
    p.setPen(QPen(beyaz(0.14), 1));
    p.drawPath(sekil);

    // The shine sweeps across once per mouse entry.
    if (isik_->state() == QAbstractAnimation::Running) {
        static const QEasingCurve egri = bezierEgrisi(0.0, 0.0, 0.58, 1.0);
        const qreal e = egri.valueForProgress(isik_->currentValue().toReal());
        // Fades in over the first 12 % of the sweep and out over the rest: e = 0.06 gives 0.5, e =
        // 0.12 gives 1, e = 0.56 gives 0.5 again and e = 1 gives 0.
        const qreal opaklik = std::clamp<qreal>(e < 0.12 ? e / 0.12 : 1 - (e - 0.12) / 0.88, 0, 1);
        const qreal bantGenisligi = 0.45 * kutu.width();
        // Starts and ends outside the box. At e = 0 the band spans -0.55 to -0.10 of the width, at
        // e = 1 it begins at 1.20, so it neither pops up nor stops inside the button.
        const qreal sol = (e * 1.75 - 0.55) * kutu.width();
        p.save();
        p.setClipPath(sekil);
        p.setOpacity(opaklik);
        p.translate(kutu.left() + sol + bantGenisligi / 2, kutu.center().y());
        p.shear(-std::tan(qDegreesToRadians(16.0)), 0);
        // The band is 5 px taller than the box at both ends; the clip path trims it to the rounded
        // shape.
        QRectF bant(-bantGenisligi / 2, -kutu.height() / 2 - 5, bantGenisligi, kutu.height() + 10);
        QLinearGradient isik(bant.topLeft(), bant.topRight());
        isik.setColorAt(0, beyaz(0));
        isik.setColorAt(0.5, beyaz(0.32));
        isik.setColorAt(1, beyaz(0));
        p.fillRect(bant, isik);
        p.restore();
    }

    const QFont yazi = kartYazisi(15, 700);
    const QFontMetricsF olcu(yazi);
    const qreal yaziGenisligi = olcu.horizontalAdvance(yazi_);
    const qreal ara = 10;
    // The space for the spinner or check mark before the caption, or for the arrow after it, gap
    // included. These widths have to match what is drawn further down, or the group sits off
    // centre.
    qreal onGenislik = 0;
    qreal sonGenislik = 0;
    if (durum_ == Durum::bosta)
        sonGenislik = 14 + ara;
    else if (durum_ == Durum::yukleniyor)
        onGenislik = 16 + ara;
    else
        onGenislik = 19 + ara;
    // Centres icon, gap and caption as one group. With a box 300 wide and a caption of 60, idle
    // has 0 + 60 + 24 = 84, so drawing starts at 150 - 42 = 108.
    qreal x = kutu.center().x() - (onGenislik + yaziGenisligi + sonGenislik) / 2;
    const qreal orta = kutu.center().y();

    if (durum_ == Durum::yukleniyor) {
        // The ring is 14 wide inside its slot of 16, since the pen of 2 reaches 1 px outside it.
        QRectF halka(x + 1, orta - 7, 14, 14);
        p.setPen(QPen(beyaz(0.25), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(halka);
        p.setPen(QPen(QColor(Tema::Palet::beyaz), 2, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree and counter-clockwise, so the negated
        // start turns the 100 degree arc clockwise. At 90 degrees aci is 1440 and the arc starts
        // at the bottom of the ring.
        const int aci = int(donme_->currentValue().toReal() * 16);
        p.drawArc(halka, -aci, 100 * 16);
    } else if (durum_ == Durum::basarili) {
        onayIsaretiCiz(p, QRectF(x, orta - 9.5, 19, 19), egriDegeri(yumusakEgri(), ilerleme(onay_)));
    }
    x += onGenislik;
    p.setFont(yazi);
    p.setPen(QColor(Tema::Palet::beyaz));
    // The 2 spare pixels keep rounding from cutting into the last letter.
    p.drawText(QRectF(x, kutu.top(), yaziGenisligi + 2, kutu.height()), Qt::AlignVCenter | Qt::AlignLeft,
               yazi_);
    x += yaziGenisligi + ara;
    if (durum_ == Durum::bosta)
        ikonCiz(p, QRectF(x + 4 * h, orta - 8, 14, 16), Ikon{kSagOk, IkonStili::Dolu}, 13,
                QColor(Tema::Palet::beyaz));
}

// --- GozDugmesi -----------------------------------------------------------------------------

GozDugmesi::GozDugmesi(std::function<void()> basildi, QWidget *ust)
    : QWidget(ust), basildi_(std::move(basildi)), hover_(new KayanDeger(this, 300, yumusakEgri())),
      cevir_(tekSeferlik(this, 450)) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(22, 22);
    connect(hover_, &KayanDeger::degisti, this, qOverload<>(&QWidget::update));
}

// Only changes the picture and the tooltip. Whether the password is really masked is set
// separately, through KoyuAlan::maskeliAyarla.
void GozDugmesi::gosterimAyarla(bool sifreGorunur, const QString &ipucu) {
    gorunur_ = sifreGorunur;
    setToolTip(ipucu);
    update();
}

void GozDugmesi::enterEvent(QEnterEvent *) {
    hover_->hedefle(true);
}

void GozDugmesi::leaveEvent(QEvent *) {
    hover_->hedefle(false);
}

// The flip runs on each accepted click, but gorunur_ stays as it is until gosterimAyarla is
// called.
void GozDugmesi::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() != Qt::LeftButton || !rect().contains(olay->position().toPoint()))
        return;
    cevir_->stop();
    cevir_->start();
    if (basildi_)
        basildi_();
}

void GozDugmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = hover_->deger();
    if (h > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(renk(GirisRenk::odakMavi, 0.12 * h));
        p.drawRoundedRect(QRectF(rect()), 4, 4);
    }
    // pay goes from 0 up to 1 at e = 0.45 and back to 0, so the eye turns away and returns the
    // same way instead of going all the way round.
    qreal pay = 0;
    if (cevir_->state() == QAbstractAnimation::Running) {
        const qreal e = egriDegeri(yumusakEgri(), cevir_->currentValue().toReal());
        pay = e < 0.45 ? e / 0.45 : 1 - (e - 0.45) / 0.55;
    }
    QTransform donus;
    donus.translate(width() / 2.0, height() / 2.0);
    // At the peak the eye is turned by 88 degrees, 2 short of edge-on, where it would have no
    // width. It is then also at 0.72 of its size and at opacity 0.25. The two translations keep
    // the turn about the widget's centre, and the hover background, already painted, does not
    // turn.
    donus.rotate(pay * 88, Qt::YAxis);
    donus.scale(1 - 0.28 * pay, 1 - 0.28 * pay);
    donus.translate(-width() / 2.0, -height() / 2.0);
    p.setTransform(donus);
    p.setOpacity(1 - 0.75 * pay);
    const QColor c = karistir(beyaz(0.55), renk(GirisRenk::acikMavi), h);
    ikonCiz(p, QRectF(rect()), Ikon{gorunur_ ? kGozKapali : kGoz, IkonStili::Cizgi}, 14, c);
}

// --- KoyuAlan -------------------------------------------------------------------------------

// The field's box: its look (error, focus, hover, rest), the leading icon, the focus dot and the
// validity tick; the line edit and the trailing button lie in it.
class KoyuAlan::Kutu : public QWidget {
public:
    static constexpr int kUstPay = 4; // the focus dot stands half above the box
    static constexpr int kYukseklik = 49;

    Kutu(char32_t ikonKodu, bool cizgi, QWidget *ust)
        : QWidget(ust), ikon{ikonKodu, cizgi ? IkonStili::Cizgi : IkonStili::Dolu},
          hata(new KayanDeger(this, 420, yumusakEgri())), odak(new KayanDeger(this, 420, yumusakEgri())),
          hover(new KayanDeger(this, 420, yumusakEgri())), nokta(new KayanDeger(this, 450, yumusakEgri())),
          tikBoyu(new KayanDeger(this, 380, tasmaEgrisi(), 0.5)),
          tikOpaklik(new KayanDeger(this, 250, yumusakEgri())) {
        setFixedHeight(kYukseklik + kUstPay);
        for (KayanDeger *d : {hata, odak, hover, nokta, tikBoyu, tikOpaklik})
            connect(d, &KayanDeger::degisti, this, qOverload<>(&QWidget::update));
    }

    // The half-pixel inset lets the outline of 1 px fall on whole pixels: it covers 4 to 53
    // vertically, exactly the part below kUstPay.
    QRectF kutu() const { return QRectF(0.5, kUstPay + 0.5, width() - 1, kYukseklik - 1); }

    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF k = kutu();
        // Error wins over focus, focus over hover.
        const qreal e = hata->deger();
        // Each look takes only the share the stronger ones leave. With full focus and hover and
        // the error at 0.5, focus counts 0.5 and hover 0.25; at a full error both are gone, and
        // they return as the error fades.
        const qreal o = odak->deger() * (1 - e);
        const qreal hv = hover->deger() * (1 - e) * (1 - o);
        QColor kenar = beyaz(0.12);
        kenar = karistir(kenar, beyaz(0.24), hv);
        kenar = karistir(kenar, renk(GirisRenk::odakMavi), o);
        kenar = karistir(kenar, renk(GirisRenk::hataKirmizi, 0.85), e);
        QColor dolgu = beyaz(0.04);
        dolgu = karistir(dolgu, beyaz(0.07), hv);
        dolgu = karistir(dolgu, renk(GirisRenk::odakMavi, 0.07), o);
        dolgu = karistir(dolgu, renk(GirisRenk::hataKirmizi, 0.07), e);
        if (o > 0.01)
            yuvarlakGolge(p, k, 12, renk(GirisRenk::odakMavi, 0.30 * o), 4);
        if (e > 0.01)
            yuvarlakGolge(p, k, 12, renk(GirisRenk::hataKirmizi, 0.22 * e), 3);
        p.setPen(QPen(kenar, 1));
        p.setBrush(dolgu);
        p.drawRoundedRect(k, 12, 12);

        // Uses the plain focus value, so the icon stays blue in a focused field even while the box
        // shows an error. The focus dot does the same.
        const QColor ikonRengi = karistir(beyaz(0.45), renk(GirisRenk::acikMavi), odak->deger());
        ikonCiz(p, QRectF(k.left() + 14, k.top(), 16, k.height()), ikon, 14, ikonRengi);

        // With a trailing button the tick is never drawn, although gecerliAyarla still moves its
        // values. The lower bound of 1 on the icon size keeps the font size positive.
        if (sondakiYok && tikOpaklik->deger() > 0.01) {
            const qreal boy = 16 * tikBoyu->deger();
            p.setOpacity(tikOpaklik->deger());
            ikonCiz(p, QRectF(k.right() - 16 - 14, k.center().y() - 8, 16, 16), Ikon{kTik, IkonStili::Dolu},
                    std::max<qreal>(1, boy * 0.8), renk(GirisRenk::gecerliYesil));
            p.setOpacity(1);
        }

        const qreal n = nokta->deger();
        if (n > 0.01) {
            // The centre lies on the box's top edge at y = 4.5, so the dot of radius 3.5 ends at y
            // = 1, inside the room kUstPay leaves.
            const QPointF merkez(k.center().x(), k.top());
            QRadialGradient hale(merkez, 9 * n);
            hale.setColorAt(0, renk(GirisRenk::odakMavi, 0.55 * n));
            hale.setColorAt(1, renk(GirisRenk::odakMavi, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(hale);
            p.drawEllipse(merkez, 9 * n, 9 * n);
            p.setBrush(renk(GirisRenk::acikMavi, n));
            p.drawEllipse(merkez, 3.5 * n, 3.5 * n);
        }
    }

    void enterEvent(QEnterEvent *) override { hover->hedefle(true); }
    void leaveEvent(QEvent *) override { hover->hedefle(false); }

    Ikon ikon;
    bool sondakiYok = true;
    KayanDeger *hata;
    KayanDeger *odak;
    KayanDeger *hover;
    KayanDeger *nokta;
    KayanDeger *tikBoyu;
    KayanDeger *tikOpaklik;
};

// girdi_ takes kutu_ as its parent, so kutu_ has to stay declared before girdi_ in the class:
// members are initialised in that order, not in the order written here.
KoyuAlan::KoyuAlan(char32_t ikonKodu, bool ikonCizgi, QWidget *sondaki, QWidget *ust)
    : QWidget(ust), etiket_(new QLabel(this)), kutu_(new Kutu(ikonKodu, ikonCizgi, this)),
      girdi_(new QLineEdit(kutu_)), hataEtiketi_(new QLabel(this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    etiket_->setFont(kartYazisi(12, 500));
    etiket_->setStyleSheet(
        QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::saydam(Tema::Palet::beyaz, 183))));
    hataEtiketi_->setFont(kartYazisi(11.5));
    hataEtiketi_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(GirisRenk::hataAcik)));
    hataEtiketi_->setWordWrap(true);
    hataEtiketi_->hide();

    girdi_->setFrame(false);
    girdi_->setFont(kartYazisi(14));
    // Kutu paints the focus look itself, so the native focus ring on macOS is turned off.
    girdi_->setAttribute(Qt::WA_MacShowFocusRect, false);
    girdi_->setStyleSheet(
        QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; padding: 0;"
                       " selection-background-color: %2; selection-color: %3;"
                       " lineedit-password-character: 8226; }")
            .arg(Tema::stilRengi(GirisRenk::girdiYazisi),
                 Tema::stilRengi(Tema::saydam(GirisRenk::odakMavi, 114)),
                 Tema::stilRengi(Tema::Palet::beyaz)));
    QPalette palet = girdi_->palette();
    palet.setColor(QPalette::PlaceholderText, beyaz(0.32));
    palet.setColor(QPalette::Text, QColor::fromRgba(GirisRenk::girdiYazisi));
    girdi_->setPalette(palet);
    // Focus events go to the line edit, not to the box around it; the filter passes them on to
    // Kutu's animations.
    girdi_->installEventFilter(this);

    // The left margin is the icon's inset, its width and a gap: 14 + 16 + 10 = 40. The top margin
    // skips the room for the focus dot, so the text is centred on the visible box.
    auto *kutuDuzeni = dpxYatayDuzen(kutu_, 8, {14 + 16 + 10, Kutu::kUstPay, 12, 0});
    kutuDuzeni->addWidget(girdi_, 1);
    if (sondaki) {
        kutu_->sondakiYok = false;
        // The field takes over the button given to it: as a child of the box it is destroyed
        // together with it.
        sondaki->setParent(kutu_);
        kutuDuzeni->addWidget(sondaki, 0, Qt::AlignVCenter);
    } else {
        // Keeps the right end free, so long text does not run under the tick that Kutu paints
        // there.
        kutuDuzeni->addSpacing(22);
    }

    auto *duzen = dpxDikeyDuzen(this, 0);
    duzen->addWidget(etiket_);
    // The box widget brings kUstPay of empty room at its top, so 2 here make a visible gap of 6.
    duzen->addSpacing(6 - Kutu::kUstPay);
    duzen->addWidget(kutu_);
    duzen->addSpacing(4);
    duzen->addWidget(hataEtiketi_);
    duzen->addSpacing(16);
}

void KoyuAlan::etiketAyarla(const QString &etiket) {
    etiket_->setText(etiket);
}

void KoyuAlan::ipucuAyarla(const QString &ipucu) {
    girdi_->setPlaceholderText(ipucu);
}

// Clearing the error hides the line but keeps whatever text is passed, so hataMetni alone does not
// tell whether an error is shown; hatali and hataGorunur do.
void KoyuAlan::hataAyarla(bool hata, const QString &metin) {
    hata_ = hata;
    hataEtiketi_->setText(metin);
    // The error look may stand without a line (a refused sign-in).
    hataEtiketi_->setVisible(hata && !metin.isEmpty());
    kutu_->hata->hedefle(hata);
}

QString KoyuAlan::hataMetni() const {
    return hataEtiketi_->text();
}

bool KoyuAlan::hataGorunur() const {
    // isHidden reports the label's own setting, so the answer is right even before the window is
    // on screen, when isVisible would be false.
    return !hataEtiketi_->isHidden();
}

void KoyuAlan::gecerliAyarla(bool gecerli) {
    kutu_->tikBoyu->hedefle(gecerli ? 1.0 : 0.5);
    kutu_->tikOpaklik->hedefle(gecerli);
}

void KoyuAlan::maskeliAyarla(bool maskeli) {
    girdi_->setEchoMode(maskeli ? QLineEdit::Password : QLineEdit::Normal);
}

void KoyuAlan::etkinAyarla(bool etkin) {
    // Disables the line edit alone; a trailing button still takes clicks. Qt takes the focus from
    // a line edit disabled while focused, so the focus look fades too.
    girdi_->setEnabled(etkin);
}

bool KoyuAlan::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == girdi_ && (olay->type() == QEvent::FocusIn || olay->type() == QEvent::FocusOut)) {
        const bool odakta = olay->type() == QEvent::FocusIn;
        kutu_->odak->hedefle(odakta);
        kutu_->nokta->hedefle(odakta);
    }
    // The event is only watched: the base class returns false for it, so the line edit still
    // handles its own focus change.
    return QWidget::eventFilter(nesne, olay);
}

// --- OnayKutusu -----------------------------------------------------------------------------

OnayKutusu::OnayKutusu(std::function<void(bool)> degisti, QWidget *ust)
    : QWidget(ust), degisti_(std::move(degisti)), hover_(new KayanDeger(this, 300, yumusakEgri())),
      dolu_(new KayanDeger(this, 300, yumusakEgri())), tikBoyu_(new KayanDeger(this, 300, tasmaEgrisi())),
      tikOpaklik_(new KayanDeger(this, 160, yumusakEgri())) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    for (KayanDeger *d : {hover_, dolu_, tikBoyu_, tikOpaklik_})
        connect(d, &KayanDeger::degisti, this, qOverload<>(&QWidget::update));
}

// The only place that changes deger_. It does not call degisti_, so the owner can set the value
// from inside that callback without a loop.
void OnayKutusu::degerAyarla(bool deger) {
    deger_ = deger;
    dolu_->hedefle(deger);
    tikBoyu_->hedefle(deger);
    tikOpaklik_->hedefle(deger);
}

void OnayKutusu::yaziAyarla(const QString &yazi) {
    yazi_ = yazi;
    // sizeHint depends on the caption, so the surrounding layout has to ask for it again.
    updateGeometry();
    update();
}

QSize OnayKutusu::sizeHint() const {
    const QFontMetricsF olcu(kartYazisi(13));
    // 18 for the box and 8 for the gap give the 26 at which paintEvent starts the caption; change
    // both together. A caption of 100.3 gives 127 + 2 = 129, which leaves it 103.
    return {int(std::ceil(18 + 8 + olcu.horizontalAdvance(yazi_))) + 2,
            std::max(22, int(std::ceil(olcu.height())))};
}

void OnayKutusu::enterEvent(QEnterEvent *) {
    hover_->hedefle(true);
}

void OnayKutusu::leaveEvent(QEvent *) {
    hover_->hedefle(false);
}

void OnayKutusu::mouseReleaseEvent(QMouseEvent *olay) {
    // Asks for the opposite value without storing it. If the owner does not call degerAyarla, the
    // box stays as it was.
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && degisti_)
        degisti_(!deger_);
}

void OnayKutusu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF kutu(0.5, (height() - 18) / 2.0 + 0.5, 17, 17);
    const qreal d = dolu_->deger();
    const qreal h = hover_->deger();
    if (d > 0.01)
        yuvarlakGolge(p, kutu, 5, renk(GirisRenk::mavi, 0.35 * d), 3);
    QLinearGradient dolgu(kutu.topLeft(), kutu.bottomRight());
    dolgu.setColorAt(0, karistir(beyaz(0.05), renk(GirisRenk::maviAcik), d));
    dolgu.setColorAt(1, karistir(beyaz(0.05), renk(GirisRenk::mavi), d));
    QColor kenar = karistir(beyaz(0.22), renk(GirisRenk::acikMavi), h);
    // The filled colour is mixed over the hover colour, so a fully ticked box shows no hover on
    // its edge.
    kenar = karistir(kenar, renk(GirisRenk::maviAcik), d);
    p.setPen(QPen(kenar, 1));
    p.setBrush(dolgu);
    p.drawRoundedRect(kutu, 5, 5);
    if (tikOpaklik_->deger() > 0.01) {
        p.setOpacity(tikOpaklik_->deger());
        ikonCiz(p, kutu, Ikon{kTik, IkonStili::Dolu}, std::max<qreal>(1, 10 * tikBoyu_->deger()),
                QColor(Tema::Palet::beyaz));
        p.setOpacity(1);
    }
    p.setFont(kartYazisi(13));
    p.setPen(beyaz(0.78));
    p.drawText(QRectF(26, 0, width() - 26, height()), Qt::AlignVCenter | Qt::AlignLeft, yazi_);
}

// --- ParlakBaglanti -------------------------------------------------------------------------

ParlakBaglanti::ParlakBaglanti(qreal boyut, bool kalin, std::function<void()> tiklandi, QWidget *ust)
    : QWidget(ust), boyut_(boyut), kalin_(kalin), tiklandi_(std::move(tiklandi)),
      hover_(new KayanDeger(this, 320, yumusakEgri())), cizgi_(new KayanDeger(this, 380, yumusakEgri())) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (KayanDeger *d : {hover_, cizgi_})
        connect(d, &KayanDeger::degisti, this, qOverload<>(&QWidget::update));
}

// Used for measuring and for painting alike, so the size hint and the underline fit the drawn
// text.
QFont ParlakBaglanti::yaziTipi() const {
    return kartYazisi(boyut_, kalin_ ? 600 : 500);
}

void ParlakBaglanti::yaziAyarla(const QString &yazi) {
    yazi_ = yazi;
    updateGeometry();
    update();
}

QSize ParlakBaglanti::sizeHint() const {
    const QFontMetricsF olcu(yaziTipi());
    // The extra 2 leave a pixel on each side for the hover glow, and the extra 4 hold the
    // underline, which lies 1 px below the descent.
    return {int(std::ceil(olcu.horizontalAdvance(yazi_))) + 2, int(std::ceil(olcu.height())) + 4};
}

void ParlakBaglanti::enterEvent(QEnterEvent *) {
    hover_->hedefle(true);
    cizgi_->hedefle(true);
}

void ParlakBaglanti::leaveEvent(QEvent *) {
    hover_->hedefle(false);
    cizgi_->hedefle(false);
}

void ParlakBaglanti::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && tiklandi_)
        tiklandi_();
}

void ParlakBaglanti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont yazi = yaziTipi();
    const QFontMetricsF olcu(yazi);
    const qreal h = hover_->deger();
    const QColor c = karistir(renk(GirisRenk::acikMavi), renk(GirisRenk::solukMavi), h);
    p.setFont(yazi);
    if (h > 0.01) {
        p.setPen(renk(GirisRenk::acikMavi, 0.25 * h));
        // Three faint copies, 0.6 px to the left, right and below, make the glow. They come before
        // the text so that it stays sharp on top.
        for (const QPointF kayma : {QPointF(-0.6, 0), QPointF(0.6, 0), QPointF(0, 0.6)})
            p.drawText(QPointF(1, olcu.ascent()) + kayma, yazi_);
    }
    p.setPen(c);
    p.drawText(QPointF(1, olcu.ascent()), yazi_);
    const qreal cizgi = cizgi_->deger();
    if (cizgi > 0.01)
        p.fillRect(QRectF(1, olcu.ascent() + olcu.descent() + 1, olcu.horizontalAdvance(yazi_) * cizgi, 1),
                   renk(GirisRenk::acikMavi, 0.8));
}

// --- FlashKutusu ----------------------------------------------------------------------------

// The detail line: at most three lines, the last cut with an ellipsis.
class FlashKutusu::Detay : public QWidget {
public:
    Detay(QString metin, QWidget *ust) : QWidget(ust), metin(std::move(metin)) {
        // Clicks on the detail go through to the error box beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Lines are broken anew for the width asked for. yukseklik and paintEvent both use it, and
    // yerlestir gives the widget the width it measured with, so the height fits the lines painted.
    QStringList satirlar(int genislik) const { return satirlaraSigdir(metin, yazi(), genislik, 3); }
    int yukseklik(int genislik) const {
        return int(std::ceil(QFontMetricsF(yazi()).lineSpacing() * satirlar(genislik).size()));
    }
    static QFont yazi() { return kartYazisi(11.5); }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setFont(yazi());
        p.setPen(renk(GirisRenk::hataSoluk, 0.75));
        const QFontMetricsF olcu(yazi());
        qreal y = olcu.ascent();
        for (const QString &satir : satirlar(width())) {
            p.drawText(QPointF(0, y), satir);
            y += olcu.lineSpacing();
        }
    }
    QString metin;
};

namespace {
constexpr int kFlashYatay = 14;
constexpr int kFlashDikey = 12;
// Left edge of the text column: 14 margin, 13 icon and 10 gap make 37. In a box 360 wide the
// column has 360 - 37 - 14 = 309.
constexpr int kFlashSutun = kFlashYatay + 13 + 10;
} // namespace

FlashKutusu::FlashKutusu(const QString &baslik, const std::optional<QString> &detay,
                         const QString &baglantiYazisi, std::function<void()> baglanti, QWidget *ust)
    : QWidget(ust), baslik_(new QLabel(baslik, this)), giris_(tekSeferlik(this, 500)) {
    setObjectName(QStringLiteral("hataKutusu"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // With wrapping on, a long title grows in height with a narrow column, which heightForWidth
    // and yerlestir count on.
    baslik_->setWordWrap(true);
    baslik_->setFont(kartYazisi(13, 500));
    baslik_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(GirisRenk::hataAcik)));
    if (detay)
        detay_ = new Detay(*detay, this);
    // An empty callback means no link at all, and baglantiYazisi is then ignored.
    if (baglanti) {
        baglanti_ = new ParlakBaglanti(12.5, false, std::move(baglanti), this);
        baglanti_->setObjectName(QStringLiteral("baglantiTestiBaglantisi"));
        baglanti_->yaziAyarla(baglantiYazisi);
    }
    auto *efekt = new QGraphicsOpacityEffect(this);
    // Transparent before the animation starts, so the box does not flash up at full strength
    // first.
    efekt->setOpacity(0);
    setGraphicsEffect(efekt);
    connect(giris_, &QVariantAnimation::valueChanged, this, [this, efekt] {
        efekt->setOpacity(egriDegeri(yumusakEgri(), ilerleme(giris_)));
        yerlestir();
    });
    connect(giris_, &QVariantAnimation::finished, this, [this] {
        // Removing the effect deletes it and spares later repaints the detour through an
        // off-screen image. The lambda above still holds its pointer, so giris_ must not be
        // started again after this.
        setGraphicsEffect(nullptr);
        yerlestir();
    });
    giris_->start();
}

void FlashKutusu::baglantiYazisiAyarla(const QString &yazi) {
    if (baglanti_) {
        baglanti_->yaziAyarla(yazi);
        // The link is placed at its size hint, which changes with the text.
        yerlestir();
    }
}

QString FlashKutusu::baslik() const {
    return baslik_->text();
}

QStringList FlashKutusu::detaySatirlari() const {
    return detay_ ? detay_->satirlar(std::max(1, width() - kFlashSutun - kFlashYatay)) : QStringList();
}

// Runs from -6 at the start of the entrance to 0 at its end.
qreal FlashKutusu::kayma() const {
    return -6 * (1 - egriDegeri(yumusakEgri(), ilerleme(giris_)));
}

// Adds up the same margins, gaps and parts as yerlestir. A title of 17, a detail of 46 and a link
// of 20 give 12 + 17 + 4 + 46 + 8 + 20 + 12 = 119. The slide is left out, so the height stays
// steady during the entrance.
int FlashKutusu::heightForWidth(int genislik) const {
    // A width below the margins, such as 40, would give -11; the column is kept at 1 or more.
    const int sutun = std::max(1, genislik - kFlashSutun - kFlashYatay);
    int h = kFlashDikey + baslik_->heightForWidth(sutun);
    if (detay_)
        h += 4 + detay_->yukseklik(sutun);
    if (baglanti_)
        h += 8 + baglanti_->sizeHint().height();
    return h + kFlashDikey;
}

QSize FlashKutusu::sizeHint() const {
    // Before it is laid out the box may be very narrow, and the wrapped title would then ask for
    // far too much height, so at least 360 is assumed.
    const int w = std::max(width(), 360);
    return {w, heightForWidth(w)};
}

void FlashKutusu::resizeEvent(QResizeEvent *) {
    yerlestir();
}

void FlashKutusu::yerlestir() {
    const int sutun = std::max(1, width() - kFlashSutun - kFlashYatay);
    // Children move in whole pixels, cut towards zero, while paintEvent shifts the background by
    // the exact fraction; both meet at 0 when the entrance ends.
    int y = kFlashDikey + int(kayma());
    const int bh = baslik_->heightForWidth(sutun);
    baslik_->setGeometry(kFlashSutun, y, sutun, bh);
    y += bh;
    if (detay_) {
        y += 4;
        const int dh = detay_->yukseklik(sutun);
        detay_->setGeometry(kFlashSutun, y, sutun, dh);
        y += dh;
    }
    if (baglanti_) {
        y += 8;
        baglanti_->setGeometry(QRect(QPoint(kFlashSutun, y), baglanti_->sizeHint()));
    }
    update();
}

void FlashKutusu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5).translated(0, kayma());
    p.setPen(QPen(renk(GirisRenk::hataKirmizi, 0.35), 1));
    p.setBrush(renk(GirisRenk::hataZemini, 0.12));
    p.drawRoundedRect(kutu, 12, 12);
    // Placed from the shifted box's top, so the icon slides in together with the background.
    ikonCiz(p, QRectF(kFlashYatay, kutu.top() + kFlashDikey, 13, 17), Ikon{kUnlem, IkonStili::Dolu}, 13,
            renk(GirisRenk::hataAcik));
}

} // namespace tarvix
