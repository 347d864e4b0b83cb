#pragma once

class QLayout;

namespace tarvix {

// Empties a layout that is drawn again: its widgets are hidden at once and go on the next turn
// (one of them may be mid-click), nested layouts are emptied the same way. dpxDuzeniBosalt
// (dpx_duzen.h) deletes at once instead.
void dpxDuzeniSonraBosalt(QLayout *duzen);

} // namespace tarvix
