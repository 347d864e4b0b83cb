/*
 * Works out the card's shake offset from keyframes and its tilt from the pointer, keeping no state
 * between calls.
 */
#include "app/giris/kart_hareketi.h"

#include "app/giris/giris_hareketi.h"

#include <array>

namespace tarvix {

qreal sallaX(qreal t) {
    static const QEasingCurve egri = bezierEgrisi(0.36, 0.07, 0.19, 0.97);
    static constexpr std::array<QPointF, 7> kareler{
        {{0.0, 0}, {0.15, -5}, {0.3, 4}, {0.45, -3}, {0.6, 3}, {0.8, -1.5}, {1.0, 0}}};
    const qreal e = egri.valueForProgress(std::clamp<qreal>(t, 0, 1));
    if (e > 1.0)
        return 0;
    for (std::size_t i = 1; i < kareler.size(); ++i) {
        if (kareler[i].x() >= e) {
            const QPointF &a = kareler[i - 1];
            const QPointF &b = kareler[i];
            // The frames are read at the eased e, not at t: e = 0.225 lies halfway from 0.15 to
            // 0.3 and gives -5 + 9 * 0.5 = -0.5 px.
            const qreal oran = (e - a.x()) / (b.x() - a.x());
            return a.y() + (b.y() - a.y()) * std::max<qreal>(0, oran);
        }
    }
    return 0;
}

QPointF egimHedefi(const QPointF &konum, const QSizeF &boyut) {
    if (boyut.width() <= 0 || boyut.height() <= 0)
        return {};
    // The top right corner gives (3, 3), the centre (0, 0).
    return {-(konum.y() / boyut.height() - 0.5) * 6, (konum.x() / boyut.width() - 0.5) * 6};
}

} // namespace tarvix
