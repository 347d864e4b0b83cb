/*
 * Creates both kinds of box layout through one template and empties a layout by taking its first
 * item until none is left.
 */
#include "app/kit/dpx_duzen.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tarvix {

namespace {

template <class Duzen> Duzen *kutuDuzeni(QWidget *w, int aralik, QMargins kenar) {
    auto *d = new Duzen(w);
    d->setContentsMargins(kenar);
    // 0 is a real spacing and makes the items touch; only a negative value skips the call.
    if (aralik >= 0)
        d->setSpacing(aralik);
    return d;
}

} // namespace

QVBoxLayout *dpxDikeyDuzen(QWidget *w, int aralik, QMargins kenar) {
    return kutuDuzeni<QVBoxLayout>(w, aralik, kenar);
}

QHBoxLayout *dpxYatayDuzen(QWidget *w, int aralik, QMargins kenar) {
    return kutuDuzeni<QHBoxLayout>(w, aralik, kenar);
}

void dpxDuzeniBosalt(QLayout *duzen) {
    while (QLayoutItem *o = duzen->takeAt(0)) {
        delete o->widget();
        delete o;
    }
}

} // namespace tarvix
