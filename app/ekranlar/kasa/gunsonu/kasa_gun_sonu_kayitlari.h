#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>

namespace tarvix {

// What the server answered to a day-end close.
struct KasaKapanisSonucu {
    KasaKapanis kapanis{};
    Json z = Json::object(); // the Z receipt the server made; empty when it sent none
    QString finansUyarisi{}; // posting the close to the cash and bank books went wrong
    QString finansDurumu{};
    QString mesaj{};

    // The "data" object of the reply, and its message.
    static KasaKapanisSonucu json(const Json &veri, const QString &mesaj = {});
    bool operator==(const KasaKapanisSonucu &) const = default;
};

// The close body, keys in a fixed order; amounts rounded, the optional ones only when they
// carry something.
Json ksKapanisGovdesi(std::optional<double> acilisNakdi, const QString &islemId, qint64 kasaId,
                      const QString &not_, double kasadaBirakilan, double sayilanNakit);

} // namespace tarvix
