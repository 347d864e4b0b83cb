#pragma once

// A list of the staff module's records read leniently, keeping only those the server gave an id.

#include "app/ekranlar/personel/personel_okuyucular.h"

#include <nlohmann/json.hpp>

#include <QList>

namespace tarvix {

// The records T::json reads from the objects of v (prL) whose id is 1 or more; the rest, which
// nothing could open or change, are left out.
template <typename T> QList<T> prKimlikliler(const Json &v) {
    QList<T> sonuc;
    for (const Json &e : prL(v))
        if (T k = T::json(e); k.id > 0)
            sonuc << k;
    return sonuc;
}

} // namespace tarvix
