#pragma once

class QListView;

namespace tarvix {

// Makes a list view a grid of equal tiles that wraps into rows and scrolls by the pixel: the list
// mode with uniform item sizes, not the icon mode, so the tiles are placed by arithmetic and
// thousands of them cost nothing until they scroll into view. No frame, no sideways scroll bar,
// and the pointer is tracked for the tiles' hover look.
void karoListesiKur(QListView *liste);

} // namespace tarvix
