#include "app/ekranlar/cari/cari_yerlesim.h"

namespace tarvix {

CariYerlesim::CariYerlesim(QWidget *ust) : QLayout(ust) {
    setContentsMargins(0, 0, 0, 0);
}

CariYerlesim::~CariYerlesim() {
    while (QLayoutItem *oge = takeAt(0))
        delete oge;
}

void CariYerlesim::addItem(QLayoutItem *oge) {
    ogeler_.append(oge);
}

QLayoutItem *CariYerlesim::takeAt(int i) {
    return i >= 0 && i < ogeler_.size() ? ogeler_.takeAt(i) : nullptr;
}

void CariYerlesim::setGeometry(const QRect &alan) {
    QLayout::setGeometry(alan);
    yerlestir(alan, true);
}

QList<QLayoutItem *> CariYerlesim::gorunenler() const {
    QList<QLayoutItem *> l;
    for (QLayoutItem *oge : ogeler_)
        if (!oge->isEmpty())
            l.append(oge);
    return l;
}

} // namespace tarvix
