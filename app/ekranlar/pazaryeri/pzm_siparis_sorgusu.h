#pragma once

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QDate>
#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// The order query of a channel's orders tab: read from the route, changed by copies, turned into
// the request's parameters; equal queries load once.
struct PzmSiparisSorgusu {
    QString durum{};                       // a status key; empty: all
    QString q{};                           // order number or customer
    QString tarih = QStringLiteral("30g"); // "bugun", "7g", "30g", "bu_ay", "ozel"; also "tumu"
    QString fatura{};                      // "bekliyor", "kesildi", "son_gun", "gecikmis"
    QString sirala = QStringLiteral("tarih_azalan");
    std::optional<QDate> ozelBas{}, ozelBit{}; // a custom range, both days included
    bool bekleyen = false;

    // A copy's changes; a field left out keeps its value (a range day can never be cleared).
    struct Degisim {
        std::optional<QString> durum{}, q{}, tarih{}, fatura{}, sirala{};
        std::optional<QDate> ozelBas{}, ozelBit{};
        std::optional<bool> bekleyen{};
    };

    // The date presets with their labels, in order.
    static const QList<std::pair<QString, QString>> &tarihSecenekleri();

    // From the route's parameters: unknown values are dropped, the deadline filters only for
    // trendyol (any channel when none is named), never a custom range.
    static PzmSiparisSorgusu rotadan(const RotaParametreleri &sorgu, const QString &kanal);
    PzmSiparisSorgusu kopya(const Degisim &d) const;
    // The local start and exclusive end of the range counted from bugun; either may be none.
    std::pair<std::optional<QDateTime>, std::optional<QDateTime>> aralik(const QDate &bugun) const;
    // The request's parameters for a page.
    QList<std::pair<QString, QString>> sorgu(int sayfa, const QDate &bugun) const;
    bool suzgecli() const;

    bool operator==(const PzmSiparisSorgusu &) const = default;
};

size_t qHash(const PzmSiparisSorgusu &s, size_t seed = 0) noexcept;

} // namespace tarvix
