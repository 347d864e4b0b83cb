/*
 * Draws a short coloured flash over a whole window as a child widget that lets mouse clicks
 * through and takes no focus. An animation moves the progress from 0 to 1, opaklik() turns it into
 * a strength for paintEvent(), and the widget deletes itself at the end.
 */
#include "app/ekranlar/siparis_kontrol/sk_flas.h"

#include <QEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <array>

namespace tarvix {

SkFlas::SkFlas(QWidget *pencere, QColor renk) : QWidget(pencere), renk_(renk) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(pencere->rect());
    pencere->installEventFilter(this);
    animasyon_ = new QVariantAnimation(this);
    animasyon_->setStartValue(0.0);
    animasyon_->setEndValue(1.0);
    animasyon_->setDuration(kSureMs);
    connect(animasyon_, &QVariantAnimation::valueChanged, this, [this](const QVariant &d) {
        ilerleme_ = d.toDouble();
        update();
    });
    connect(animasyon_, &QVariantAnimation::finished, this, &QObject::deleteLater);
    raise();
    show();
    animasyon_->start();
}

// Joins five points with straight lines, giving two pulses that peak at 0.12 and 0.48. For t =
// 0.23, halfway between 0.12 and 0.34, the strength is halfway from 0.55 to 0.12, which is 0.335.
double SkFlas::opaklik(double t) {
    struct Nokta {
        double t, o;
    };
    static constexpr std::array<Nokta, 5> egri{{{0, 0}, {0.12, 0.55}, {0.34, 0.12}, {0.48, 0.5}, {1, 0}}};
    t = std::clamp(t, 0.0, 1.0);
    for (std::size_t i = 1; i < egri.size(); ++i)
        if (t <= egri[i].t) {
            const Nokta a = egri[i - 1], b = egri[i];
            return a.o + (b.o - a.o) * (t - a.t) / (b.t - a.t);
        }
    return 0;
}

// Watches the window without consuming its events.
bool SkFlas::eventFilter(QObject *nesne, QEvent *olay) {
    // The window may grow while the flash runs; a dialog part raised above it is covered again.
    if (nesne == parent() && (olay->type() == QEvent::Resize || olay->type() == QEvent::ChildAdded)) {
        setGeometry(parentWidget()->rect());
        raise();
    }
    return false;
}

void SkFlas::paintEvent(QPaintEvent *) {
    const double o = opaklik(ilerleme_);
    if (o <= 0)
        return;
    QPainter p(this);
    QColor dolgu = renk_;
    // At the first peak of 0.55 the fill reaches alpha 0.33 and the border 0.88, so the content
    // stays readable inside a strong frame.
    dolgu.setAlphaF(float(std::clamp(0.6 * o, 0.0, 1.0)));
    p.fillRect(rect(), dolgu);
    QColor kenar = renk_;
    kenar.setAlphaF(float(std::clamp(1.6 * o, 0.0, 1.0)));
    const QRect r = rect();
    p.fillRect(QRect(r.left(), r.top(), r.width(), kKenar), kenar);
    p.fillRect(QRect(r.left(), r.bottom() - kKenar + 1, r.width(), kKenar), kenar);
    // The side strips leave out the top and bottom ones; overlapping translucent paint would
    // darken the corners.
    p.fillRect(QRect(r.left(), r.top() + kKenar, kKenar, r.height() - 2 * kKenar), kenar);
    p.fillRect(QRect(r.right() - kKenar + 1, r.top() + kKenar, kKenar, r.height() - 2 * kKenar), kenar);
}

void skFlas(QWidget *baglam, QColor renk) {
    QWidget *pencere = baglam ? baglam->window() : nullptr;
    if (!pencere)
        return;
    // The window owns the flash, so it also goes if the window closes before the animation ends.
    new SkFlas(pencere, renk);
}

} // namespace tarvix
