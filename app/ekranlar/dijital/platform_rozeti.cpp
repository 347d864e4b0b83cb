/*
 * Paints a platform's icon on a tinted, rounded square; the widget's paintEvent only hands its
 * rectangle to the static ciz.
 */
#include "app/ekranlar/dijital/platform_rozeti.h"

#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QPainter>
#include <QPainterPath>

namespace tarvix {

PlatformRozeti::PlatformRozeti(const QString &platform, int boyut, QWidget *ust)
    : QWidget(ust), platform_(platform), boyut_(boyut) {
    setFixedSize(boyut, boyut);
    setToolTip(dijital::platformAdi(platform));
}

void PlatformRozeti::ciz(QPainter &ressam, const QRectF &alan, const QString &platform) {
    // The smaller side decides and the square is centred: an area of 40×28 gives a 28 square
    // starting 6 from the left.
    const qreal boyut = std::min(alan.width(), alan.height());
    const QRectF kare(alan.center() - QPointF(boyut / 2, boyut / 2), QSizeF(boyut, boyut));
    QColor renk = dijital::platformRengi(platform);
    QColor zemin = renk;
    zemin.setAlphaF(0.12);
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(zemin);
    ressam.drawRoundedRect(kare, boyut * 0.3, boyut * 0.3);
    // Restored first, so the missing pen and the tint brush do not reach the icon.
    ressam.restore();
    ikonCiz(ressam, kare, dijital::platformIkonu(platform), boyut / 2, renk);
}

void PlatformRozeti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    ciz(p, QRectF(rect()), platform_);
}

} // namespace tarvix
