#include "app/kit/dpx_duzen.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tarvix {

namespace {

template <class Duzen> Duzen *yalinDuzen(QWidget *w, int aralik) {
    auto *d = new Duzen(w);
    d->setContentsMargins(0, 0, 0, 0);
    if (aralik >= 0)
        d->setSpacing(aralik);
    return d;
}

} // namespace

QVBoxLayout *dpxDikeyDuzen(QWidget *w, int aralik) {
    return yalinDuzen<QVBoxLayout>(w, aralik);
}

QHBoxLayout *dpxYatayDuzen(QWidget *w, int aralik) {
    return yalinDuzen<QHBoxLayout>(w, aralik);
}

void dpxDuzeniBosalt(QLayout *duzen) {
    while (QLayoutItem *o = duzen->takeAt(0)) {
        delete o->widget();
        delete o;
    }
}

} // namespace tarvix
