/*
 * Fades a widget's colours from one set to the next and tracks the pointer for the controls that
 * use them. A control passes its target to git; the animation then mixes the shown colours step by
 * step and repaints the owner, whose paintEvent reads them.
 */
#include "app/ekranlar/kafe/kit/kf_gecis.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QVariantAnimation>
#include <QWidget>

#include <utility>

namespace tarvix {

namespace {

QColor karistir(const QColor &a, const QColor &b, qreal t) {
    const auto ara = [t](float x, float y) {
        return x + (y - x) * float(t);
    };
    return QColor::fromRgbF(ara(a.redF(), b.redF()), ara(a.greenF(), b.greenF()), ara(a.blueF(), b.blueF()),
                            ara(a.alphaF(), b.alphaF()));
}

} // namespace

KfRenkGecisi::KfRenkGecisi(QWidget *sahip)
    : QObject(sahip), sahip_(sahip), animasyon_(new QVariantAnimation(this)) {
    animasyon_->setDuration(kSureMs);
    animasyon_->setStartValue(0.0);
    animasyon_->setEndValue(1.0);
    connect(animasyon_, &QVariantAnimation::valueChanged, this, [this](const QVariant &deger) {
        const qreal t = deger.toReal();
        simdi_ = {karistir(bas_.zemin, hedef_.zemin, t), karistir(bas_.on, hedef_.on, t),
                  karistir(bas_.kenar, hedef_.kenar, t)};
        sahip_->update();
    });
}

// The first target, and one set while the owner is hidden, applies at once without a fade. ilk_
// also lets the first call through when its target equals the default colours.
void KfRenkGecisi::git(const KfRenkler &hedef) {
    if (!ilk_ && hedef == hedef_)
        return;
    hedef_ = hedef;
    if (ilk_ || !sahip_->isVisible()) {
        ilk_ = false;
        animasyon_->stop();
        simdi_ = hedef;
        sahip_->update();
        return;
    }
    animasyon_->stop();
    // Starts from the colours now shown, so a fade interrupted halfway turns back without a jump.
    bas_ = simdi_;
    animasyon_->start();
}

void KfUzerindeDugme::enterEvent(QEnterEvent *olay) {
    // Set before durumuUygula, which reads the flag.
    uzerinde_ = true;
    durumuUygula();
    QAbstractButton::enterEvent(olay);
}

void KfUzerindeDugme::leaveEvent(QEvent *olay) {
    uzerinde_ = false;
    durumuUygula();
    QAbstractButton::leaveEvent(olay);
}

KfDokunmaYuzeyi::KfDokunmaYuzeyi(std::function<void()> dokun, QWidget *ust)
    : QWidget(ust), dokun_(std::move(dokun)) {}

void KfDokunmaYuzeyi::enterEvent(QEnterEvent *) {
    uzerinde_ = true;
    update();
}

void KfDokunmaYuzeyi::leaveEvent(QEvent *) {
    uzerinde_ = false;
    update();
}

void KfDokunmaYuzeyi::mouseReleaseEvent(QMouseEvent *olay) {
    // A release outside the surface cancels the press.
    if (olay->button() != Qt::LeftButton || !rect().contains(olay->pos()) || !dokun_)
        return;
    // A copy: the action may rebuild the list this surface stands in.
    const std::function<void()> dokun = dokun_;
    dokun();
}

} // namespace tarvix
