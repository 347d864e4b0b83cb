#include "app/kit/dpx_donen_simge.h"

#include "app/core/tema.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QPainter>
#include <QVariantAnimation>
#include <QtMath>

namespace tarvix {

namespace {

constexpr int kHalkaKenari = 32;

} // namespace

DpxDonenSimge::DpxDonenSimge(qreal boyut, QRgb renk, QWidget *ust)
    : DpxDonenSimge(Bicim::simge, boyut, renk, 1000, ust) {}

DpxDonenSimge *DpxDonenSimge::halka(QWidget *ust) {
    return new DpxDonenSimge(Bicim::halka, kHalkaKenari, Tema::Palet::mavi600, 900, ust);
}

DpxDonenSimge::DpxDonenSimge(Bicim bicim, qreal boyut, QRgb renk, int turMs, QWidget *ust)
    : QLabel(ust), bicim_(bicim), boyut_(boyut), renk_(renk), donus_(new QVariantAnimation(this)) {
    if (bicim_ == Bicim::halka) {
        setFixedSize(kHalkaKenari, kHalkaKenari);
    } else {
        const int kenar = qCeil(boyut_ * 1.5);
        setMinimumSize(kenar, kenar);
    }
    donus_->setStartValue(0.0);
    donus_->setEndValue(360.0);
    donus_->setDuration(turMs);
    donus_->setLoopCount(-1);
    connect(donus_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

qreal DpxDonenSimge::aci() const {
    return donuyor() ? donus_->currentValue().toReal() : 0.0;
}

bool DpxDonenSimge::donuyor() const {
    return donus_->state() == QAbstractAnimation::Running;
}

void DpxDonenSimge::showEvent(QShowEvent *olay) {
    QLabel::showEvent(olay);
    donus_->start();
}

void DpxDonenSimge::hideEvent(QHideEvent *olay) {
    donus_->stop();
    QLabel::hideEvent(olay);
}

void DpxDonenSimge::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (bicim_ == Bicim::halka) {
        const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
        p.setPen(QPen(QColor(Tema::Palet::gri200), 3));
        p.drawEllipse(r);
        p.setPen(QPen(QColor(renk_), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(r, int(-aci() * 16), 90 * 16);
        return;
    }
    const QPointF orta = QRectF(rect()).center();
    p.translate(orta);
    p.rotate(aci());
    p.translate(-orta);
    const qreal kenar = boyut_ * 1.5;
    const QRectF kare(orta.x() - kenar / 2, orta.y() - kenar / 2, kenar, kenar);
    ikonCiz(p, kare, {0xF110, IkonStili::Dolu}, boyut_, QColor::fromRgba(renk_));
}

} // namespace tarvix
