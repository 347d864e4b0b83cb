#pragma once

#include <QObject>
#include <QPointer>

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

// A request that gives nothing back: only its failure, if any.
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

// The same for a caller that goes on only while bekci stands (a window, a screen): none when bekci
// has gone while the request ran.
template <class T>
QCoro::Task<std::optional<IstekYaniti<T>>> yanitiBekle(QPointer<QObject> bekci, QCoro::Task<T> istek) {
    QCoro::Task<IstekYaniti<T>> gorev = yanitiBekle(std::move(istek));
    IstekYaniti<T> yanit = co_await std::move(gorev);
    if (!bekci)
        co_return std::nullopt;
    co_return yanit;
}

} // namespace tarvix
