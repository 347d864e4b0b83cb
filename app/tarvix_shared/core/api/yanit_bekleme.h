#pragma once

#include <QPointer>

#include <coroutine>

class QNetworkReply;

namespace tarvix {

// co_await yanitBitene(yanit): waits until the reply has finished, as co_await on the reply does,
// and also when the reply goes without finishing (destroyed with its manager, as a client is when
// its container goes). Then the coroutine resumes from a queued call, after the destructor that
// took the reply has returned, and finds the reply gone (check it: null means cancelled). Without
// this the coroutine would stay suspended for good, its frame and everything it holds leaked.
class YanitBitene {
public:
    explicit YanitBitene(QNetworkReply *yanit);

    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> devam);
    void await_resume() const noexcept {}

private:
    QPointer<QNetworkReply> yanit_;
};

inline YanitBitene yanitBitene(QNetworkReply *yanit) {
    return YanitBitene(yanit);
}

} // namespace tarvix
