#pragma once

#include "app/ekranlar/kasa/kasa_urun.h"
#include "app/tarvix_shared/core/json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

// One line of a basket as the session file keeps it.
struct KasaSepetSatiri {
    QString anahtar; // "s" + product id unless the line has its own key
    KasaUrun urun;
    double miktar = 0;
    QString birim;
    QString teraziBarkod;              // the scale label the line came from
    std::optional<double> etiketTutar; // the amount printed on that label

    // None for a line without a product id or quantity above 0.
    static std::optional<KasaSepetSatiri> json(const Json &deger);
    Json toJson() const;
    // The line as a sale request carries it (kasa_satis_istegi.cpp).
    Json istek() const;

    bool operator==(const KasaSepetSatiri &) const = default;
};

struct KasaSepet {
    QList<KasaSepetSatiri> satirlar;
    double indirim = 0;
    QString not_;

    static KasaSepet json(const Json &deger);
    Json toJson() const;
    bool isEmpty() const { return satirlar.isEmpty(); }

    bool operator==(const KasaSepet &) const = default;
};

// A basket the cashier put aside under a name.
struct KasaBekleyenSepet {
    QString id;
    QString ad;
    QDateTime zaman;
    KasaSepet sepet;

    // None when its basket is empty; a missing id becomes a new transaction id.
    static std::optional<KasaBekleyenSepet> json(const Json &deger);
    Json toJson() const;

    bool operator==(const KasaBekleyenSepet &) const = default;
};

} // namespace tarvix
