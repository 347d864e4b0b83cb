#pragma once

// A benchmark's wait for the state it measures. A screen that never got there would be measured
// empty and its figures read as fast, so the bench ends at that wait, with code 3, saying what
// did not come.

#include <QTest>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tarvix::bench {

[[noreturn]] inline void gelmedi(const char *ne, int sinirMs) {
    std::fprintf(stderr, "[bench] %s: %d ms içinde gelmedi, ölçülecek bir şey yok\n", ne, sinirMs);
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(3);
}

template <class K> void gelmeli(K kosul, int sinirMs, const char *ne) {
    if (!QTest::qWaitFor(std::move(kosul), sinirMs))
        gelmedi(ne, sinirMs);
}

inline void gorunmeli(QWidget *pencere, const char *ne, int sinirMs = 5000) {
    if (!QTest::qWaitForWindowExposed(pencere, sinirMs))
        gelmedi(ne, sinirMs);
}

} // namespace tarvix::bench
