#include "app/bildirim/tek_atis_zamanlayici.h"

namespace tarvix {

QtTekAtisZamanlayici::QtTekAtisZamanlayici() {
    zamanlayici_.setSingleShot(true);
    zamanlayici_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&zamanlayici_, &QTimer::timeout, [this] {
        // The job may plan the next run, which replaces is_: run a copy.
        auto is = std::move(is_);
        is_ = nullptr;
        if (is)
            is();
    });
}

void QtTekAtisZamanlayici::kur(std::chrono::milliseconds gecikme, std::function<void()> is) {
    is_ = std::move(is);
    zamanlayici_.start(gecikme);
}

void QtTekAtisZamanlayici::iptal() {
    zamanlayici_.stop();
    is_ = nullptr;
}

} // namespace tarvix
