#pragma once

#include <QSemaphore>
#include <QThreadPool>

#include <memory>

namespace tarvix::test {

// Keeps every worker of a pool busy until released: a background read started meanwhile cannot
// end before the test has done what it means to do "during" it, however the threads are scheduled
// (an awaited job that has already finished does not suspend its coroutine at all).
// The jobs share the semaphores with the blocker: a released job may still be leaving its wait when
// the blocker is gone, and a blocker built next at the same address would otherwise count it as one
// of its own and wait for a worker that never comes.
class HavuzTikaci {
public:
    explicit HavuzTikaci(QThreadPool *havuz) : adet_(havuz->maxThreadCount()) {
        for (int i = 0; i < adet_; ++i)
            havuz->start([d = d_] {
                d->basladi.release();
                d->birak.acquire();
            });
        d_->basladi.acquire(adet_);
    }
    ~HavuzTikaci() { ac(); }
    HavuzTikaci(const HavuzTikaci &) = delete;
    HavuzTikaci &operator=(const HavuzTikaci &) = delete;

    void ac() {
        d_->birak.release(adet_);
        adet_ = 0;
    }

private:
    struct Semaforlar {
        QSemaphore basladi;
        QSemaphore birak;
    };
    std::shared_ptr<Semaforlar> d_ = std::make_shared<Semaforlar>();
    int adet_;
};

} // namespace tarvix::test
