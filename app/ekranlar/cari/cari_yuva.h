#pragma once

#include <QPointer>
#include <QWidget>

namespace tarvix {

// A place in a layout whose one widget is replaced as a whole: hidden while it holds none; the
// widget it gives up is hidden at once and deleted at the next turn (it may be the one whose
// signal asked for the change); the new one is shown at once.
class CariYuva : public QWidget {
public:
    explicit CariYuva(QWidget *ust);

    void koy(QWidget *w);
    QWidget *ic() const { return ic_; }

private:
    QPointer<QWidget> ic_;
};

} // namespace tarvix
