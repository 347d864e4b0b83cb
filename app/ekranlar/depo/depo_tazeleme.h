#pragma once

#include "app/ekranlar/ortak/tazeleme_sayaci.h"

namespace tarvix {

class Kapsayici;

// The warehouse's refresh counter: every card write that succeeded (or whose answer was lost)
// steps it, so the views that show cards (the product list now) reload even when the dialog that
// wrote was closed by a click outside and told its opener nothing.
class DepoTazeleme : public TazelemeSayaci {
    Q_OBJECT
public:
    explicit DepoTazeleme(Kapsayici &) {}
    DepoTazeleme() = default;
};

DepoTazeleme &depoTazelemeProvider(Kapsayici &kapsayici);
// Steps the counter: every view that follows it reloads.
void depoTazele(Kapsayici &kapsayici);

} // namespace tarvix
