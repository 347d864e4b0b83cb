#include "app/tarvix_shared/features/auth/sure_siniri.h"

#include <QFuture>
#include <QPromise>
#include <QTimer>

#include <qcoro/qcorofuture.h>

namespace tarvix {

namespace ayrinti {

namespace {

// Ended by whichever comes first, the task or the timer; the other one then finds it ended.
struct Yaris {
    QPromise<bool> soz;
    bool bitti = false;

    void bitir(bool zamaninda) {
        if (bitti)
            return;
        bitti = true;
        soz.addResult(zamaninda);
        soz.finish();
    }
};

QCoro::Task<> kos(QCoro::Task<> gorev, std::shared_ptr<Yaris> yaris) {
    co_await gorev;
    yaris->bitir(true);
}

} // namespace

QCoro::Task<bool> sinirliBekle(QCoro::Task<> gorev, std::chrono::milliseconds sinir) {
    auto yaris = std::make_shared<Yaris>();
    yaris->soz.start();
    QFuture<bool> gelecek = yaris->soz.future();
    // Not awaited: it keeps running after a time-out and ends the race if it wins.
    kos(std::move(gorev), yaris);
    if (!yaris->bitti)
        QTimer::singleShot(sinir, [yaris] { yaris->bitir(false); });
    co_return co_await gelecek;
}

QCoro::Task<> hatayiTut(QCoro::Task<> gorev, std::shared_ptr<std::exception_ptr> hata) {
    try {
        co_await gorev;
    } catch (...) {
        *hata = std::current_exception();
    }
}

} // namespace ayrinti

QCoro::Task<bool> sureSiniri(QCoro::Task<> gorev, std::chrono::milliseconds sinir) {
    auto hata = std::make_shared<std::exception_ptr>();
    const bool zamaninda = co_await ayrinti::sinirliBekle(ayrinti::hatayiTut(std::move(gorev), hata), sinir);
    if (zamaninda && *hata)
        std::rethrow_exception(*hata);
    co_return zamaninda;
}

} // namespace tarvix
