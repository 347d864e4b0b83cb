/*
 * Paints one icon glyph in a box that its size hint fixes. A new colour only repaints, while a new
 * glyph also renews the layout, because the hint depends on the glyph's advance.
 */
#include "ikon_etiketi.h"

#include "app/kit/ikon_yazi_tipi.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tarvix {

IkonEtiketi::IkonEtiketi(Ikon simge, qreal boyut, QColor renk, QWidget *ust)
    : QWidget(ust), simge_(simge), boyut_(boyut), renk_(std::move(renk)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Both conditions are read again on either change: clearing the tooltip of a widget that still has
// its own cursor leaves it taking the pointer.
bool IkonEtiketi::event(QEvent *olay) {
    if (olay->type() == QEvent::CursorChange || olay->type() == QEvent::ToolTipChange)
        setAttribute(Qt::WA_TransparentForMouseEvents,
                     !testAttribute(Qt::WA_SetCursor) && toolTip().isEmpty());
    return QWidget::event(olay);
}

void IkonEtiketi::renkAyarla(const QColor &renk) {
    if (renk_ == renk)
        return;
    renk_ = renk;
    update();
}

void IkonEtiketi::simgeAyarla(Ikon simge) {
    simge_ = simge;
    updateGeometry();
    update();
}

// At size 12.8, a glyph with an advance of 16.2 asks for 17 by 13 pixels.
QSize IkonEtiketi::sizeHint() const {
    // A box of the icon size, as icons take elsewhere in the kit; glyphs wider than tall (a
    // truck) get their full advance.
    const qreal genislik =
        QFontMetricsF(ikonYaziTipi(simge_.stil, boyut_)).horizontalAdvance(ikon(simge_.kod));
    return {static_cast<int>(std::ceil(std::max(boyut_, genislik))), static_cast<int>(std::ceil(boyut_))};
}

void IkonEtiketi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::TextAntialiasing);
    ikonCiz(ressam, QRectF(rect()), simge_, boyut_, renk_);
}

} // namespace tarvix
