#include "app/ekranlar/siparis_kontrol/sk_gecis.h"

#include <QColor>
#include <QPainter>
#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

#include <cmath>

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

void SkGolgeliCerceve::golgeKoy(QWidget *hedef, unsigned renk) {
    hedef_ = hedef;
    if (renk != renk_)
        resimBoyu_ = QSize();
    renk_ = renk;
    update();
}

void SkGolgeliCerceve::paintEvent(QPaintEvent *) {
    if (!hedef_ || hedef_->isHidden())
        return;
    const QRect h = hedef_->geometry();
    const int pay = kYayilma;
    if (resimBoyu_ != h.size()) {
        resimBoyu_ = h.size();
        resim_ = QPixmap(h.size() + QSize(2 * pay, 2 * pay));
        resim_.fill(Qt::transparent);
        QPainter r(&resim_);
        r.setRenderHint(QPainter::Antialiasing);
        r.setPen(Qt::NoPen);
        // Rounded layers from the outer edge inwards: their alphas add up to 28 % under the panel
        // and fall away over the spread, the look of a blur without one.
        constexpr int katman = 11;
        QColor c = QColor::fromRgba(renk_);
        c.setAlphaF(1.0 - std::pow(1.0 - 0.28, 1.0 / katman));
        r.setBrush(c);
        const QRectF ic(pay, pay, h.width(), h.height());
        for (int i = 0; i < katman; ++i) {
            const qreal d = qreal(pay) * (katman - i) / katman;
            r.drawRoundedRect(ic.adjusted(-d / 2, -d / 2, d / 2, d / 2), 16 + d / 2, 16 + d / 2);
        }
    }
    QPainter p(this);
    p.drawPixmap(h.topLeft() + QPoint(-pay, -pay + kKayma), resim_);
}

} // namespace tarvix
