/*
 * Blends colours with t held within 0..1 and builds the login font from a pixel size.
 */
#include "app/giris/giris_stili.h"

#include "app/core/renk_karisimi.h"

#include <QGuiApplication>
#include <QScreen>

namespace tarvix {

QColor karistir(const QColor &a, const QColor &b, qreal t) {
    return renkKarisimi(a, b, std::clamp<qreal>(t, 0, 1));
}

QFont kartYazisi(qreal piksel, int agirlik) {
    QFont yazi(QStringLiteral("Inter"));
    qreal dpi = 96.0;
    if (const QScreen *ekran = QGuiApplication::primaryScreen(); ekran && ekran->logicalDotsPerInchY() > 0)
        dpi = ekran->logicalDotsPerInchY();
    // 13 px at 96 dpi gives 9.75 pt; 96 also serves when there is no primary screen.
    yazi.setPointSizeF(piksel * 72.0 / dpi);
    yazi.setWeight(QFont::Weight(agirlik));
    return yazi;
}

} // namespace tarvix
