#include "app/core/renk_karisimi.h"

namespace tarvix {

QColor renkKarisimi(const QColor &a, const QColor &b, qreal t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QColor renkKarisimi(QRgb a, QRgb b, qreal t) {
    return renkKarisimi(QColor::fromRgba(a), QColor::fromRgba(b), t);
}

} // namespace tarvix
