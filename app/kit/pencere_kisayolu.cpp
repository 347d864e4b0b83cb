/*
 * Builds a window-scoped shortcut parented to ekran, so Qt deletes it along with ekran.
 */
#include "app/kit/pencere_kisayolu.h"

#include <QShortcut>

namespace tarvix {

QShortcut *pencereKisayolu(QWidget *ekran, const QKeySequence &tus) {
    auto *kisayol = new QShortcut(tus, ekran);
    kisayol->setContext(Qt::WindowShortcut);
    return kisayol;
}

} // namespace tarvix
