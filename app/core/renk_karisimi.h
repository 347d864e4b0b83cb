#pragma once

#include <QColor>

namespace tarvix {

// The colour the share t of the way from a to b (0 a, 1 b), the opacity blended like the channels;
// the hover and press fades of the drawn controls step through it.
QColor renkKarisimi(const QColor &a, const QColor &b, qreal t);
// The same between two colour words of the theme, their opacity included.
QColor renkKarisimi(QRgb a, QRgb b, qreal t);

} // namespace tarvix
