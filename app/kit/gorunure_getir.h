#pragma once

class QWidget;

namespace tarvix {

// Brings a message a press just produced into view: every scroll area around the widget scrolls
// so that it shows whole (with a small margin), once the layout has placed it. A form's error or
// result line at the foot of a scrolled page would otherwise change out of sight. Nothing happens
// when the widget is gone or hidden by then.
void gorunureGetir(QWidget *w);

} // namespace tarvix
