#pragma once

#include "app/ekranlar/kasa/kasa_urun.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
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

    // Only the quantity and the product change; key, unit and label data stay.
    KasaSepetSatiri copyWith(std::optional<double> miktar, std::optional<KasaUrun> urun = std::nullopt) const;

    // Estimates for display only: the server prices the sale.
    double tahminiBrut() const;  // price in the line's unit times quantity, unrounded
    double tahminiTutar() const; // tahminiBrut to 2 decimals
    bool etiketFarkli() const;   // the label amount differs from the estimate by a cent or more

    bool operator==(const KasaSepetSatiri &) const = default;
};

// The basket being sold: an immutable value, every change returns a new basket.
struct KasaSepet {
    QList<KasaSepetSatiri> satirlar;
    double indirim = 0; // an amount in lira, never a percentage
    QString not_;

    static KasaSepet json(const Json &deger);
    Json toJson() const;
    bool isEmpty() const { return satirlar.isEmpty(); }
    bool isNotEmpty() const { return !satirlar.isEmpty(); }
    int kalem() const { return int(satirlar.size()); }

    double tahminiAraToplam() const;
    double tahminiToplam() const; // never below 0

    // An empty birim takes the product's sale unit; etiketTutar is kept only with a scale barcode.
    // Ordinary products merge into their first matching line; weighed goods and scale labels never.
    KasaSepet ekle(const KasaUrun &urun, double miktar, const QString &birim = {},
                   const QString &teraziBarkod = {}, std::optional<double> etiketTutar = std::nullopt) const;
    KasaSepet sil(const QString &anahtar) const;
    KasaSepet miktarAyarla(const QString &anahtar, double miktar) const;
    KasaSepet notAyarla(const QString &metin) const;
    KasaSepet indirimAyarla(double tutar) const;
    // Lines whose product changed get the new snapshot; when none did, the result shares this
    // basket's lines, so ayniNesne tells the caller nothing changed.
    KasaSepet urunleriTazele(const std::function<std::optional<KasaUrun>(qint64)> &bul) const;

    // True when b is this basket handed back unchanged (the lines are the same shared list).
    bool ayniNesne(const KasaSepet &b) const {
        return satirlar.isSharedWith(b.satirlar) && indirim == b.indirim && not_ == b.not_;
    }

    bool operator==(const KasaSepet &) const = default;
};

// True for a unit counted in whole pieces ("Adet", " ADET ").
bool ksAdetBirimi(const QString &birim);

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
