#pragma once

#include <QSemaphore>
#include <QThreadPool>

namespace tarvix::test {

// Keeps every worker of a pool busy until released: a background read started meanwhile cannot
// end before the test has done what it means to do "during" it, however the threads are scheduled
// (an awaited job that has already finished does not suspend its coroutine at all).
class HavuzTikaci {
public:
    explicit HavuzTikaci(QThreadPool *havuz) : adet_(havuz->maxThreadCount()) {
        for (int i = 0; i < adet_; ++i)
            havuz->start([this] {
                basladi_.release();
                birak_.acquire();
            });
        basladi_.acquire(adet_);
    }
    ~HavuzTikaci() { ac(); }
    HavuzTikaci(const HavuzTikaci &) = delete;
    HavuzTikaci &operator=(const HavuzTikaci &) = delete;

    void ac() {
        birak_.release(adet_);
        adet_ = 0;
    }

private:
    int adet_;
    QSemaphore basladi_;
    QSemaphore birak_;
};

} // namespace tarvix::test
