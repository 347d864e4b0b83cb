#pragma once

#include "app/ekranlar/kasa/iade/kasa_iade_istegi.h"

#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

// What a return needs of one line of the sale receipt.
struct KasaIadeFisSatiri {
    qint64 urunId = 0;
    qint64 satirId = 0;
    bool elle = false;
    QString ad{};
    QString birim{};
    QString tabanBirim{}; // the product's stock unit; may be empty
    double miktar = 0;
    double iadeEdilebilir = 0; // in the product's base unit, never below 0
    double birimFiyat = 0;
    double tutar = 0;
    std::optional<double> iadeEdilebilirTutar{}; // manual lines only
};

// The return lines of a receipt: one per product (its lines summed in the product's base unit,
// kg and gr converted, at most the largest refundable quantity of its lines) and one per manual
// line, in receipt order; lines with nothing left to return give none. Every quantity starts at 0.
QList<KasaIadeSatiri> ksIadeSatirlari(const QList<KasaIadeFisSatiri> &fisSatirlari);

} // namespace tarvix
