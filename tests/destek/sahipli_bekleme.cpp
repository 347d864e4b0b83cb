#include "tests/destek/sahipli_bekleme.h"

#include <QObject>
#include <QTimer>

#include <utility>

namespace tarvix::test {

namespace {

// Holds the suspended coroutine: its timer resumes it at once, the owner's end through this
// object's deferred deletion.
class Bekleyen : public QObject {
public:
    Bekleyen(std::coroutine_handle<> devam, bool *doldu) : devam_(devam), doldu_(doldu) {}
    ~Bekleyen() override { devamEt(); }

    void sureDoldu() {
        *doldu_ = true;
        deleteLater();
        devamEt();
    }

private:
    void devamEt() {
        if (devam_)
            std::exchange(devam_, {}).resume();
    }

    std::coroutine_handle<> devam_;
    bool *doldu_;
};

} // namespace

void SahipliBekleme::await_suspend(std::coroutine_handle<> devam) {
    auto *bekleyen = new Bekleyen(devam, &doldu_);
    auto *zamanlayici = new QTimer(bekleyen);
    zamanlayici->setSingleShot(true);
    QObject::connect(zamanlayici, &QTimer::timeout, bekleyen, &Bekleyen::sureDoldu);
    QObject::connect(sahip_, &QObject::destroyed, bekleyen, &QObject::deleteLater);
    zamanlayici->start(sure_);
}

} // namespace tarvix::test
