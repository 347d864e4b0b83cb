#include "app/tarvix_shared/core/utils/sonraki_turda.h"

#include <QObject>

#include <utility>

namespace tarvix {

namespace {

// Resumes its coroutine when it is deleted.
class Devam : public QObject {
public:
    explicit Devam(std::coroutine_handle<> devam) : devam_(devam) {}
    ~Devam() override { std::exchange(devam_, {}).resume(); }

private:
    std::coroutine_handle<> devam_;
};

} // namespace

void sonrakiTurdaDevamEt(std::coroutine_handle<> devam) {
    auto *d = new Devam(devam);
    // The queued call resumes it in the next turn of whatever loop runs, a nested one too (a
    // deferred deletion posted from inside an event waits for the loop outside it); the deferred
    // deletion covers the end of the last loop, which runs no queued call any more. Whichever
    // comes first deletes it, and the other event goes with it.
    QMetaObject::invokeMethod(
        d, [d] { delete d; }, Qt::QueuedConnection);
    d->deleteLater();
}

} // namespace tarvix
