#pragma once

namespace tarvix {

// The dynamic property the main window carries while the application's shell shows: the free
// corner of its working area, in the window's coordinates (a QRect; an empty one when there is
// none). That is the shown screen's area (no top or bottom bar, no side bar, no right-hand panel)
// above the action bars its right-hand part holds (a form's save row, the till's payment area).
// The notification window stands in its bottom-right corner whenever the main window covers the
// work area's own corner, so that no card lies over a working control.
inline constexpr char kBildirimKosesiOzelligi[] = "tarvixBildirimKosesi";

// The room the popup keeps from the corner's edges (and from anything it stands clear of).
inline constexpr int kBildirimKenari = 12;

// The width of the card column the corner is measured for: the cards (372) and their margins.
inline constexpr int kBildirimSutunGenisligi = 372 + 2 * kBildirimKenari;

// The dynamic property the notification window's host sets on the main window: where the popup
// stands while it shows, in the main window's coordinates (a QRect; an empty one while it is
// hidden). The popup floats over the window, so the window's own toasts read it and keep off the
// cards: a toast under a card would say nothing.
inline constexpr char kBildirimPenceresiOzelligi[] = "tarvixBildirimPenceresi";

} // namespace tarvix
