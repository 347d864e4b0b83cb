#pragma once

#include <functional>

class QWidget;

namespace tarvix {

// Runs is once, just after hedef's first paint has been put out (on the event loop's next turn,
// so the frame is not held up by it); when hedef is not painted within enGecMs (hidden, or never
// shown), then. Nothing runs once hedef is gone.
void ilkKaredenSonra(QWidget *hedef, std::function<void()> is, int enGecMs = 250);

} // namespace tarvix
