/*
 * Gives form and list widgets a fade and a two-column arrangement.
 */
#include "app/ekranlar/dijital/dj_duzen.h"

#include "app/kit/dpx_duzen.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLayout>
#include <QWidget>

namespace tarvix {

void djSolgun(QWidget *w, double opaklik) {
    if (opaklik >= 1)
        return;
    // The widget takes ownership of the effect and deletes one set earlier, so repeated fading
    // does not stack.
    auto *e = new QGraphicsOpacityEffect(w);
    e->setOpacity(opaklik);
    w->setGraphicsEffect(e);
}

QWidget *djIkili(QWidget *a, QWidget *b) {
    auto *w = new QWidget;
    auto *s = dpxYatayDuzen(w, 12);
    s->addWidget(a, 1, Qt::AlignTop);
    s->addWidget(b, 1, Qt::AlignTop);
    return w;
}

} // namespace tarvix
