#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace tarvix {

// Hides a shown widget while many children are made in it and shows it again once, when it goes
// out of scope. A child added to a shown widget is shown later on its own, and each such show lays
// out every layout above it again: a batch of a hundred cards paid for a hundred passes over the
// page. All of it happens within one turn of the event loop, so nothing is painted half-made; the
// focus, when it was inside, goes back where it was.
class DpxTopluKurulum {
public:
    explicit DpxTopluKurulum(QWidget *w) : w_(w), gorunur_(w && w->isVisible()) {
        if (!gorunur_)
            return;
        QWidget *odak = QApplication::focusWidget();
        if (odak && w->isAncestorOf(odak))
            odak_ = odak;
        w->hide();
    }
    ~DpxTopluKurulum() {
        if (!gorunur_ || !w_)
            return;
        w_->show();
        if (odak_)
            odak_->setFocus();
    }
    DpxTopluKurulum(const DpxTopluKurulum &) = delete;
    DpxTopluKurulum &operator=(const DpxTopluKurulum &) = delete;

private:
    QPointer<QWidget> w_;
    QPointer<QWidget> odak_;
    bool gorunur_;
};

} // namespace tarvix
