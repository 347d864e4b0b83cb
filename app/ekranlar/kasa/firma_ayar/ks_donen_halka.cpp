/*
 * Draws a grey ring with a blue quarter arc that an endless animation turns once every 900 ms,
 * each step storing the angle and asking for a repaint.
 */
#include "app/ekranlar/kasa/firma_ayar/ks_donen_halka.h"

#include "app/core/tema.h"

#include <QPainter>
#include <QVariantAnimation>

namespace tarvix {

KsDonenHalka::KsDonenHalka(QWidget *ust) : QWidget(ust), donme_(new QVariantAnimation(this)) {
    setFixedSize(32, 32);
    donme_->setStartValue(0.0);
    donme_->setEndValue(360.0);
    donme_->setDuration(900);
    donme_->setLoopCount(-1);
    connect(donme_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        aci_ = v.toReal();
        update();
    });
    donme_->start();
}

void KsDonenHalka::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
    p.setPen(QPen(QColor(Tema::Palet::gri200), 3));
    p.drawEllipse(r);
    p.setPen(QPen(QColor(Tema::Palet::mavi600), 3, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, counter-clockwise, so the minus sign turns it
    // clockwise: aci_ 90 starts at -1440 and spans 1440.
    p.drawArc(r, int(-aci_ * 16), 90 * 16);
}

} // namespace tarvix
