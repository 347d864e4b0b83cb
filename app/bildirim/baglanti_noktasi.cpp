/*
 * Draws the dot through one static routine, which the widget's paint event shares with lists that
 * paint their own rows.
 */
#include "app/bildirim/baglanti_noktasi.h"

#include <QPainter>

namespace tarvix {

BaglantiNoktasi::BaglantiNoktasi(QWidget *ust) : QWidget(ust) {
    setToolTip(kIpucu);
    setFixedSize(sizeHint());
}

// Save and restore give a list's painter back with its own pen, brush and hints.
void BaglantiNoktasi::ciz(QPainter &ressam, const QPointF &sol) {
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(QColor::fromRgba(kRenk));
    ressam.drawEllipse(QRectF(sol, QSizeF(kCap, kCap)));
    ressam.restore();
}

void BaglantiNoktasi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ciz(ressam, QPointF(kSolBosluk, (height() - kCap) / 2.0));
}

} // namespace tarvix
