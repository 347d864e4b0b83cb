#include "app/ekranlar/siparis_kontrol/sk_gecis.h"

#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

namespace tarvix {

void skBelirt(QWidget *w, int ms) {
    auto *etki = new QGraphicsOpacityEffect(w);
    etki->setOpacity(0);
    w->setGraphicsEffect(etki);
    auto *a = new QPropertyAnimation(etki, "opacity", etki);
    a->setDuration(ms);
    a->setStartValue(0.0);
    a->setEndValue(1.0);
    QPointer<QGraphicsOpacityEffect> bu(etki);
    // Queued: the effect owns the animation, which must not go inside its own signal.
    QObject::connect(a, &QPropertyAnimation::finished, w, [w, bu] {
        QMetaObject::invokeMethod(
            w,
            [w, bu] {
                if (bu && w->graphicsEffect() == bu.data())
                    w->setGraphicsEffect(nullptr);
            },
            Qt::QueuedConnection);
    });
    a->start();
}

void skGolgeVer(QWidget *w, unsigned renk) {
    auto *golge = new QGraphicsDropShadowEffect(w);
    QColor c = QColor::fromRgba(renk);
    c.setAlphaF(0.28);
    golge->setColor(c);
    golge->setOffset(0, 8);
    golge->setBlurRadius(22);
    w->setGraphicsEffect(golge);
}

} // namespace tarvix
