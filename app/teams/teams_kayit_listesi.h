#pragma once

// The records of a list field read each by T::fromJson, for the model readers (heavy headers:
// only their sources include it).

#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/teams/teams_models.h"

#include <nlohmann/json.hpp>

#include <QList>

namespace tarvix::teams {

// The field through list(): a value that is no list fails as there.
template <class T> QList<T> kayitListesi(const Json &m, const char *anahtar) {
    QList<T> sonuc;
    for (const Json &oge : list(azAlan(m, anahtar), anahtar))
        sonuc.append(T::fromJson(oge));
    return sonuc;
}

} // namespace tarvix::teams
