#pragma once

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>
#include <utility>

namespace tarvix {

// A request awaited with its failure held instead of thrown: the value, or none and the failure,
// for a caller that looks at the outcome once it knows it still stands.
template <class T> struct IstekYaniti {
    std::optional<T> deger;
    std::exception_ptr hata;
};

template <class T> QCoro::Task<IstekYaniti<T>> yanitiBekle(QCoro::Task<T> istek) {
    IstekYaniti<T> yanit;
    try {
        yanit.deger = co_await std::move(istek);
    } catch (...) {
        yanit.hata = std::current_exception();
    }
    co_return yanit;
}

// A request that answers with nothing but its success: only the failure, or none.
template <> struct IstekYaniti<void> { std::exception_ptr hata; };

inline QCoro::Task<IstekYaniti<void>> yanitiBekle(QCoro::Task<> istek) {
    IstekYaniti<void> yanit;
    try {
        co_await std::move(istek);
    } catch (...) {
        yanit.hata = std::current_exception();
    }
    co_return yanit;
}

} // namespace tarvix
