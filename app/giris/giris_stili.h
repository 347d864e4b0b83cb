#pragma once

#include "app/core/tema.h"
#include "app/giris/giris_renkleri.h"

#include <QColor>
#include <QFont>

namespace tarvix {

// White at the given opacity (0..1).
inline QColor beyaz(qreal opaklik) {
    return QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, int(opaklik * 255 + 0.5)));
}
inline QColor renk(QRgb argb, qreal opaklik = 1) {
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(c.alphaF() * opaklik);
    return c;
}
// Linear blend of two colours, t from 0 (a) to 1 (b).
QColor karistir(const QColor &a, const QColor &b, qreal t);

// Inter at a size in logical pixels.
QFont kartYazisi(qreal piksel, int agirlik = 400);

} // namespace tarvix
