/*
 * Drives a hover value between 0 and 1: one function wires an animation to the value, the other
 * restarts it at a hover change.
 */
#include "app/kit/dpx_uzerinde_gecisi.h"

#include <QVariantAnimation>
#include <QWidget>

namespace tarvix {

QVariantAnimation *dpxUzerindeGecisi(QWidget *sahip, int sureMs, qreal &deger) {
    auto *animasyon = new QVariantAnimation(sahip);
    animasyon->setDuration(sureMs);
    // deger is captured by reference, so it must outlive the animation's last step.
    QObject::connect(animasyon, &QVariantAnimation::valueChanged, sahip, [sahip, &deger](const QVariant &d) {
        deger = d.toReal();
        sahip->update();
    });
    return animasyon;
}

void dpxUzerindeGec(QVariantAnimation *gecis, qreal simdi, bool uzerinde) {
    gecis->stop();
    gecis->setStartValue(simdi);
    gecis->setEndValue(uzerinde ? 1.0 : 0.0);
    gecis->start();
}

} // namespace tarvix
