#pragma once

class QWidget;

namespace tarvix {

// A message that appears below the fold (a form's error under its fields, the band of a write
// whose outcome is open, a notice with its way on) is of no use where nobody sees it: after the
// button nothing would seem to happen. These scroll the scroll areas around a widget so that it
// stands in view, the innermost first.

// Once the layout has placed w (on the next turn of the event loop), when it is still shown.
void dpxGoruneKaydir(QWidget *w);
// Each time w is shown again: a band or notice that appears brings itself into view.
void dpxGosterilinceGoruneKaydir(QWidget *w);

} // namespace tarvix
