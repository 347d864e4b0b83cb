#pragma once

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHashFunctions>
#include <QString>

namespace tarvix {

// The filter of the cash and bank movements, read from the route "/kasa-banka".
struct KbHareketSorgusu {
    qint64 hesapId = 0; // 0: all accounts
    QString bas;        // first day, year-month-day
    QString bit;        // last day
    QString tur;
    QString yon; // "giris", "cikis" or empty
    QString q;   // trimmed
    int sayfa = 1;
    int limit = 50;

    // The account from "hesap", or from "hesap_id" when "hesap" is absent. The route carries
    // no page or page size. Never fails.
    static KbHareketSorgusu rotadan(const RotaParametreleri &sorgu);

    bool operator==(const KbHareketSorgusu &) const = default;
};

size_t qHash(const KbHareketSorgusu &s, size_t seed = 0) noexcept;

} // namespace tarvix
