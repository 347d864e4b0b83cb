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
    (new Devam(devam))->deleteLater();
}

} // namespace tarvix
