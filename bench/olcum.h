#pragma once

// What the benchmarks share: the run's clock, the median and the worst of a series, the heap in
// use, and a watcher that notes when a window has finished painting a frame.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <algorithm>
#include <malloc.h>
#include <vector>

namespace tarvix::bench {

// The run's clock, started at its first use.
inline QElapsedTimer &olcumSaati() {
    static QElapsedTimer saat = [] {
        QElapsedTimer s;
        s.start();
        return s;
    }();
    return saat;
}

// Milliseconds on the run's clock.
inline double simdi() {
    return double(olcumSaati().nsecsElapsed()) / 1e6;
}

inline double ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

inline double enKotu(const std::vector<double> &v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// The bytes the heap holds, after what it can give back went back.
inline double ayrilanBayt() {
    malloc_trim(0);
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks) + double(m.hblkhd);
}

// Notes when the window it watches has finished painting a frame: the count and the moment on
// the run's clock.
class KareGozcusu : public QObject {
public:
    explicit KareGozcusu(QWidget *pencere) : pencere_(pencere) { pencere->installEventFilter(this); }
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (nesne == pencere_ && olay->type() == QEvent::UpdateRequest && !icinde_) {
            icinde_ = true;
            const bool sonuc = QCoreApplication::instance()->notify(nesne, olay);
            icinde_ = false;
            ++kareler;
            sonKare = simdi();
            return sonuc;
        }
        return false;
    }
    int kareler = 0;
    double sonKare = -1;

private:
    QWidget *pencere_;
    bool icinde_ = false;
};

} // namespace tarvix::bench
