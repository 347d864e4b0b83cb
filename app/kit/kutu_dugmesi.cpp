/*
 * Draws a button from its settings alone: a valid fill colour makes it filled, an invalid one
 * outlined. The constructor sets the font that both the size hint and the painting use, so the
 * label is measured as it is drawn. Mouse clicks and Space stay with the base classes, and Enter
 * is added here.
 */
#include "kutu_dugmesi.h"

#include "app/core/tema.h"
#include "app/kit/dpx_yazi.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace tarvix {

KutuDugmesi::KutuDugmesi(Ayar ayar, QWidget *ust) : UzerindeDugmesi(ust), ayar_(std::move(ayar)) {
    // The label is not the button's text: that would turn an "&" into a keyboard shortcut.
    setAccessibleName(ayar_.etiket);
    setFont(dpxYazi(ayar_.yaziBoyu, static_cast<QFont::Weight>(Tema::dugmeYaziKalinligi)));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize KutuDugmesi::sizeHint() const {
    const QFontMetricsF olcu(font());
    return {static_cast<int>(std::ceil(olcu.horizontalAdvance(ayar_.etiket))) + ayar_.ic.left() +
                ayar_.ic.right(),
            static_cast<int>(std::ceil(olcu.height())) + ayar_.ic.top() + ayar_.ic.bottom()};
}

void KutuDugmesi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    // Disabled, it fades as the kit's buttons do.
    if (!isEnabled())
        ressam.setOpacity(0.55);
    // Half a pixel in, so that the 1 px outline falls on whole pixels and is not cut at the
    // widget's edge.
    const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal kose = Tema::koseYaricapi;
    QColor yazi;
    if (dolu()) {
        const QColor dolgu = uzerinde_ || isDown() ? ayar_.dolgu.darker(112) : ayar_.dolgu;
        ressam.setPen(QPen(dolgu, 1));
        ressam.setBrush(dolgu);
        yazi = QColor(Tema::Palet::beyaz);
    } else {
        ressam.setPen(QPen(QColor::fromRgba(Tema::ayirici), 1));
        ressam.setBrush(uzerinde_ || isDown() ? QColor(Tema::Palet::gri50) : QColor(Tema::Palet::beyaz));
        yazi = QColor::fromRgba(Tema::metin);
    }
    ressam.drawRoundedRect(kutu, kose, kose);
    if (hasFocus()) {
        // A light inner ring: it reads on any fill colour.
        ressam.setPen(QPen(dolu() ? QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 170))
                                  : QColor(Tema::Palet::mavi300),
                           1.5));
        ressam.setBrush(Qt::NoBrush);
        // The ring lies 2 px inside the box, so its radius is 2 smaller too, which keeps the two
        // curves parallel.
        ressam.drawRoundedRect(kutu.adjusted(2, 2, -2, -2), kose - 2, kose - 2);
    }
    // A label colour given in the settings wins over the default of either look.
    ressam.setPen(ayar_.yazi.isValid() ? ayar_.yazi : yazi);
    ressam.setFont(font());
    ressam.drawText(rect(), Qt::AlignCenter, ayar_.etiket);
}

void KutuDugmesi::keyPressEvent(QKeyEvent *olay) {
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
        // A held key clicks once: its repeats are accepted without a click, so they do not reach a
        // parent either.
        if (!olay->isAutoRepeat())
            click();
        olay->accept();
        return;
    }
    QAbstractButton::keyPressEvent(olay);
}

} // namespace tarvix
