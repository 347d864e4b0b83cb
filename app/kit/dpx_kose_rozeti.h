#pragma once

#include <QWidget>

namespace tarvix {

// A small round blue badge with a count over the top-right corner of another widget (the "2" of
// a filters button). It is a sibling of that widget, so it may stand over its edge: it follows
// the widget as it moves, resizes, shows and hides, stays above it, and goes with it.
class DpxKoseRozeti : public QWidget {
    Q_OBJECT
public:
    DpxKoseRozeti(QWidget *hedef, int sayi);

    int sayi() const { return sayi_; }

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    void yerlestir();

    QWidget *hedef_;
    int sayi_;
};

} // namespace tarvix
