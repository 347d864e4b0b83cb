/*
 * Scrolls a row sideways with its bars hidden, turning wheel steps into moves of the horizontal
 * bar.
 */
#include "app/ekranlar/kafe/kit/kf_yan_kaydirici.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace tarvix {

KfYanKaydirici::KfYanKaydirici(QWidget *ust, bool icerikUyar) : QScrollArea(ust) {
    setFrameShape(QFrame::NoFrame);
    // With icerikUyar the row takes the whole height and at least the whole width.
    setWidgetResizable(icerikUyar);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

void KfYanKaydirici::wheelEvent(QWheelEvent *olay) {
    const QPoint adim = olay->angleDelta();
    // A sideways step wins over a vertical one.
    const int delta = adim.x() != 0 ? adim.x() : adim.y();
    QScrollBar *cubuk = horizontalScrollBar();
    // When everything fits, the event is left for a parent to scroll with.
    if (cubuk->maximum() <= 0) {
        olay->ignore();
        return;
    }
    // A usual notch of 120 moves 60 px; turning down is negative and moves right.
    cubuk->setValue(cubuk->value() - delta / 2);
    olay->accept();
}

} // namespace tarvix
