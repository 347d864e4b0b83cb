#pragma once

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace tarvix {

// What a route to the content calendar may carry to open the bulk AI planner pre-filled.
struct DjTopluOnDoldurma {
    QString tarih;    // at most 10 characters
    qint64 hesap = 0; // account id
    qint64 urun = 0;  // product id
    QString urunAd;   // "urun_ad", at most 200 characters
    QString tur;      // lower case, at most 20 characters
    QString saat;     // at most 5 characters

    // None unless "aiwz", trimmed, is "1". Texts are trimmed before they are cut. Never fails.
    static std::optional<DjTopluOnDoldurma> sorgudan(const RotaParametreleri &sorgu);

    bool operator==(const DjTopluOnDoldurma &) const = default;
};

size_t qHash(const DjTopluOnDoldurma &d, size_t seed = 0) noexcept;

} // namespace tarvix
