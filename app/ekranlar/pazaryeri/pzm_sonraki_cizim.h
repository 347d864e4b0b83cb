#pragma once

// Draws once after the event that asked for it, never inside a control's own signal (the drawing
// deletes the cards, the clicked button with them); asks while one waits are folded into it. The
// hub's screens and the channel tabs keep one each.

#include <functional>

class QWidget;

namespace tarvix {

class PzmSonrakiCizim {
public:
    void iste(QWidget *ekran, std::function<void()> ciz);

private:
    bool bekliyor_ = false;
};

} // namespace tarvix
