#pragma once

#include "app/kit/ikon.h"

#include <QString>

class QAction;
class QMenu;

namespace tarvix {

// A popup-menu entry whose value (the action's data) is the key: 36 high, the icon and the label
// on one line, grey-blue, or red for both when tehlike (a destructive entry). Returns the action.
QAction *finMenuOgesi(QMenu *menu, const QString &anahtar, Ikon simge, const QString &etiket,
                      bool tehlike = false);

} // namespace tarvix
