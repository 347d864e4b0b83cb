#pragma once

#include "app/kit/ikon.h"

#include <QColor>
#include <QString>
#include <QVariant>

class QAction;
class QMenu;

namespace tarvix {

// What a DpxMenuOgesi shows.
struct DpxMenuOgesiAyari {
    QString etiket;
    Ikon simge{};        // in a fixed slot before the label; none leaves the slot empty
    QColor renk{};       // label and icon; invalid: the menu's text, the icon grey
    bool kalin = false;  // the label semibold (the current choice of a group)
    QVariant veri{};     // the action's data
    QColor simgeRengi{}; // the icon's own colour; invalid: as above
    int yukseklik = 36;  // 44 where a finger chooses (the kitchen display)
};

// A popup-menu entry whose label takes a colour, not only its icon (a destructive entry in red,
// the current choice in the accent): the app's style sheet gives every plain entry the same text
// colour, so this entry draws its own row, 36 high unless it says otherwise, with the menu's hover tint while
// it is the active one. The menu still runs it as any entry: the mouse, the arrow keys and Enter choose it,
// and QMenu::triggered reports it. Returns the action.
QAction *dpxMenuOgesiEkle(QMenu *menu, const DpxMenuOgesiAyari &ayar);

} // namespace tarvix
