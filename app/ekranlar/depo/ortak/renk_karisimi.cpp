/*
 * Mixes each channel in floating point: halfway between 0 and 200 is about 100. t is not clamped,
 * so callers keep it within 0 to 1.
 */
#include "app/ekranlar/depo/ortak/renk_karisimi.h"

namespace tarvix {

QColor depoKarisim(QRgb a, QRgb b, qreal t) {
    const QColor x = QColor::fromRgba(a);
    const QColor y = QColor::fromRgba(b);
    return QColor::fromRgbF(
        float(x.redF() + (y.redF() - x.redF()) * t), float(x.greenF() + (y.greenF() - x.greenF()) * t),
        float(x.blueF() + (y.blueF() - x.blueF()) * t), float(x.alphaF() + (y.alphaF() - x.alphaF()) * t));
}

} // namespace tarvix
