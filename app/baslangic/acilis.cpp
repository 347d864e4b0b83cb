/*
 * Paints an opaque splash: a cached pixmap of the icon tile with a turning arc below it, centred
 * together as one column. A timer that runs between showEvent and hideEvent advances the angle and
 * invalidates the area around the arc, so a tick repaints little and the costly glow is not
 * redrawn.
 */
#include "app/baslangic/acilis.h"

#include "app/core/gomulu_png.h"
#include "app/core/tema.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace tarvix {

namespace {

const QColor kZemin = QColor::fromRgba(Tema::Palet::gece);
const QColor kHalka = QColor::fromRgba(Tema::Palet::gok300);
constexpr int kKutu = 74;
constexpr int kBosluk = 22;
constexpr int kHalkaCapi = 22;

// Drawn once: the white tile with its soft light-blue glow and the icon.
QPixmap kutuResmi(qreal olcek) {
    constexpr int kParilti = 28;
    const int kenar = kKutu + 2 * kParilti;
    QPixmap resim(QSize(kenar, kenar) * olcek);
    resim.setDevicePixelRatio(olcek);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF kutu(kParilti, kParilti, kKutu, kKutu);
    // Fourteen nested layers, largest first, so their faint alphas add up towards the tile: the
    // outermost (i = 28) has 0.004, the innermost (i = 2) about 0.021.
    for (int i = kParilti; i > 0; i -= 2) {
        QColor renk(Tema::Palet::gok400);
        renk.setAlphaF(0.018 * (1.0 - qreal(i) / kParilti) + 0.004);
        QPainterPath yol;
        yol.addRoundedRect(kutu.adjusted(-i, -i, i, i), 20 + i, 20 + i);
        p.fillPath(yol, renk);
    }
    QPainterPath yol;
    yol.addRoundedRect(kutu, 20, 20);
    p.fillPath(yol, QColor(Tema::Palet::beyaz));
    const QImage ikon = gomuluPng(QStringLiteral(":/assets/images/tarvix-icon.png"));
    if (!ikon.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(kutu.adjusted(12, 12, -12, -12).toRect(), ikon);
    }
    return resim;
}

} // namespace

Acilis::Acilis(QWidget *ust) : QWidget(ust), saat_(new QTimer(this)) {
    setObjectName(QStringLiteral("Acilis"));
    // Qt no longer clears the background, so paintEvent has to cover the whole rectangle itself;
    // its fillRect does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    saat_->setInterval(16);
    connect(saat_, &QTimer::timeout, this, [this] {
        // Six degrees every 16 ms: 60 ticks, about 0.96 s, make a turn.
        aci_ = (aci_ + 6) % 360;
        const QPoint merkez = rect().center();
        // Must keep covering the ring that paintEvent places: its box starts 37 below the middle
        // (118 / 2 - 22), just where this area begins.
        update(QRect(merkez.x() - kHalkaCapi, merkez.y() + kKutu / 2 + kBosluk - kHalkaCapi, 2 * kHalkaCapi,
                     3 * kHalkaCapi));
    });
}

void Acilis::showEvent(QShowEvent *) {
    saat_->start();
}

void Acilis::hideEvent(QHideEvent *) {
    saat_->stop();
}

void Acilis::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), kZemin);
    p.setRenderHint(QPainter::Antialiasing);
    const int toplam = kKutu + kBosluk + kHalkaCapi;
    const QPointF ust(width() / 2.0, (height() - toplam) / 2.0);

    // Built on the first paint, and again when the pixel ratio changes, as on a move to another
    // screen.
    if (kutu_.isNull() || !qFuzzyCompare(kutu_.devicePixelRatio(), devicePixelRatioF()))
        kutu_ = kutuResmi(devicePixelRatioF());
    const QSizeF kutuBoyu = kutu_.deviceIndependentSize();
    // Centred on the tile, not on the pixmap's edge: the 28 of glow spills outside the column's
    // height.
    p.drawPixmap(QPointF(ust.x() - kutuBoyu.width() / 2, ust.y() + kKutu / 2.0 - kutuBoyu.height() / 2),
                 kutu_);

    // Indeterminate ring: a three-quarter arc turning, stroke 2.
    const QRectF halka(ust.x() - kHalkaCapi / 2.0 + 1, ust.y() + kKutu + kBosluk + 1, kHalkaCapi - 2,
                       kHalkaCapi - 2);
    QPen kalem(kHalka, 2);
    kalem.setCapStyle(Qt::RoundCap);
    p.setPen(kalem);
    // Angles are in sixteenths of a degree and grow counter-clockwise, so the minus sign turns the
    // arc clockwise.
    p.drawArc(halka, -aci_ * 16, 270 * 16);
}

} // namespace tarvix
