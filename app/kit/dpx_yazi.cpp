/*
 * Builds fonts and labels from sizes given in pixels. dpxYazi converts them to points by the
 * screen's dpi, while dpxPikselEtiketi sets the pixel size directly.
 */
#include "dpx_yazi.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace tarvix {

void dpxBoyutAyarla(QFont &yazi, qreal piksel) {
    qreal dpi = 96.0;
    if (const QScreen *ekran = QGuiApplication::primaryScreen(); ekran && ekran->logicalDotsPerInchY() > 0)
        dpi = ekran->logicalDotsPerInchY();
    // A point is 1/72 inch, so 16 pixels are 12 points at 96 dpi, the value used when there is no
    // screen.
    yazi.setPointSizeF(piksel * 72.0 / dpi);
}

QFont dpxYazi(qreal piksel, QFont::Weight agirlik) {
    QFont yazi;
    dpxBoyutAyarla(yazi, piksel);
    yazi.setWeight(agirlik);
    return yazi;
}

QLabel *dpxDuzEtiket(const QString &metin, QWidget *ust) {
    auto *l = new QLabel(metin, ust);
    // Tags in metin are shown as typed instead of being rendered.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel *dpxPikselEtiketi(const QString &metin, int piksel, QFont::Weight agirlik, QRgb renk, QWidget *ust) {
    QLabel *l = dpxDuzEtiket(metin, ust);
    QFont f = l->font();
    f.setPixelSize(piksel);
    f.setWeight(agirlik);
    l->setFont(f);
    dpxYaziRengi(l, renk);
    return l;
}

void dpxYaziRengi(QLabel *etiket, QRgb renk) {
    QPalette p = etiket->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgba(renk));
    etiket->setPalette(p);
}

} // namespace tarvix
