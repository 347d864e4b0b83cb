#pragma once

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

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

    // The fields a copy replaces; without a page it is on page 1, so a filter change starts over.
    struct Degisim {
        std::optional<qint64> hesapId{};
        std::optional<QString> bas{}, bit{}, tur{}, yon{}, q{};
        std::optional<int> sayfa{}, limit{};
    };
    KbHareketSorgusu kopya(const Degisim &d) const;
    // An account, a day, a kind, a direction or a search text; page and size are no filter.
    bool filtreVar() const;
    // The request's query: "hesap_id" above 0, the texts that are not empty, "sayfa" and "limit".
    QList<std::pair<QString, QString>> sorgu() const;
    // The same without page and size: the export holds every matching movement.
    QList<std::pair<QString, QString>> disaAktarSorgusu() const;

    bool operator==(const KbHareketSorgusu &) const = default;
};

size_t qHash(const KbHareketSorgusu &s, size_t seed = 0) noexcept;

} // namespace tarvix
