/*
 * Keeps the colours and corner radius given at construction and passes them, with the current
 * rectangle, to the shared box painter on each repaint.
 */
#include "app/kit/dpx_cerceveli_kutu.h"

#include "app/kit/dpx_yuvarlak_kutu.h"

#include <QPainter>

namespace tarvix {

DpxCerceveliKutu::DpxCerceveliKutu(QRgb kenar, QRgb dolgu, qreal kose, QWidget *ust)
    : QWidget(ust), kenar_(kenar), dolgu_(dolgu), kose_(kose) {}

void DpxCerceveliKutu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    dpxYuvarlakKutuDuzCiz(p, QRectF(rect()), kose_, QColor::fromRgba(kenar_), QColor::fromRgba(dolgu_));
}

} // namespace tarvix
