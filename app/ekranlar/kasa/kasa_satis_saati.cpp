/*
 * Implements the sale screen's clock with Qt: QElapsedTimer gives a millisecond count that wall
 * clock changes do not disturb, and each timer it hands out holds one job that runs once.
 */
#include "app/ekranlar/kasa/kasa_satis_saati.h"

#include <QElapsedTimer>
#include <QTimer>

namespace tarvix {

namespace {

class QtZamanlayici final : public KasaSatisZamanlayici {
public:
    QtZamanlayici() {
        zamanlayici_.setSingleShot(true);
        zamanlayici_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&zamanlayici_, &QTimer::timeout, [this] {
            // The job may re-arm or destroy this timer: run a copy.
            std::function<void()> is = std::move(is_);
            // A moved-from std::function has an unspecified state, so it is emptied explicitly,
            // and before the job runs, so a job set by kur inside it survives.
            is_ = {};
            if (is)
                is();
        });
    }
    void kur(std::chrono::milliseconds gecikme, std::function<void()> is) override {
        is_ = std::move(is);
        zamanlayici_.start(gecikme);
    }
    void iptal() override {
        zamanlayici_.stop();
        // Dropping the job also releases whatever it captured.
        is_ = {};
    }
    bool kurulu() const override { return zamanlayici_.isActive(); }

private:
    QTimer zamanlayici_;
    std::function<void()> is_;
};

class GercekSaat final : public KasaSatisSaati {
public:
    GercekSaat() { sayac_.start(); }
    qint64 ms() const override { return sayac_.elapsed(); }
    QDateTime simdi() const override { return QDateTime::currentDateTime(); }
    std::unique_ptr<KasaSatisZamanlayici> zamanlayici() override { return std::make_unique<QtZamanlayici>(); }

private:
    QElapsedTimer sayac_;
};

} // namespace

std::shared_ptr<KasaSatisSaati> kasaGercekSaat() {
    return std::make_shared<GercekSaat>();
}

} // namespace tarvix
