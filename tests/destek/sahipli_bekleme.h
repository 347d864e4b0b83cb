#pragma once

#include <QPointer>

#include <chrono>
#include <coroutine>

class QObject;

namespace tarvix::test {

// co_await sahipliBekle(sahip, sure): the pause of a fake that answers late or never on purpose.
// It ends after sure, or when sahip is destroyed, whichever comes first; true when the time ran
// out. When sahip goes, the coroutine resumes from a later turn of the event loop (also between
// two test functions, when Qt Test deletes what was left for later), never inside sahip's
// destructor: it must not touch what sahip owned. So a fake's wait ends with the test that made
// the fake, and no coroutine stays suspended for good.
class SahipliBekleme {
public:
    SahipliBekleme(QObject *sahip, std::chrono::milliseconds sure) : sahip_(sahip), sure_(sure) {}

    bool await_ready() const noexcept { return !sahip_; }
    void await_suspend(std::coroutine_handle<> devam);
    bool await_resume() const noexcept { return doldu_; }

private:
    QPointer<QObject> sahip_;
    std::chrono::milliseconds sure_;
    bool doldu_ = false;
};

inline SahipliBekleme sahipliBekle(QObject *sahip, std::chrono::milliseconds sure) {
    return SahipliBekleme(sahip, sure);
}

} // namespace tarvix::test
