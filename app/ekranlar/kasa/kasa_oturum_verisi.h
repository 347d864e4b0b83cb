#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_bekleyen_islem.h"
#include "app/ekranlar/kasa/kasa_sepet.h"

#include <QList>

#include <optional>

namespace tarvix {

// What the till keeps per company and user between runs: the basket in progress, the held
// baskets, the sale whose outcome is unclear, a released one, and whether the PIN lock is on.
struct KasaOturumVerisi {
    KasaSepet taslak;
    QList<KasaBekleyenSepet> bekletilenler;
    std::optional<KasaBekleyenIslem> belirsizSatis;
    std::optional<KasaBekleyenIslem> birakilanSatis;
    bool kilitli = false;

    static KasaOturumVerisi json(const Json &deger);
    Json toJson() const;

    bool operator==(const KasaOturumVerisi &) const = default;
};

} // namespace tarvix
