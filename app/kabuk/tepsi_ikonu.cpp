/*
 * Paints the tray icon at several sizes, with a ringed red dot in the top right corner when
 * attention is needed.
 */
#include "app/kabuk/tepsi_ikonu.h"

#include "app/core/gomulu_png.h"
#include "app/core/tema.h"

#include <QPainter>
#include <QPixmap>

namespace tarvix {

namespace {

// Loaded once, at the first use; if it is null, the picture stays transparent apart from the dot.
const QImage &kaynak() {
    static const QImage resim = gomuluPng(QStringLiteral(":/assets/images/tarvix-icon.png"));
    return resim;
}

} // namespace

QImage tepsiResmi(bool dikkat, int boyut) {
    QImage resim(boyut, boyut, QImage::Format_ARGB32_Premultiplied);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!kaynak().isNull())
        p.drawImage(QRectF(0, 0, boyut, boyut), kaynak());
    if (dikkat) {
        // Big enough to tell apart at a glance in a 16-pixel tray; a light ring keeps it off the
        // mark's own colours.
        const qreal cap = std::max(7.0, boyut * 0.46);
        const QRectF daire(boyut - cap, 0, cap, cap);
        // At 16 pixels the dot is 7.36 wide and the ring 1; at 128 they are 58.88 and 8.
        const qreal halka = std::max(1.0, boyut / 16.0);
        p.setPen(QPen(QColor(Tema::Palet::beyaz), halka));
        p.setBrush(QColor(Tema::Palet::kirmizi600));
        // The pen is centred on the outline, so shrinking by half its width keeps the ring inside
        // daire.
        p.drawEllipse(daire.adjusted(halka / 2, halka / 2, -halka / 2, -halka / 2));
    }
    return resim;
}

QIcon tepsiIkonu(bool dikkat) {
    QIcon ikon;
    for (const int boyut : {16, 20, 22, 24, 32, 48, 64, 128})
        ikon.addPixmap(QPixmap::fromImage(tepsiResmi(dikkat, boyut)));
    return ikon;
}

} // namespace tarvix
