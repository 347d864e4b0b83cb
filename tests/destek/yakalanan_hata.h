#pragma once

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>

namespace tarvix::test {

// The exception a task ended with, if any. (A task cannot give an exception_ptr itself: QCoro
// keeps its own exception in the same variant.)
struct YakalananHata {
    std::exception_ptr ptr;
    explicit operator bool() const { return bool(ptr); }
};

template <class T> QCoro::Task<YakalananHata> hatasi(QCoro::Task<T> gorev) {
    try {
        co_await gorev;
    } catch (...) {
        co_return YakalananHata{std::current_exception()};
    }
    co_return YakalananHata{};
}

// That exception as E, or none when it is of another type (or there is none).
template <class E> std::optional<E> istisna(const YakalananHata &hata) {
    if (!hata)
        return std::nullopt;
    try {
        std::rethrow_exception(hata.ptr);
    } catch (const E &e) {
        return e;
    } catch (...) {
    }
    return std::nullopt;
}

} // namespace tarvix::test
