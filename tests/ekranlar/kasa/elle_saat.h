#pragma once

// A sale-screen clock the test moves by hand: time stands still until ilerle, which fires every
// timer that falls due on the way, in order.

#include "app/ekranlar/kasa/kasa_satis_saati.h"

#include <QCoreApplication>

#include <map>
#include <memory>
#include <set>

namespace tarvix::test {

class ElleSaat final : public KasaSatisSaati, public std::enable_shared_from_this<ElleSaat> {
public:
    qint64 ms() const override { return simdiMs_; }
    QDateTime simdi() const override { return baslangic_.addMSecs(simdiMs_ - kIlk); }
    std::unique_ptr<KasaSatisZamanlayici> zamanlayici() override;

    // Moves time forward, firing due timers; the event loop turns after each so what they start
    // may run.
    void ilerle(qint64 ms) {
        const qint64 hedef = simdiMs_ + ms;
        for (;;) {
            Zamanlayici *z = nullptr;
            qint64 en = hedef + 1;
            for (Zamanlayici *a : kayitli_)
                if (a->kurulu_ && a->zaman_ < en) {
                    en = a->zaman_;
                    z = a;
                }
            if (!z)
                break;
            simdiMs_ = std::max(simdiMs_, en);
            z->kurulu_ = false;
            auto is = std::move(z->is_);
            z->is_ = {};
            if (is)
                is();
            QCoreApplication::processEvents();
        }
        simdiMs_ = hedef;
        QCoreApplication::processEvents();
    }

    QDateTime baslangic_ = QDateTime(QDate(2025, 3, 1), QTime(9, 30));

private:
    class Zamanlayici final : public KasaSatisZamanlayici {
    public:
        explicit Zamanlayici(ElleSaat *saat) : saat_(saat) { saat_->kayitli_.insert(this); }
        ~Zamanlayici() override { saat_->kayitli_.erase(this); }
        void kur(std::chrono::milliseconds gecikme, std::function<void()> is) override {
            zaman_ = saat_->simdiMs_ + gecikme.count();
            is_ = std::move(is);
            kurulu_ = true;
        }
        void iptal() override {
            kurulu_ = false;
            is_ = {};
        }
        bool kurulu() const override { return kurulu_; }

        ElleSaat *saat_;
        qint64 zaman_ = 0;
        std::function<void()> is_;
        bool kurulu_ = false;
    };

    static constexpr qint64 kIlk = 1000000;
    qint64 simdiMs_ = kIlk;
    std::set<Zamanlayici *> kayitli_;
};

inline std::unique_ptr<KasaSatisZamanlayici> ElleSaat::zamanlayici() {
    return std::make_unique<Zamanlayici>(this);
}

} // namespace tarvix::test
