#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

// A cash, bank or card account a payout may go from.
struct OdemeHesabi {
    qint64 id = 0;
    QString ad;
    // "kasa", "banka", "pos" or another word, lower-cased.
    QString tip;
    std::optional<double> bakiye;

    static OdemeHesabi json(const Json &m);
    // The name and the kind's label: "Merkez Kasa · Kasa"; the name alone without a kind.
    QString etiket() const;
};

// The accounts of a list, those with an id above 0.
QList<OdemeHesabi> odemeHesaplariOku(const Json &liste);

} // namespace tarvix
