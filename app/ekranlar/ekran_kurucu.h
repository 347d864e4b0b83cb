#pragma once

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <functional>

class QWidget;

namespace tarvix {

class Kapsayici;

// A screen a route names, ready to be built: its arguments are already read from the route, so
// building it reads nothing more. An empty one means "not my path".
struct EkranKurucu {
    std::function<QWidget *(Kapsayici &kapsayici, QWidget *ust)> kur;
    // A stand-in rather than the desktop screen itself: the placeholder of a path the desktop
    // does not have, or of a module whose screen is not written yet.
    bool yerTutucu = false;

    explicit operator bool() const { return bool(kur); }
};

// Asked with a route; answers with the screen it names, or an empty EkranKurucu for paths it
// does not serve. Module route factories have this shape.
using RotaFabrikasi = std::function<EkranKurucu(const RotaParcalari &rota)>;

// A screen of type T built with these arguments: T(arguments..., ust).
template <class T, class... Argumanlar> EkranKurucu kurucu(Argumanlar... argumanlar) {
    return {[=](Kapsayici &, QWidget *ust) -> QWidget * {
        return new T(argumanlar..., ust);
    }};
}

} // namespace tarvix
