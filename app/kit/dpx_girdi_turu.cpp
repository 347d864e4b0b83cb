/*
 * Marks a widget with a dynamic property and reads it back; unmarked widgets give false.
 */
#include "app/kit/dpx_girdi_turu.h"

#include <QVariant>
#include <QWidget>

namespace tarvix {

void dpxGirdiTuruIsaretle(QWidget *kontrol) {
    kontrol->setProperty(kDpxGirdiTuru, true);
}

bool dpxGirdiTuruMu(const QWidget *w) {
    return w->property(kDpxGirdiTuru).toBool();
}

} // namespace tarvix
