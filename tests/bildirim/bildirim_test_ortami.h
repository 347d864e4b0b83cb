#pragma once

// What the tests of the alert services share: the runner's end of the notification channel, and
// a one-shot timer run by hand.

#include "app/bildirim/bildirim_merkezi.h"
#include "app/bildirim/tek_atis_zamanlayici.h"
#include "motor/haberci.h"
#include "motor/yontem_kanali.h"

#include <QList>

#include <chrono>
#include <functional>
#include <memory>

namespace tarvix::test {

// The runner's end of "zelpa/bildirim": takes every card (unless told otherwise).
struct PencereUcu {
    std::unique_ptr<Haberci> yerli;
    std::unique_ptr<Haberci> uygulama;
    std::unique_ptr<YontemKanali> kanal;
    int durumSayisi = 0;
    bool alir = true;

    PencereUcu() {
        auto [y, u] = Haberci::cift();
        yerli = std::move(y);
        uygulama = std::move(u);
        kanal = std::make_unique<YontemKanali>(yerli.get(), QString::fromLatin1(BildirimMerkezi::kKanal));
        kanal->isleyiciAta([this](const QString &yontem, const Json &, const YontemYaniti &yanit) {
            if (yontem != QLatin1String("durum")) {
                yanit.uygulanmadi();
                return;
            }
            ++durumSayisi;
            yanit.basari(alir);
        });
    }
};

// A service's timer, run by hand: what it planned, and the job that waits.
struct ElZamani {
    QList<std::chrono::milliseconds> planlar;
    std::function<void()> bekleyen;

    // Runs the waiting job, if any; whether there was one.
    bool calistir() {
        auto is = std::move(bekleyen);
        bekleyen = nullptr;
        if (!is)
            return false;
        is();
        return true;
    }
};

class ElZamanlayicisi final : public TekAtisZamanlayici {
public:
    explicit ElZamanlayicisi(ElZamani &z) : z_(z) {}
    void kur(std::chrono::milliseconds gecikme, std::function<void()> is) override {
        z_.planlar << gecikme;
        z_.bekleyen = std::move(is);
    }
    void iptal() override { z_.bekleyen = nullptr; }

private:
    ElZamani &z_;
};

} // namespace tarvix::test
