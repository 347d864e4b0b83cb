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
#include <type_traits>
#include <variant>

namespace tarvix {

// Wakes a waiting coroutine; one per wait.
class SureHabercisi final : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void bitti();
};

namespace sureli_ayrinti {

template <class T> using Deger = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T> struct Durum {
    std::optional<Deger<T>> sonuc;
    std::exception_ptr hata;
    bool tamam = false;
    QPointer<SureHabercisi> haberci;
};

// Shares the state with the waiter, so a task that ends after the waiter gave up still has
// somewhere to write.
template <class T> QCoro::Task<> izle(QCoro::Task<T> gorev, std::shared_ptr<Durum<T>> durum) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await gorev;
            durum->sonuc.emplace();
        } else {
            T deger = co_await gorev;
            durum->sonuc.emplace(std::move(deger));
        }
    } catch (...) {
        durum->hata = std::current_exception();
    }
    durum->tamam = true;
    if (durum->haberci)
        Q_EMIT durum->haberci->bitti();
}

} // namespace sureli_ayrinti

// Waits for the task at most `sinir`: its result, or none when the limit ran out first. An
// exception of the task is thrown here. A task that overran is left to finish on its own, so it
// must not rely on anything that its caller owns.
template <class T>
QCoro::Task<std::optional<sureli_ayrinti::Deger<T>>> sureli(QCoro::Task<T> gorev,
                                                            std::chrono::milliseconds sinir) {
    auto durum = std::make_shared<sureli_ayrinti::Durum<T>>();
    SureHabercisi haberci;
    durum->haberci = &haberci;
    sureli_ayrinti::izle<T>(std::move(gorev), durum);
    if (!durum->tamam) {
        QTimer zamanlayici;
        zamanlayici.setSingleShot(true);
        QObject::connect(&zamanlayici, &QTimer::timeout, &haberci, &SureHabercisi::bitti);
        zamanlayici.start(sinir);
        co_await qCoro(&haberci, &SureHabercisi::bitti);
    }
    if (durum->hata)
        std::rethrow_exception(durum->hata);
    std::optional<sureli_ayrinti::Deger<T>> sonuc;
    if (durum->tamam)
        sonuc = std::move(durum->sonuc);
    co_return sonuc;
}

} // namespace tarvix
