/*
 * Takes items off a layout one by one, recursing into a nested layout before deleting it.
 */
#include "app/kit/dpx_duzen_bosaltma.h"

#include <QLayout>
#include <QWidget>

namespace tarvix {

void dpxDuzeniSonraBosalt(QLayout *duzen) {
    while (QLayoutItem *o = duzen->takeAt(0)) {
        if (QWidget *w = o->widget()) {
            w->hide();
            w->deleteLater();
        } else if (QLayout *alt = o->layout()) {
            dpxDuzeniSonraBosalt(alt);
        }
        // Deleting a widget's item leaves the widget itself alive.
        delete o;
    }
}

} // namespace tarvix
