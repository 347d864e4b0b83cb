#pragma once

#include <QAbstractButton>

namespace tarvix {

// A button that paints itself and knows whether the pointer is over it: the pager's, the tab
// strip's, the links' and the shell bars' buttons draw their hover look from uzerinde_.
class UzerindeDugmesi : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

    bool uzerinde() const { return uzerinde_; }

protected:
    void enterEvent(QEnterEvent *) override {
        uzerinde_ = true;
        update();
    }
    void leaveEvent(QEvent *) override {
        uzerinde_ = false;
        update();
    }

    bool uzerinde_ = false;
};

} // namespace tarvix
