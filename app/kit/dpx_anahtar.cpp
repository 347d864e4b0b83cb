/*
 * Draws the switch and turns input into requests, keeping the value apart from both. A left
 * release or Space goes through bildir to degisti_, and the thumb moves only when setDeger brings
 * a new value. The action and the lock together decide etkin(), so their setters refresh the
 * cursor and repaint.
 */
#include "dpx_anahtar.h"

#include "app/kit/dpx_girdi_turu.h"
#include "app/core/tema.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tarvix {

DpxAnahtar::DpxAnahtar(bool deger, std::function<void(bool)> degisti, QWidget *ust)
    : QWidget(ust), deger_(deger), degisti_(std::move(degisti)) {
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::TabFocus);
    imleciAyarla();
    dpxGirdiTuruIsaretle(this);
}

void DpxAnahtar::setDeger(bool deger) {
    if (deger_ == deger)
        return;
    deger_ = deger;
    update();
}

void DpxAnahtar::setDegisti(std::function<void(bool)> degisti) {
    degisti_ = std::move(degisti);
    imleciAyarla();
    update();
}

void DpxAnahtar::setKilitli(bool kilitli) {
    if (kilitli_ == kilitli)
        return;
    kilitli_ = kilitli;
    imleciAyarla();
    update();
}

void DpxAnahtar::imleciAyarla() {
    setCursor(etkin() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void DpxAnahtar::bildir() {
    if (!etkin())
        return;
    // The owner may rebuild around the switch when told: the call runs from a copy.
    const auto degisti = degisti_;
    // With deger_ true this passes false, and deger_ stays true until the owner calls
    // setDeger(false).
    degisti(!deger_);
}

void DpxAnahtar::mouseReleaseEvent(QMouseEvent *olay) {
    // Letting go outside the switch cancels the click.
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
        bildir();
}

void DpxAnahtar::keyPressEvent(QKeyEvent *olay) {
    if (olay->key() == Qt::Key_Space) {
        // Space is consumed even when the switch is locked, so it does not travel on to the
        // parent.
        bildir();
        return;
    }
    QWidget::keyPressEvent(olay);
}

void DpxAnahtar::ciz(QPainter &p, const QRectF &alan, bool deger, bool etkin, QRgb acik) {
    // The painter may be a table cell's, so the opacity, pen and brush set here are undone at the
    // end.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(etkin ? 1.0 : 0.6);
    const QRectF r = alan.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(deger ? acik : Tema::Palet::gri300));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    const qreal cap = r.height() - 4;
    // For the widget's 34 x 18 area, r is 33 x 17 starting at 0.5 and the thumb is 13 wide: x is
    // 2.5 when off and 33.5 - 2 - 13 = 18.5 when on.
    const qreal x = deger ? r.right() - 2 - cap : r.left() + 2;
    p.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
    p.drawEllipse(QRectF(x, r.top() + 2, cap, cap));
    p.restore();
}

void DpxAnahtar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // Disabled (held while a write's outcome is open) it is drawn as a locked one.
    ciz(p, QRectF(rect()), deger_, etkin() && isEnabled(), Tema::Palet::mavi600);
    if (hasFocus()) {
        // ciz has restored the painter, so smoothing must be turned on again for the focus ring.
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor::fromRgba(Tema::Palet::mavi300), 1.5));
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    }
}

} // namespace tarvix
