/*
 * Both helpers return a new widget without a parent, so the caller has to put it in a layout or
 * otherwise own it; kySatir puts the given widgets in its row in list order.
 */
#include "app/ekranlar/kargo/kargo_yonetim_parcalari.h"

#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tarvix {

QLabel *kyYazi(const QString &metin, QRgb renk, int piksel, QFont::Weight agirlik) {
    auto *l = dpxPikselEtiketi(metin, piksel, agirlik, renk, nullptr);
    l->setWordWrap(true);
    return l;
}

QWidget *kySatir(const QList<QWidget *> &ogeler, int aralik) {
    auto *w = new QWidget;
    auto *s = dpxYatayDuzen(w, aralik);
    for (QWidget *o : ogeler)
        s->addWidget(o);
    s->addStretch(1);
    return w;
}

} // namespace tarvix
