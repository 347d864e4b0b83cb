/*
 * Supplies easing curves and two kinds of animation: KayanDeger bends a linear 0 to 1 clock
 * through its own curve and announces the result with degisti, while tekSeferlik gives a bare
 * linear clock that callers read with ilerleme and may bend with egriDegeri.
 */
#include "app/giris/giris_hareketi.h"

#include <QVariantAnimation>
#include <QWidget>

namespace tarvix {

QEasingCurve bezierEgrisi(qreal x1, qreal y1, qreal x2, qreal y2) {
    QEasingCurve egri(QEasingCurve::BezierSpline);
    egri.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return egri;
}

QEasingCurve yumusakEgri() {
    return bezierEgrisi(0.16, 1.0, 0.3, 1.0);
}

QEasingCurve tasmaEgrisi() {
    return bezierEgrisi(0.34, 1.56, 0.64, 1.0);
}

qreal egriDegeri(const QEasingCurve &egri, qreal t) {
    // Limits t but not the result: along tasmaEgrisi the value passes 1 on the way.
    return egri.valueForProgress(std::clamp<qreal>(t, 0, 1));
}

KayanDeger::KayanDeger(QObject *sahip, int ms, QEasingCurve egri, qreal baslangic)
    : QObject(sahip), animasyon_(new QVariantAnimation(this)), ms_(ms), egri_(std::move(egri)),
      deger_(baslangic), hedef_(baslangic) {
    animasyon_->setStartValue(0.0);
    animasyon_->setEndValue(1.0);
    connect(animasyon_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        const qreal e = egri_.valueForProgress(v.toReal());
        deger_ = baslangic_ + (hedef_ - baslangic_) * e;
        Q_EMIT degisti();
    });
}

void KayanDeger::hedefle(qreal hedef) {
    if (hedef == hedef_)
        return;
    animasyon_->stop();
    // deger_ is where the glide stands now: sent back to 0 when it has reached 0.6, it runs from
    // 0.6 to 0 over the full ms_.
    baslangic_ = deger_;
    hedef_ = hedef;
    if (ms_ <= 0) {
        deger_ = hedef;
        Q_EMIT degisti();
        return;
    }
    animasyon_->setDuration(ms_);
    animasyon_->start();
}

QVariantAnimation *tekSeferlik(QWidget *sahip, int ms) {
    auto *animasyon = new QVariantAnimation(sahip);
    animasyon->setStartValue(0.0);
    animasyon->setEndValue(1.0);
    animasyon->setDuration(ms);
    QObject::connect(animasyon, &QVariantAnimation::valueChanged, sahip, [sahip] { sahip->update(); });
    return animasyon;
}

qreal ilerleme(const QVariantAnimation *animasyon) {
    // A stopped animation whose time has left 0 reads as 1, even if it was stopped midway.
    if (animasyon->state() == QAbstractAnimation::Stopped)
        return animasyon->currentTime() > 0 ? 1.0 : 0.0;
    return animasyon->currentValue().toReal();
}

} // namespace tarvix
