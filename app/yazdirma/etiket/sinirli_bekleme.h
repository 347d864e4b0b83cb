#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>

namespace tarvix {

// Wakes the one coroutine that waits on it.
class EtiketUyandirici final : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void uyan();
};

namespace etiket_bekleme {

template <class T> struct Durum {
    std::optional<T> sonuc;
    std::exception_ptr hata;
    bool bitti = false;
    QPointer<EtiketUyandirici> uyandirici;
};

// Holds the shared state, so a task that ends after its waiter gave up still writes somewhere.
template <class T> QCoro::Task<> izle(QCoro::Task<T> gorev, std::shared_ptr<Durum<T>> durum) {
    try {
        T deger = co_await gorev;
        durum->sonuc.emplace(std::move(deger));
    } catch (...) {
        durum->hata = std::current_exception();
    }
    durum->bitti = true;
    if (durum->uyandirici)
        Q_EMIT durum->uyandirici->uyan();
}

} // namespace etiket_bekleme

// The task's result, or none when `sinir` ran out first (the task is then left to end on its
// own and must not rely on anything of the caller). The task's exception is thrown here.
template <class T>
QCoro::Task<std::optional<T>> sinirliBekle(QCoro::Task<T> gorev, std::chrono::milliseconds sinir) {
    auto durum = std::make_shared<etiket_bekleme::Durum<T>>();
    EtiketUyandirici uyandirici;
    durum->uyandirici = &uyandirici;
    etiket_bekleme::izle<T>(std::move(gorev), durum);
    if (!durum->bitti) {
        QTimer zamanlayici;
        zamanlayici.setSingleShot(true);
        zamanlayici.setTimerType(Qt::PreciseTimer);
        QObject::connect(&zamanlayici, &QTimer::timeout, &uyandirici, &EtiketUyandirici::uyan);
        zamanlayici.start(sinir);
        co_await qCoro(&uyandirici, &EtiketUyandirici::uyan);
    }
    if (durum->hata)
        std::rethrow_exception(durum->hata);
    std::optional<T> sonuc;
    if (durum->bitti)
        sonuc = std::move(durum->sonuc);
    co_return sonuc;
}

} // namespace tarvix
