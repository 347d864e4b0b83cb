#include "dpx_yazi.h"

#include <QGuiApplication>
#include <QScreen>

namespace tarvix {

void dpxBoyutAyarla(QFont &yazi, qreal piksel) {
    qreal dpi = 96.0;
    if (const QScreen *ekran = QGuiApplication::primaryScreen(); ekran && ekran->logicalDotsPerInchY() > 0)
        dpi = ekran->logicalDotsPerInchY();
    yazi.setPointSizeF(piksel * 72.0 / dpi);
}

QFont dpxYazi(qreal piksel, QFont::Weight agirlik) {
    QFont yazi;
    dpxBoyutAyarla(yazi, piksel);
    yazi.setWeight(agirlik);
    return yazi;
}

} // namespace tarvix
