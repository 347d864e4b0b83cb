#pragma once

class QWidget;

namespace tarvix {

// A window that one of its widgets holds locked (the till's PIN lock over the whole program):
// while any holder holds it, a box or pop-over asked for from outside the holders does not open
// over it, so a reminder or an alert acted on meanwhile shows nothing behind the lock. The
// holders' own boxes (the lock's sign-out question) open as ever, and so does a box that a box
// already open over the window asks for. A holder that goes lets go.
//
// The holder must stand in its window when it takes the lock.
void dpxPencereyiKilitle(QWidget *sahip);
void dpxPencereKilidiniBirak(QWidget *sahip);

// Whether w stands outside its window's lock: the window is held, and w is in none of the
// holders nor in a box over the window.
bool dpxKilidinDisinda(const QWidget *w);

} // namespace tarvix
