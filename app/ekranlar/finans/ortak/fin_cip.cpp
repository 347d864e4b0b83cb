/*
 * Paints a filter chip by hand and turns a left click, Space, Return or Enter into its tap action.
 * sizeHint() and paintEvent() add up the same fonts and spacings separately, so a change to one
 * has to be made in the other or the badge no longer fits. A tap leaves the chip's own settings
 * alone: the selected look is fixed at construction, and only hover and focus alter the drawing
 * afterwards.
 */
#include "app/ekranlar/finans/ortak/fin_cip.h"

#include "app/core/tema.h"
#include "app/kit/dpx_yazi.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tarvix {

namespace {

// kYatay pads both ends of the chip and kRozetYatay both ends of the badge, while kRozetAra is the
// gap between label and badge.
constexpr qreal kYaziBoyu = 12;
constexpr qreal kRozetYaziBoyu = 10.5;
constexpr qreal kYatay = 12;
constexpr qreal kYukseklik = 30;
constexpr qreal kRozetAra = 6;
constexpr qreal kRozetYatay = 6;
constexpr qreal kRozetYukseklik = 18;

QFont etiketYazisi() {
    return dpxYazi(kYaziBoyu, QFont::DemiBold);
}

QFont rozetYazisi() {
    return dpxYazi(kRozetYaziBoyu, QFont::Bold);
}

} // namespace

FinCip::FinCip(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Focus comes by Tab and not by click, so the focus border appears for keyboard users only.
    setFocusPolicy(Qt::TabFocus);
    setCursor(ayar_.dokun ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAccessibleName(ayar_.etiket);
}

QString FinCip::sayiMetni() const {
    // Tests whether a count was given, not its value: a count of 0 still gets a badge reading "0".
    if (!ayar_.sayi)
        return {};
    QLocale tr(QLocale::Turkish, QLocale::Turkey);
    tr.setNumberOptions(QLocale::DefaultNumberOptions);
    return tr.toString(*ayar_.sayi);
}

QSize FinCip::sizeHint() const {
    // A label 40 wide needs 40 + 24 = 64. A count 12 wide adds 6 + 12 + 12 = 30, which makes 94.
    // Fractions round up so that the text never gets less room than it measures.
    qreal w = QFontMetricsF(etiketYazisi()).horizontalAdvance(ayar_.etiket) + 2 * kYatay;
    if (ayar_.sayi)
        w += kRozetAra + QFontMetricsF(rozetYazisi()).horizontalAdvance(sayiMetni()) + 2 * kRozetYatay;
    return {int(std::ceil(w)), int(kYukseklik)};
}

void FinCip::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor vurgu = QColor::fromRgba(ayar_.vurgu.value_or(Tema::Palet::mavi600));
    // The half-pixel inset puts the 1 px border on whole pixels instead of smearing it over two.
    // At height 30 the area is 29 high, and the corner radius of 14.5 makes the ends half circles.
    const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal kose = alan.height() / 2;
    if (ayar_.secili) {
        p.setPen(Qt::NoPen);
        p.setBrush(vurgu);
    } else {
        // On a plain chip focus colours the border with the accent, while hover changes only the
        // fill, so both can show together.
        p.setPen(QPen(QColor::fromRgba(hasFocus() ? vurgu.rgba() : Tema::Palet::gri200), 1));
        p.setBrush(QColor::fromRgba(uzerinde_ ? Tema::Palet::gri100 : Tema::Palet::beyaz));
    }
    p.drawRoundedRect(alan, kose, kose);

    const QColor yazi =
        ayar_.secili ? QColor::fromRgba(Tema::Palet::beyaz) : QColor::fromRgba(Tema::Palet::gri700);
    p.setFont(etiketYazisi());
    p.setPen(yazi);
    const qreal etiketW = QFontMetricsF(etiketYazisi()).horizontalAdvance(ayar_.etiket);
    p.drawText(QRectF(kYatay, 0, etiketW + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, ayar_.etiket);
    if (!ayar_.sayi)
        return;
    const QString sayi = sayiMetni();
    const qreal sayiW = QFontMetricsF(rozetYazisi()).horizontalAdvance(sayi) + 2 * kRozetYatay;
    // With a label 40 wide the badge starts at 12 + 40 + 6 = 58; if it is 24 wide it ends at 82,
    // leaving the 12 of end padding within the 94 from sizeHint(). At height 30 it sits 6 below
    // the top.
    const QRectF rozet(kYatay + etiketW + kRozetAra, (height() - kRozetYukseklik) / 2, sayiW,
                       kRozetYukseklik);
    p.setPen(Qt::NoPen);
    p.setBrush(ayar_.secili ? QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 0x40))
                            : QColor::fromRgba(Tema::Palet::gri100));
    p.drawRoundedRect(rozet, kRozetYukseklik / 2, kRozetYukseklik / 2);
    p.setFont(rozetYazisi());
    p.setPen(ayar_.secili ? yazi : QColor::fromRgba(Tema::Palet::gri600));
    p.drawText(rozet, Qt::AlignCenter, sayi);
}

void FinCip::enterEvent(QEnterEvent *) {
    uzerinde_ = true;
    update();
}

void FinCip::leaveEvent(QEvent *) {
    uzerinde_ = false;
    update();
}

void FinCip::mouseReleaseEvent(QMouseEvent *olay) {
    // Acting on release, and only inside the chip, lets the user cancel a press by dragging away.
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && ayar_.dokun) {
        // A copy: the action may rebuild the bar this chip sits in.
        const std::function<void()> dokun = ayar_.dokun;
        dokun();
    }
}

void FinCip::keyPressEvent(QKeyEvent *olay) {
    if ((olay->key() == Qt::Key_Space || olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) &&
        ayar_.dokun) {
        // Copied for the same reason as in the mouse handler: the call may destroy this chip and
        // its settings.
        const std::function<void()> dokun = ayar_.dokun;
        dokun();
        return;
    }
    // Other keys, and the tap keys of a chip without an action, take the default path and can
    // reach the parent.
    QWidget::keyPressEvent(olay);
}

} // namespace tarvix
