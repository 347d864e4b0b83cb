#pragma once

#include <QCoreApplication>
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

// Counts the paints of one widget and of every widget inside it, those made later included: it
// filters the whole application's events while it lives, for a screen whose parts come and go.
class AgacBoyamaSayaci : public QObject {
public:
    explicit AgacBoyamaSayaci(QWidget *kok) : kok_(kok) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~AgacBoyamaSayaci() override { QCoreApplication::instance()->removeEventFilter(this); }

    int boyamalar = 0;

    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (olay->type() == QEvent::Paint && nesne->isWidgetType() &&
            (nesne == kok_ || kok_->isAncestorOf(static_cast<QWidget *>(nesne))))
            ++boyamalar;
        return false;
    }

private:
    QWidget *kok_;
};

} // namespace tarvix::test
