/*
 * Animates a number the caller owns; it is written through a raw pointer, so it must live as long
 * as w.
 */
#include "app/ekranlar/dijital/dj_gecis.h"

#include <QVariantAnimation>
#include <QWidget>

namespace tarvix {

QVariantAnimation *djGecisAnimasyonu(QWidget *w, int ms, qreal *gecis) {
    auto *a = new QVariantAnimation(w);
    a->setDuration(ms);
    QObject::connect(a, &QVariantAnimation::valueChanged, w, [w, gecis](const QVariant &v) {
        *gecis = v.toReal();
        w->update();
    });
    return a;
}

void djGec(QVariantAnimation *a, qreal gecis, qreal hedef) {
    // start() does nothing on a running animation, so stop first.
    a->stop();
    a->setStartValue(gecis);
    a->setEndValue(hedef);
    a->start();
}

} // namespace tarvix
