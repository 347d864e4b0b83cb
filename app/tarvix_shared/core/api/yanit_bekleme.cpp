#include "app/tarvix_shared/core/api/yanit_bekleme.h"

#include "app/tarvix_shared/core/api/yanit_govdesi.h"

#include <QNetworkReply>

namespace tarvix {

namespace {

// Holds the suspended coroutine until its reply is done with. It resumes it at once when the reply
// finishes (as QCoro does), or from its own deferred deletion when the reply is destroyed first:
// a queued call that also runs between two test functions, when Qt Test deletes what was left for
// later.
class Bekleyen : public QObject {
public:
    explicit Bekleyen(std::coroutine_handle<> devam) : devam_(devam) {}
    ~Bekleyen() override { devamEt(); }

    void bitti() {
        deleteLater();
        devamEt();
    }

private:
    void devamEt() {
        if (!devam_)
            return;
        std::coroutine_handle<> devam = std::exchange(devam_, {});
        devam.resume();
    }

    std::coroutine_handle<> devam_;
};

} // namespace

YanitBitene::YanitBitene(QNetworkReply *yanit) : yanit_(yanit) {}

bool YanitBitene::await_ready() const noexcept {
    return !yanit_ || yanit_->isFinished();
}

void YanitBitene::await_suspend(std::coroutine_handle<> devam) {
    auto *bekleyen = new Bekleyen(devam);
    QObject::connect(yanit_, &QNetworkReply::finished, bekleyen, &Bekleyen::bitti);
    QObject::connect(yanit_, &QObject::destroyed, bekleyen, &QObject::deleteLater);
}

GovdeOkunana::GovdeOkunana(YanitGovdesi *govde) : govde_(govde) {}

bool GovdeOkunana::await_ready() const noexcept {
    return !govde_ || govde_->okundu();
}

void GovdeOkunana::await_suspend(std::coroutine_handle<> devam) {
    auto *bekleyen = new Bekleyen(devam);
    QObject::connect(govde_, &YanitGovdesi::tamamlandi, bekleyen, &Bekleyen::bitti);
    QObject::connect(govde_, &QObject::destroyed, bekleyen, &QObject::deleteLater);
}

} // namespace tarvix
