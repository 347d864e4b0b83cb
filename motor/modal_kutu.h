#pragma once

namespace tarvix {

// The dynamic property a top-level window carries while a modal box of the application's kit is
// open over it: the box's rectangle in the window's coordinates (a QRect; an empty one when none
// is open). Windows of the process that float over the main one (the notification window) read
// it to stay clear of the box, so that no card takes a click meant for the box's buttons.
inline constexpr char kModalKutuOzelligi[] = "tarvixModalKutu";

// The dynamic property a top-level window carries while one of its widgets holds it locked (the
// till's PIN lock over the whole program): true while locked. The whole window is then one box to
// the windows that float over it: no card is drawn over the lock.
inline constexpr char kPencereKilidiOzelligi[] = "tarvixPencereKilitli";

} // namespace tarvix
