#pragma once

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

namespace tarvix {

// A module's retry rule for its reads: the wait before the next attempt (deneme counts failures
// from 0), or none when the failure is final.
using OkumaKurali = std::optional<std::chrono::milliseconds> (*)(int deneme, std::exception_ptr hata);
// How a retry waits; tests hand their own.
using OkumaBekleme = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

// Runs a read, retrying it by kural; the last failure is rethrown unchanged.
template <typename T>
QCoro::Task<T> okumaTekrarli(std::function<QCoro::Task<T>()> eylem, OkumaKurali kural, OkumaBekleme bekle) {
    for (int deneme = 0;; ++deneme) {
        std::exception_ptr hata;
        try {
            co_return co_await eylem();
        } catch (...) {
            hata = std::current_exception();
        }
        const std::optional<std::chrono::milliseconds> sure = kural(deneme, hata);
        if (!sure)
            std::rethrow_exception(hata);
        co_await bekle(*sure);
    }
}

} // namespace tarvix
