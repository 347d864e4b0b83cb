#pragma once

// A control's action that calls a member of the widget it belongs to, made only while that widget
// stands: the widget may go (a list built again, a window closed) while a control still holds the
// action.

#include <QPointer>

#include <concepts>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace tarvix {

// Calls uye on sahip with the values bound at its making and then the arguments it is given,
// while sahip stands. What the member gives back is let go: a flow's task runs on by itself, and
// the control needs nothing from it.
template <class T, class Uye, class... Baglanan> struct KfBagliEylem {
    QPointer<T> sahip;
    Uye uye;
    std::tuple<Baglanan...> baglananlar;

    template <class... A>
    requires std::invocable<const Uye &, T *, const Baglanan &..., const A &...>
    void operator()(const A &...degerler) const {
        T *nesne = sahip.data();
        if (!nesne)
            return;
        std::apply([&](const Baglanan &...b) { std::invoke(uye, nesne, b..., degerler...); }, baglananlar);
    }
};

template <class T, class Uye, class... Baglanan>
KfBagliEylem<T, Uye, std::decay_t<Baglanan>...> kfBagli(QPointer<T> sahip, Uye uye,
                                                        Baglanan &&...baglananlar) {
    return {std::move(sahip), uye, {std::forward<Baglanan>(baglananlar)...}};
}

} // namespace tarvix
