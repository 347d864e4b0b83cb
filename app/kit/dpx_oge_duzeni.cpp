/*
 * Holds the layout items that subclasses place; adding or taking one invalidates the layout.
 */
#include "app/kit/dpx_oge_duzeni.h"

namespace tarvix {

DpxOgeDuzeni::DpxOgeDuzeni(QWidget *ust) : QLayout(ust) {
    setContentsMargins(0, 0, 0, 0);
}

DpxOgeDuzeni::~DpxOgeDuzeni() {
    // The item comes out of the list before it is deleted; null from the empty list ends the loop.
    while (QLayoutItem *oge = takeAt(0))
        delete oge;
}

void DpxOgeDuzeni::addItem(QLayoutItem *oge) {
    ogeler_.append(oge);
    invalidate();
}

QLayoutItem *DpxOgeDuzeni::takeAt(int i) {
    if (i < 0 || i >= ogeler_.size())
        return nullptr;
    QLayoutItem *oge = ogeler_.takeAt(i);
    invalidate();
    return oge;
}

QList<QLayoutItem *> DpxOgeDuzeni::gorunenler() const {
    QList<QLayoutItem *> l;
    for (QLayoutItem *oge : ogeler_)
        if (!oge->isEmpty())
            l.append(oge);
    return l;
}

} // namespace tarvix
