#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include <initializer_list>

namespace tarvix::test {

// Counts the paints of the widgets it filters the events of (those given, or any it is installed
// on) and sums the regions they repainted: what a test of "paints only itself" or "paints nothing
// while idle" reads.
class BoyamaSayaci : public QObject {
public:
    BoyamaSayaci() = default;
    explicit BoyamaSayaci(std::initializer_list<QWidget *> izlenenler) {
        for (QWidget *w : izlenenler)
            w->installEventFilter(this);
    }

    int boyamalar = 0;
    QRegion boyanan;

    void sifirla() {
        boyamalar = 0;
        boyanan = QRegion();
    }

    bool eventFilter(QObject *, QEvent *olay) override {
        if (olay->type() == QEvent::Paint) {
            ++boyamalar;
            boyanan += static_cast<QPaintEvent *>(olay)->region();
        }
        return false;
    }
};

} // namespace tarvix::test
