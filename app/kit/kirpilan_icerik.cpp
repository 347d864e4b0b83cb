/*
 * Masks the widget to a rounded rectangle of its size at each resize; an empty size keeps the
 * earlier mask.
 */
#include "app/kit/kirpilan_icerik.h"

#include <QPainterPath>
#include <QRegion>

namespace tarvix {

void KirpilanIcerik::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    if (size().isEmpty())
        return;
    QPainterPath yol;
    yol.addRoundedRect(QRectF(QPointF(0, 0), size()), kose_, kose_);
    setMask(QRegion(yol.toFillPolygon().toPolygon()));
}

} // namespace tarvix
