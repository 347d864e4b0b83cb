/*
 * Shortens a one-line text to the width at hand through the kesik override, and offers a factory
 * for a label with a set pixel size, weight and colour.
 */
#include "app/kit/dpx_kisalan_etiket.h"

#include <QColor>
#include <QFontMetrics>
#include <QSizePolicy>

#include <utility>

namespace tarvix {

DpxKisalanEtiket::DpxKisalanEtiket(QString metin, QWidget *ust) : KesilenEtiket(std::move(metin), true, ust) {
    // Ignored keeps a long text's size hint from widening the row.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QString DpxKisalanEtiket::kesik(const QString &tam) const {
    return fontMetrics().elidedText(tam, Qt::ElideRight, contentsRect().width());
}

DpxKisalanEtiket *dpxKisalanPikselEtiketi(QString metin, int piksel, QFont::Weight agirlik, QRgb renk,
                                          QWidget *ust) {
    auto *etiket = new DpxKisalanEtiket(std::move(metin), ust);
    QFont yazi = etiket->font();
    yazi.setPixelSize(piksel);
    yazi.setWeight(agirlik);
    etiket->setFont(yazi);
    // name() yields "#rrggbb", so an alpha value in renk has no effect.
    etiket->setStyleSheet(QStringLiteral("color:%1;").arg(QColor(renk).name()));
    return etiket;
}

} // namespace tarvix
