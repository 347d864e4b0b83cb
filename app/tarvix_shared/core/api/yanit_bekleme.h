#pragma once

#include <QPointer>

#include <coroutine>

class QNetworkReply;

namespace tarvix {

class YanitGovdesi;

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

// co_await govdeOkunana(govde): after the reply has finished, waits until its body is all taken
// (YanitGovdesi::okundu), which a large body takes a few turns of the event loop for; resumes as
// yanitBitene does when the reply goes meanwhile (the pointer is then null).
class GovdeOkunana {
public:
    explicit GovdeOkunana(YanitGovdesi *govde);

    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> devam);
    void await_resume() const noexcept {}

private:
    QPointer<YanitGovdesi> govde_;
};

inline GovdeOkunana govdeOkunana(YanitGovdesi *govde) {
    return GovdeOkunana(govde);
}

} // namespace tarvix
