#pragma once

#include <qcoro/qcorotask.h>

#include <QPointer>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <type_traits>
#include <variant>

class QEventLoop;

namespace tarvix::test {

namespace ayrinti {

template <class T> struct BeklemeDurumu {
    using Deger = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Deger> sonuc;
    std::exception_ptr hata;
    QPointer<QEventLoop> dongu;
};

void donguyuDurdur(QEventLoop *dongu);

// Runs the event loop until bittiMi() holds or ms have passed; true when it holds.
bool donguCalistir(const std::function<bool()> &bittiMi, QPointer<QEventLoop> &dongu, int ms);

void zamanAsimiBildir(int ms, const std::source_location &yer);

// The state is shared: a task that ends after its waiter gave up still has somewhere to write.
template <class T> QCoro::Task<> izle(QCoro::Task<T> gorev, std::shared_ptr<BeklemeDurumu<T>> durum) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await gorev;
            durum->sonuc.emplace();
        } else {
            durum->sonuc.emplace(co_await gorev);
        }
    } catch (...) {
        durum->hata = std::current_exception();
        durum->sonuc.reset();
    }
    donguyuDurdur(durum->dongu.data());
}

template <class T> std::shared_ptr<BeklemeDurumu<T>> calistir(QCoro::Task<T> gorev, int ms) {
    auto durum = std::make_shared<BeklemeDurumu<T>>();
    izle<T>(std::move(gorev), durum);
    donguCalistir([durum] { return durum->sonuc.has_value() || durum->hata; }, durum->dongu, ms);
    if (durum->hata)
        std::rethrow_exception(durum->hata);
    return durum;
}

} // namespace ayrinti

// Runs the event loop until kosul holds, waking for every event (QTest::qWaitFor sleeps 10 ms
// between its looks, which a run of thousands of cycles feels); false after ms.
bool kosulBekle(const std::function<bool()> &kosul, int ms);

// Runs the event loop until the task ends, for at most ms, and gives its result (QCoro::waitFor
// has no time limit, and a test must not hang). An exception of the task is thrown here.
// nullopt/false on time-out; the task is then left running.
template <class T> std::optional<T> sinirliBekle(QCoro::Task<T> gorev, int ms) {
    auto durum = ayrinti::calistir<T>(std::move(gorev), ms);
    return std::move(durum->sonuc);
}
inline bool sinirliBekle(QCoro::Task<> gorev, int ms) {
    return ayrinti::calistir<void>(std::move(gorev), ms)->sonuc.has_value();
}

// As sinirliBekle, but a time-out fails the current test (at the caller's line) and gives T{}.
template <class T>
T bekle(QCoro::Task<T> gorev, int ms = 10000, std::source_location yer = std::source_location::current()) {
    static_assert(std::is_default_constructible_v<T>, "bekle() needs T{} for a time-out; use sinirliBekle()");
    if (std::optional<T> sonuc = sinirliBekle<T>(std::move(gorev), ms))
        return std::move(*sonuc);
    ayrinti::zamanAsimiBildir(ms, yer);
    return T{};
}
// The void form: false (and a failed test) on time-out.
inline bool bekle(QCoro::Task<> gorev, int ms = 10000,
                  std::source_location yer = std::source_location::current()) {
    if (sinirliBekle(std::move(gorev), ms))
        return true;
    ayrinti::zamanAsimiBildir(ms, yer);
    return false;
}

} // namespace tarvix::test
