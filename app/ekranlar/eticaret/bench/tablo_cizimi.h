#pragma once

// What the screen benches of this module measure alike: one change on a screen with its table
// repainted at once, and the reference of a bare QTableWidget given the same texts, in
// milliseconds.

#include "app/kit/dpx_tablo.h"
#include "bench/olcum.h"

#include <QElapsedTimer>
#include <QTableWidget>

namespace tarvix::bench {

template <typename Ekran, typename F> double tabloCiz(Ekran &e, F degistir) {
    QElapsedTimer saat;
    saat.start();
    degistir();
    e.tablo()->viewport()->repaint();
    return gecenMs(saat);
}

// A bare table of satir rows and sutun columns at the screens' size, shown, then doldur sets its
// texts and the table is painted.
template <typename F> double yalinTabloCiz(int satir, int sutun, F doldur) {
    QTableWidget t(satir, sutun);
    t.resize(1400, 860);
    t.show();
    QElapsedTimer saat;
    saat.start();
    doldur(t);
    t.viewport()->repaint();
    return gecenMs(saat);
}

} // namespace tarvix::bench
