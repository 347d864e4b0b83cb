#include "app/asistan/zelpa_orb.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVariantAnimation>

namespace tarvix {

ZelpaOrb::ZelpaOrb(int boyut, bool canli, QWidget *ust) : QWidget(ust), boyut_(boyut), canli_(canli) {
    setFixedSize(boyut, boyut);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (canli_) {
        animasyon_ = new QVariantAnimation(this);
        animasyon_->setStartValue(0.0);
        animasyon_->setEndValue(1.0);
        animasyon_->setDuration(kDonemMs);
        animasyon_->setLoopCount(-1);
        connect(animasyon_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            evre_ = v.toReal();
            update();
        });
    }
}

bool ZelpaOrb::calisiyor() const {
    return animasyon_ && animasyon_->state() == QAbstractAnimation::Running;
}

void ZelpaOrb::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    if (animasyon_)
        animasyon_->start();
}

void ZelpaOrb::hideEvent(QHideEvent *olay) {
    QWidget::hideEvent(olay);
    if (animasyon_)
        animasyon_->stop();
}

void ZelpaOrb::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPointF merkez = alan.center();

    QPainterPath daire;
    daire.addEllipse(alan);
    p.setClipPath(daire);

    QConicalGradient renkler(merkez, -360.0 * evre_);
    renkler.setColorAt(0.0, QColor(0xFF6366F1));
    renkler.setColorAt(0.33, QColor(0xFF22D3EE));
    renkler.setColorAt(0.66, QColor(0xFFF47C20));
    renkler.setColorAt(1.0, QColor(0xFF6366F1));
    p.fillPath(daire, renkler);

    // Depth: light from the upper left, shade at the rim.
    QRadialGradient isik(merkez - QPointF(alan.width() * 0.18, alan.height() * 0.2), alan.width() * 0.7);
    isik.setColorAt(0.0, QColor(255, 255, 255, 200));
    isik.setColorAt(0.35, QColor(255, 255, 255, 40));
    isik.setColorAt(1.0, QColor(12, 21, 48, 110));
    p.fillPath(daire, isik);
}

} // namespace tarvix
