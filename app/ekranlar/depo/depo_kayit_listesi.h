#pragma once

#include "app/ekranlar/depo/depo_okuyucular.h"

#include <nlohmann/json.hpp>

#include <QList>

namespace tarvix::depo_oku {

// A list's records: each object element read by oku, in order (the others dropped, as l drops
// them).
template <class T> QList<T> kayitlar(const Json &v, T (*oku)(const Json &)) {
    QList<T> liste;
    for (const Json &o : l(v))
        liste.append(oku(o));
    return liste;
}

// The same, each read by T::fromJson.
template <class T> QList<T> kayitlar(const Json &v) {
    return kayitlar<T>(v, &T::fromJson);
}

} // namespace tarvix::depo_oku
