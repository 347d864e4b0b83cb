#include "app/ekranlar/dijital/dj_duzen.h"

#include <QLayout>
#include <QWidget>

namespace tarvix {

void djBosalt(QLayout *duzen) {
    while (QLayoutItem *o = duzen->takeAt(0)) {
        if (QWidget *w = o->widget()) {
            w->hide();
            w->deleteLater();
        } else if (QLayout *alt = o->layout()) {
            djBosalt(alt);
        }
        delete o;
    }
}

} // namespace tarvix
