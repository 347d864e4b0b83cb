/*
 * Paints the language options, the glass pill and the link buttons by hand. In the clickable
 * controls a pointer or state change gives a KayanDeger a new target, its degisti signal repaints
 * the widget, and paintEvent derives colours and positions from the value of that moment. The pill
 * and the portal button share golgeliHap for their shadow, base and edge. The size hints repeat
 * the distances used in painting, so the two have to be changed together.
 */
#include "app/giris/giris_sutun_kontrolleri.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/giris/giris_boyayicilar.h"
#include "app/giris/giris_hareketi.h"
#include "app/giris/giris_stili.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tarvix {

namespace {

constexpr char32_t kPortalIkonu = 0xF571; // file-invoice-dollar, solid
constexpr char32_t kApple = 0xF179;       // apple, brands

// The shadow is four faint shapes laid over each other from the largest to the smallest, so it
// grows darker towards the pill. Each is moved 3 px down: for i = 4 the box grows 4 px left and
// right, 1 px at the top and 7 px at the bottom. The radius grows by the same i, which keeps the
// ends fully round.
void golgeliHap(QPainter &p, const QRectF &kutu, const QColor &dolgu, const QColor &kenar) {
    const qreal r = kutu.height() / 2;
    for (int i = 4; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(Tema::saydam(Tema::Palet::siyah, 14)));
        p.drawRoundedRect(kutu.adjusted(-i, -i + 3, i, i + 3), r + i, r + i);
    }
    p.setBrush(QColor::fromRgba(
        Tema::saydam(GirisRenk::sayfa, 150))); // the frosted base the translucent fill lies on
    p.drawRoundedRect(kutu, r, r);
    p.setBrush(dolgu);
    p.setPen(QPen(kenar, 1));
    // The half-pixel inset puts the 1 px edge on whole pixels and inside kutu; without it the line
    // would be smeared over two rows.
    p.drawRoundedRect(kutu.adjusted(0.5, 0.5, -0.5, -0.5), r, r);
}

// Qt sends the release to the widget that took the press, even when the pointer has left it. The
// test on the rectangle lets the user cancel a click by dragging away.
bool icindeBirakildi(QWidget *w, QMouseEvent *olay) {
    return olay->button() == Qt::LeftButton && w->rect().contains(olay->position().toPoint());
}

} // namespace

// --- DilSecenek -----------------------------------------------------------------------------

DilSecenek::DilSecenek(QString kod, std::function<void()> tiklandi, QWidget *ust)
    : QWidget(ust), kod_(std::move(kod)), tiklandi_(std::move(tiklandi)),
      secim_(new KayanDeger(this, 120, QEasingCurve(QEasingCurve::Linear))),
      hover_(new KayanDeger(this, 120, QEasingCurve(QEasingCurve::Linear))) {
    setObjectName(QStringLiteral("dil_") + kod_);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
    // The tooltip is written in the language the option switches to, whatever language is shown
    // now.
    setToolTip(kod_ == u"tr" ? QStringLiteral("Arayüzü Türkçe kullan")
                             : QStringLiteral("Use the interface in English"));
    for (KayanDeger *d : {secim_, hover_})
        connect(d, &KayanDeger::degisti, this, qOverload<>(&QWidget::update));
}

// The flag changes at once while the drawing follows through secim_, so gorunum already reports
// the new look during the transition.
void DilSecenek::seciliAyarla(bool secili) {
    secili_ = secili;
    secim_->hedefle(secili);
}

void DilSecenek::enterEvent(QEnterEvent *) {
    uzerinde_ = true;
    hover_->hedefle(true);
}

void DilSecenek::leaveEvent(QEvent *) {
    uzerinde_ = false;
    hover_->hedefle(false);
}

// A click does not select the option by itself. It calls tiklandi_, and the look changes when the
// owner calls seciliAyarla.
void DilSecenek::mouseReleaseEvent(QMouseEvent *olay) {
    if (icindeBirakildi(this, olay) && tiklandi_)
        tiklandi_();
}

void DilSecenek::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = secim_->deger();
    // The hover fades out as the selection comes in: a fully hovered option counts as 0.5 halfway
    // through and as 0 once selected, so the two looks do not add up.
    const qreal h = hover_->deger() * (1 - s);
    const QColor zemin = karistir(beyaz(0.10 * h), beyaz(0.94), s);
    // At rest the ground has no opacity, and the shape is left out.
    if (zemin.alphaF() > 0.005) {
        p.setPen(Qt::NoPen);
        p.setBrush(zemin);
        p.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), 13, 13);
    }
    QFont yazi = kartYazisi(12, 800);
    yazi.setLetterSpacing(QFont::AbsoluteSpacing, 0.48);
    p.setFont(yazi);
    p.setPen(karistir(karistir(beyaz(0.6), beyaz(1), h), renk(GirisRenk::seciliYazi), s));
    p.drawText(rect(), Qt::AlignCenter, kod_.toUpper());
}

// --- CamHap ---------------------------------------------------------------------------------

CamHap::CamHap(QWidget *icerik, QMargins dolgu, QWidget *ust)
    : QWidget(ust), dolgu_(beyaz(0.06)), kenar_(beyaz(0.14)) {
    // The parameter dolgu is the padding around the content; the field dolgu_ is the fill colour.
    auto *duzen = dpxYatayDuzen(this, -1, dolgu);
    duzen->addWidget(icerik);
}

void CamHap::renkleriAyarla(const QColor &dolgu, const QColor &kenar) {
    dolgu_ = dolgu;
    kenar_ = kenar;
    update();
}

void CamHap::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    golgeliHap(p, QRectF(rect()), dolgu_, kenar_);
}

// --- PortalDugmesi --------------------------------------------------------------------------

PortalDugmesi::PortalDugmesi(QWidget *ust)
    : QWidget(ust), hover_(new KayanDeger(this, 300, bezierEgrisi(0.4, 0.0, 0.2, 1.0))) {
    setObjectName(QStringLiteral("muhasebePortali"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    connect(hover_, &KayanDeger::degisti, this, qOverload<>(&QWidget::update));
}

void PortalDugmesi::yaziAyarla(const QString &yazi) {
    yazi_ = yazi;
    // The width in sizeHint depends on the caption, so the layout has to ask for it again; a
    // repaint alone would keep the old width.
    updateGeometry();
    update();
}

QSize PortalDugmesi::sizeHint() const {
    // Must be the font paintEvent uses, or the caption would not fit. A 100 px caption gives 20 +
    // 16 + 10 + 100 + 20 + 1 = 167 px: padding, icon, gap, caption, padding and a spare pixel. The
    // last 2 px of the height leave room for the hover lift.
    const QFontMetricsF olcu(kartYazisi(13, 600));
    return {int(std::ceil(20 + 16 + 10 + olcu.horizontalAdvance(yazi_) + 20)) + 1, 10 + 19 + 10 + 2};
}

void PortalDugmesi::enterEvent(QEnterEvent *) {
    hover_->hedefle(true);
}

void PortalDugmesi::leaveEvent(QEvent *) {
    hover_->hedefle(false);
}

void PortalDugmesi::mouseReleaseEvent(QMouseEvent *olay) {
    if (icindeBirakildi(this, olay))
        siteyiAc(QStringLiteral("/muhasebeci/login"));
}

void PortalDugmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = hover_->deger();
    // The box rests 2 px below the top edge and rises to 0 at full hover. Its height stays the
    // same, so the icon and caption placed from it move along.
    const QRectF kutu = QRectF(0, 2 - 2 * h, width(), height() - 2);
    golgeliHap(p, kutu, beyaz(0.06 + 0.09 * h), beyaz(0.12 + 0.18 * h));
    ikonCiz(p, QRectF(kutu.left() + 20, kutu.top(), 16, kutu.height()), Ikon{kPortalIkonu, IkonStili::Dolu},
            16, renk(GirisRenk::vurgu));
    p.setFont(kartYazisi(13, 600));
    p.setPen(QColor(Tema::Palet::beyaz));
    p.drawText(kutu.adjusted(20 + 16 + 10, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, yazi_);
}

// --- MagazaDugmesi --------------------------------------------------------------------------

MagazaDugmesi::MagazaDugmesi(Logo logo, QString magaza, QString adres, QWidget *ust)
    : QWidget(ust), logo_(logo), magaza_(std::move(magaza)), adres_(std::move(adres)),
      hover_(new KayanDeger(this, 220, bezierEgrisi(0.25, 0.1, 0.25, 1.0))) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // With a fixed policy the layout gives the button exactly its sizeHint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(hover_, &KayanDeger::degisti, this, qOverload<>(&QWidget::update));
}

void MagazaDugmesi::yaziAyarla(const QString &kucukYazi) {
    kucukYazi_ = kucukYazi;
    updateGeometry();
    update();
}

QSize MagazaDugmesi::sizeHint() const {
    // The wider of the two lines sets the width. With 90 px of text it is 14 + 24 + 9 + 90 + 16 =
    // 153 px: left padding, logo, gap, text and right padding.
    const qreal yazi = std::max(QFontMetricsF(kartYazisi(10)).horizontalAdvance(kucukYazi_),
                                QFontMetricsF(kartYazisi(14, 600)).horizontalAdvance(magaza_));
    return {int(std::ceil(14 + 24 + 9 + yazi + 16)), 48 + 2};
}

void MagazaDugmesi::enterEvent(QEnterEvent *) {
    hover_->hedefle(true);
}

void MagazaDugmesi::leaveEvent(QEvent *) {
    hover_->hedefle(false);
}

void MagazaDugmesi::mouseReleaseEvent(QMouseEvent *olay) {
    if (icindeBirakildi(this, olay))
        siteyiAc(adres_);
}

void MagazaDugmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = hover_->deger();
    // The half pixels keep the 1 px outline sharp. In a widget 50 px high the box is 47 px,
    // running from 2.5 to 49.5 at rest and from 0.5 to 47.5 at full hover, so the outline is not
    // cut off at either end.
    const QRectF kutu = QRectF(0.5, 2.5 - 2 * h, width() - 1, height() - 3);
    p.setPen(QPen(beyaz(0.14 + 0.12 * h), 1));
    p.setBrush(beyaz(0.06 + 0.05 * h));
    p.drawRoundedRect(kutu, 12, 12);
    const QRectF logo(kutu.left() + 14, kutu.center().y() - 12, 24, 24);
    if (logo_ == Logo::apple)
        ikonCiz(p, logo, Ikon{kApple, IkonStili::Marka}, 22, QColor(Tema::Palet::beyaz));
    else
        playLogosuCiz(p, logo);
    const qreal x = logo.right() + 9;
    const QFont kucuk = kartYazisi(10);
    const QFont buyuk = kartYazisi(14, 600);
    const QFontMetricsF k(kucuk), b(buyuk);
    // The two lines are centred on the box as one block. drawText with a point expects the
    // baseline, hence the ascent added to the top of each line.
    const qreal ust = kutu.center().y() - (k.height() + b.height()) / 2;
    p.setFont(kucuk);
    p.setPen(beyaz(0.62));
    p.drawText(QPointF(x, ust + k.ascent()), kucukYazi_);
    p.setFont(buyuk);
    p.setPen(QColor(Tema::Palet::beyaz));
    p.drawText(QPointF(x, ust + k.height() + b.ascent()), magaza_);
}

} // namespace tarvix
