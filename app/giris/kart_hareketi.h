#pragma once

#include <QPointF>
#include <QSizeF>

namespace tarvix {

// The card's sideways offset in pixels while the shake controller stands at t (0..1): a damped
// wobble that ends where it began.
qreal sallaX(qreal t);

// The tilt, in degrees about the horizontal and the vertical axis, towards a pointer at konum on a
// card of that size: at most 3 degrees each way.
QPointF egimHedefi(const QPointF &konum, const QSizeF &boyut);

} // namespace tarvix
