#pragma once

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>

namespace tarvix {

namespace ayrinti {

// Completes when the task ends or after sinir, whichever comes first; true when the task ended.
// The task runs on to its end either way. It must not throw.
QCoro::Task<bool> sinirliBekle(QCoro::Task<> gorev, std::chrono::milliseconds sinir);

template <class T> struct SinirliSonuc {
    std::optional<T> deger;
    std::exception_ptr hata;
};

template <class T> QCoro::Task<> sonucuTut(QCoro::Task<T> gorev, std::shared_ptr<SinirliSonuc<T>> sonuc) {
    try {
        sonuc->deger.emplace(co_await gorev);
    } catch (...) {
        sonuc->hata = std::current_exception();
    }
}

QCoro::Task<> hatayiTut(QCoro::Task<> gorev, std::shared_ptr<std::exception_ptr> hata);

} // namespace ayrinti

// Waits for a task at most sinir: its result, or none when the time ran out. An exception of the
// task within the time is thrown here. A task that runs over is not stopped (nothing here can
// stop it): it runs on in the background and whatever it gives then is dropped, so it must guard
// what it touches after each suspension.
template <class T>
QCoro::Task<std::optional<T>> sureSiniri(QCoro::Task<T> gorev, std::chrono::milliseconds sinir) {
    auto sonuc = std::make_shared<ayrinti::SinirliSonuc<T>>();
    const bool zamaninda =
        co_await ayrinti::sinirliBekle(ayrinti::sonucuTut<T>(std::move(gorev), sonuc), sinir);
    if (!zamaninda)
        co_return std::nullopt;
    if (sonuc->hata)
        std::rethrow_exception(sonuc->hata);
    co_return std::move(sonuc->deger);
}

// The same for a task without a result: true when it ended in time.
QCoro::Task<bool> sureSiniri(QCoro::Task<> gorev, std::chrono::milliseconds sinir);

} // namespace tarvix
