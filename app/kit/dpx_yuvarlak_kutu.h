#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace tarvix {

// A rounded box with a 1 px outline, as the kit's cards and fields draw theirs: the same pixels
// as an antialiased drawRoundedRect(kutu.adjusted(0.5, 0.5, -0.5, -0.5), kose, kose) with a 1 px
// pen of kenar over the brush dolgu (within a level of rounding), at a fraction of its cost. The
// raster engine strokes a long rounded outline slowly (a card's outline took most of its paint),
// so the corners are drawn once per look into a small picture and the box is put together from
// it: the four corners, the straight edges stretched from its middle, the inside filled. Where
// that would not give the same pixels (a painter that scales or rotates, a device of another
// pixel ratio, a translucent painter, a box too small for its corners) it draws the rounded
// rectangle itself. The painter's pen, brush and hints are left as they were.
void dpxYuvarlakKutuCiz(QPainter &ressam, const QRect &kutu, qreal kose, const QColor &kenar,
                        const QColor &dolgu);

// The same box drawn the plain way, every pixel the painter's own: the antialiased
// drawRoundedRect(kutu.adjusted(0.5, 0.5, -0.5, -0.5), kose, kose) with a 1 px pen of kenar over
// the brush dolgu. The painter keeps the hint, pen and brush for what is drawn over the box.
void dpxYuvarlakKutuDuzCiz(QPainter &ressam, const QRectF &kutu, qreal kose, const QColor &kenar,
                           const QColor &dolgu);

} // namespace tarvix
