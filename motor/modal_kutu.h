#pragma once

namespace tarvix {

// The dynamic property a top-level window carries while a modal box of the application's kit is
// open over it: the box's rectangle in the window's coordinates (a QRect; an empty one when none
// is open). Windows of the process that float over the main one (the notification window) read
// it to stay clear of the box, so that no card takes a click meant for the box's buttons.
inline constexpr char kModalKutuOzelligi[] = "tarvixModalKutu";

} // namespace tarvix
