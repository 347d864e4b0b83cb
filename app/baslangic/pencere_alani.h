#pragma once

#include <QRect>
#include <QSize>

namespace tarvix {

constexpr QSize kPencereBoyutu(1400, 860);
constexpr QSize kEnKucukPencere(1100, 700);

// Where the main window first opens on a display whose free area is kullanilabilir: 1400 × 860
// centred, but never larger than that area (a 1366 × 768 laptop gets the whole area, not a
// window whose title bar is above the screen) and never below 1100 × 700; a window larger than
// the area starts at its top-left corner, so the title bar can always be reached.
QRect pencereAlani(const QRect &kullanilabilir);

} // namespace tarvix
