#pragma once

// A control's action that calls a member of the widget it belongs to, made only while that widget
// stands: the widget may go (a list built again, a window closed) while a control still holds the
// action.

#include <QPointer>

#include <concepts>
#include <functional>

namespace tarvix {

// Calls uye on sahip with the arguments it is given, while sahip stands. What the member gives
// back is let go: a flow's task runs on by itself, and the control needs nothing from it.
template <class T, class Uye> struct KfBagliEylem {
    QPointer<T> sahip;
    Uye uye;

    template <class... A>
    requires std::invocable<const Uye &, T *, const A &...>
    void operator()(const A &...degerler) const {
        if (T *nesne = sahip.data())
            std::invoke(uye, nesne, degerler...);
    }
};

template <class T, class Uye> KfBagliEylem<T, Uye> kfBagli(QPointer<T> sahip, Uye uye) {
    return {std::move(sahip), uye};
}

} // namespace tarvix
