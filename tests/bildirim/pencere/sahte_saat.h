#pragma once

#include "app/bildirim/pencere/panel_saati.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace tarvix::test {

// A panel clock that moves only when the test says so, running the timers that fall due on the
// way in the order of their times.
class SahteSaat final : public PanelSaati {
public:
    explicit SahteSaat(QDateTime baslangic = QDateTime(QDate(2025, 3, 5), QTime(10, 0)))
        : su_(std::move(baslangic)), baslangic_(su_) {}

    QDateTime simdi() const override { return su_; }
    void sonra(int ms, QObject *baglam, std::function<void()> is) override {
        bekleyenler_.push_back({su_.addMSecs(ms), sira_++, baglam, std::move(is)});
    }

    // Milliseconds since the clock was made.
    qint64 gecen() const { return baslangic_.msecsTo(su_); }

    void ilerle(qint64 ms) {
        const QDateTime hedef = su_.addMSecs(ms);
        while (true) {
            auto sonraki = bekleyenler_.end();
            for (auto it = bekleyenler_.begin(); it != bekleyenler_.end(); ++it) {
                if (it->zaman <= hedef && (sonraki == bekleyenler_.end() || it->zaman < sonraki->zaman ||
                                           (it->zaman == sonraki->zaman && it->sira < sonraki->sira)))
                    sonraki = it;
            }
            if (sonraki == bekleyenler_.end())
                break;
            Bekleyen b = std::move(*sonraki);
            bekleyenler_.erase(sonraki);
            su_ = b.zaman;
            if (b.baglam)
                b.is();
        }
        su_ = hedef;
    }

private:
    struct Bekleyen {
        QDateTime zaman;
        quint64 sira;
        QPointer<QObject> baglam;
        std::function<void()> is;
    };

    QDateTime su_;
    QDateTime baslangic_;
    quint64 sira_ = 0;
    std::vector<Bekleyen> bekleyenler_;
};

} // namespace tarvix::test
