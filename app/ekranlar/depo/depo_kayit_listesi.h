#pragma once

#include "app/ekranlar/depo/depo_okuyucular.h"

#include <nlohmann/json.hpp>

#include <QList>

namespace tarvix::depo_oku {

// A list's records: each object element read by T::fromJson, in order (the others dropped, as l
// drops them).
template <class T> QList<T> kayitlar(const Json &v) {
    QList<T> liste;
    for (const Json &o : l(v))
        liste.append(T::fromJson(o));
    return liste;
}

} // namespace tarvix::depo_oku
