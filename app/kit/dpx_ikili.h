#pragma once

#include <QWidget>

namespace tarvix {

// Two elements side by side, sharing the width by their shares, 8 px apart, aligned at the top.
class DpxIkili : public QWidget {
    Q_OBJECT
public:
    DpxIkili(QWidget *sol, QWidget *sag, int solPay = 1, int sagPay = 1, QWidget *parent = nullptr);
};

} // namespace tarvix
