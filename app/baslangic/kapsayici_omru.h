#pragma once

class QWidget;

namespace tarvix {

class Kapsayici;

// Hands the container to the engine's view: it is deleted with the view, but only after every
// widget on the view is gone, since screens still reach the container while they go (a widget
// announces its end before it deletes its children).
void kapsayiciyiGorunumeBagla(QWidget *gorunum, Kapsayici *kapsayici);

} // namespace tarvix
