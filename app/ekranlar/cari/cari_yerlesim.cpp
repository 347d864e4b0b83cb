/*
 * Records the layout's rectangle in QLayout, then has yerlestir place the items in it.
 */
#include "app/ekranlar/cari/cari_yerlesim.h"

namespace tarvix {

CariYerlesim::CariYerlesim(QWidget *ust) : DpxOgeDuzeni(ust) {}

void CariYerlesim::setGeometry(const QRect &alan) {
    QLayout::setGeometry(alan);
    yerlestir(alan, true);
}

} // namespace tarvix
