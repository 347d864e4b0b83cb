#pragma once

class QWidget;

namespace tarvix {

// Fades a widget in over ms, from clear to whole; the effect goes when it ends, so nothing stays
// between the widget and its later frames (a fade started again replaces the one running).
void skBelirt(QWidget *w, int ms);

// The answer panel's soft shadow: its colour at 28 %, 8 px below, blurred by 22 px.
void skGolgeVer(QWidget *w, unsigned renk);

} // namespace tarvix
