/*
 * Hover state, fade and click handling for painted controls. Mouse enter and leave set a target,
 * the animation moves gecis_ towards it and each step asks for a repaint, in which the subclass
 * reads the value.
 */
#include "app/ekranlar/depo/ortak/gecisli_dugme.h"

#include <QEnterEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QVariantAnimation>

namespace tarvix {

DepoGecisliDugme::DepoGecisliDugme(std::function<void()> eylem, int gecisSuresi, QWidget *ust)
    : QWidget(ust), eylem_(std::move(eylem)), animasyon_(new QVariantAnimation(this)) {
    setCursor(Qt::PointingHandCursor);
    animasyon_->setDuration(gecisSuresi);
    connect(animasyon_, &QVariantAnimation::valueChanged, this, [this](const QVariant &d) {
        gecis_ = d.toReal();
        update();
    });
}

void DepoGecisliDugme::tikla() {
    if (eylem_) {
        // The action may rebuild the row this control stands in.
        const auto eylem = eylem_;
        eylem();
    }
}

void DepoGecisliDugme::gecisiBaslat(qreal hedef) {
    animasyon_->stop();
    // Starting from the current value avoids a jump: leaving at 0.4 fades from 0.4 to 0, still
    // over the full duration.
    animasyon_->setStartValue(gecis_);
    animasyon_->setEndValue(hedef);
    animasyon_->start();
}

void DepoGecisliDugme::enterEvent(QEnterEvent *olay) {
    QWidget::enterEvent(olay);
    uzerinde_ = true;
    gecisiBaslat(1.0);
}

void DepoGecisliDugme::leaveEvent(QEvent *olay) {
    QWidget::leaveEvent(olay);
    uzerinde_ = false;
    gecisiBaslat(0.0);
}

void DepoGecisliDugme::mouseReleaseEvent(QMouseEvent *olay) {
    // Nothing here may follow tikla(), since the action can delete this control.
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
        tikla();
}

} // namespace tarvix
