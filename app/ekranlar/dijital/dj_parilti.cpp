/*
 * Draws a looping light sweep and a labelled pill over a content widget while the overlay is
 * active. One endless animation hands each value to a layer widget, which stores it and repaints
 * through the static functions duraklar, egim and boya. The constructor and setEtkin both end in
 * durumuUygula, which keeps the animation, the layer's visibility and its stacking in step with
 * etkin_. The layer sits in no layout, so its geometry has to be set by hand.
 */
#include "app/ekranlar/dijital/dj_parilti.h"

#include "app/core/tema.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

namespace tarvix {

namespace {

// Half the band's width as a share of the corner-to-corner line: the whole band spans 0.6 of it.
constexpr qreal kPariltiBantYarisi = 0.3;
// Alphas out of 255: 0x1A is 26, about 10 % white, and 0x73 is 115, about 45 %.
constexpr int kPariltiZeminAlfa = 0x1A;
constexpr int kPariltiBantAlfa = 0x73;

QColor pariltiBeyazi(int alfa) {
    QColor c = QColor::fromRgba(Tema::Palet::beyaz);
    c.setAlpha(alfa);
    return c;
}

} // namespace

// Paints the sweep over the content; repaints only when the animation's value moved.
class DjParilti::Katman : public QWidget {
public:
    explicit Katman(QWidget *ust) : QWidget(ust) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

    void degerAl(qreal t) {
        if (t == t_)
            return;
        t_ = t;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        DjParilti::boya(p, QRectF(rect()), t_);
    }

private:
    qreal t_ = 0;
};

namespace {

// The label's pill: nearly opaque white with a thin violet border, its ends round.
class PariltiHapi : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(Tema::Palet::mor300), 1));
        p.setBrush(pariltiBeyazi(242));
        // Half a pixel in on each side, because a 1 px pen is centred on its path and its outer
        // half would otherwise be clipped. A pill 24 px high gives a shape of 23 and a corner
        // radius of 11.5.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    }
};

} // namespace

// A null content is allowed and leaves the overlay without one. The layer is created before the
// layout takes the content as a child, so the content starts out stacked above it until
// durumuUygula raises the layer.
DjParilti::DjParilti(QWidget *icerik, bool etkin, const QString &etiket, QWidget *ust)
    : QWidget(ust), icerik_(icerik), etkin_(etkin), etiket_(etiket), animasyon_(new QVariantAnimation(this)),
      katman_(new Katman(this)), etiketYazisi_(nullptr) {
    auto *duzen = dpxDikeyDuzen(this);
    if (icerik_)
        duzen->addWidget(icerik_);

    auto *katmanDuzeni = dpxDikeyDuzen(katman_, -1, {8, 8, 8, 8});
    auto *hap = new PariltiHapi(katman_);
    hap->setObjectName(QStringLiteral("djPariltiHapi"));
    auto *hapDuzeni = dpxYatayDuzen(hap, 6, {10, 4, 12, 4});
    hapDuzeni->addWidget(new DpxDonenSimge(9, Tema::Palet::mor600, hap));
    etiketYazisi_ = new QLabel(etiket_, hap);
    etiketYazisi_->setStyleSheet(QStringLiteral("color: %1; font-weight: 600; background: transparent;")
                                     .arg(QColor(Tema::Palet::mor700).name()));
    hapDuzeni->addWidget(etiketYazisi_);
    katmanDuzeni->addStretch(1);
    katmanDuzeni->addWidget(hap, 0, Qt::AlignHCenter);
    katmanDuzeni->addStretch(1);

    animasyon_->setStartValue(0.0);
    animasyon_->setEndValue(1.0);
    animasyon_->setDuration(kDonemMs);
    animasyon_->setLoopCount(-1);
    connect(animasyon_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { katman_->degerAl(v.toReal()); });
    // Last, since it may start the animation at once, which needs its range, duration and
    // connection in place.
    durumuUygula();
}

void DjParilti::setEtkin(bool etkin) {
    if (etkin == etkin_)
        return;
    etkin_ = etkin;
    durumuUygula();
}

void DjParilti::setEtiket(const QString &etiket) {
    etiket_ = etiket;
    etiketYazisi_->setText(etiket_);
}

bool DjParilti::calisiyor() const {
    return animasyon_->state() == QAbstractAnimation::Running;
}

qreal DjParilti::deger() const {
    // A stopped animation still holds the value it stopped at, so a standing one is reported as 0
    // explicitly.
    return calisiyor() ? animasyon_->currentValue().toReal() : 0.0;
}

void DjParilti::durumuUygula() {
    if (etkin_ && !calisiyor())
        animasyon_->start();
    else if (!etkin_ && calisiyor())
        animasyon_->stop();
    katman_->setGeometry(rect());
    katman_->setVisible(etkin_);
    if (etkin_)
        katman_->raise();
}

void DjParilti::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    katman_->setGeometry(rect());
}

std::array<qreal, 3> DjParilti::duraklar(qreal t) {
    // Maps t from 0..1 to a centre from -0.5 to 1.5. At t = 0 the stops are -0.8, -0.5 and -0.2,
    // all clamped to 0; at t = 0.5 they are 0.2, 0.5 and 0.8; at t = 1 all clamp to 1. No band
    // shows at either end, so the loop's restart is not seen.
    const qreal x = 2 * t - 0.5;
    const auto sinirla = [](qreal v) {
        return std::clamp<qreal>(v, 0, 1);
    };
    return {sinirla(x - kPariltiBantYarisi), sinirla(x), sinirla(x + kPariltiBantYarisi)};
}

QLinearGradient DjParilti::egim(const QRectF &alan, qreal t) {
    QLinearGradient g(alan.topLeft(), alan.bottomRight());
    const std::array<qreal, 3> d = duraklar(t);
    // Stops that fall together keep the last colour given there: a band off the area is clear.
    g.setColorAt(d[0], pariltiBeyazi(0));
    g.setColorAt(d[1], pariltiBeyazi(kPariltiBantAlfa));
    g.setColorAt(d[2], pariltiBeyazi(0));
    return g;
}

void DjParilti::boya(QPainter &ressam, const QRectF &alan, qreal t) {
    // The tint is laid down first and the band blends over it, so the area stays lightened even
    // when the band is outside it.
    ressam.fillRect(alan, pariltiBeyazi(kPariltiZeminAlfa));
    ressam.fillRect(alan, egim(alan, t));
}

} // namespace tarvix
