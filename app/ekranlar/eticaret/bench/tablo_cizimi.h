#pragma once

// What the screen benches of this module measure alike: one change on a screen with its table
// repainted at once, in milliseconds.

#include "app/kit/dpx_tablo.h"
#include "bench/olcum.h"

#include <QElapsedTimer>

namespace tarvix::bench {

template <typename Ekran, typename F> double tabloCiz(Ekran &e, F degistir) {
    QElapsedTimer saat;
    saat.start();
    degistir();
    e.tablo()->viewport()->repaint();
    return gecenMs(saat);
}

} // namespace tarvix::bench
