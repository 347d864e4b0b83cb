#pragma once

#include <QFrame>

#include <functional>

namespace tarvix {

// A frame (a row, a counter card) that runs its action when a left press is let go inside it,
// anywhere over its children that take no click of their own; the pointer shows it can be
// clicked.
class DpxTiklanirCerceve : public QFrame {
public:
    explicit DpxTiklanirCerceve(std::function<void()> eylem, QWidget *ust = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    std::function<void()> eylem_;
};

} // namespace tarvix
