#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

namespace tarvix {

// The till's totals over a date range, as the server computed them.
struct KasaIstatistikOzet {
    qint64 satisAdedi = 0;
    qint64 iadeAdedi = 0;
    double brutToplam = 0;
    double iadeToplam = 0;
    double netToplam = 0; // VAT included
    double kdvToplam = 0;
    double netCiro = 0; // VAT excluded
    double indirimToplam = 0;
    double tahminiKar = 0; // may be below zero
    double ortalamaSepet = 0;

    // Missing or unreadable values read as 0.
    static KasaIstatistikOzet json(const Json &m);
    bool operator==(const KasaIstatistikOzet &) const = default;
};

// One user's figures.
struct KasaIstatistikKullanici {
    QString ad{};
    qint64 satisAdedi = 0;
    qint64 iadeAdedi = 0;
    double netToplam = 0;
    double netCiro = 0;
    double tahminiKar = 0;

    static KasaIstatistikKullanici json(const Json &m);
    bool operator==(const KasaIstatistikKullanici &) const = default;
};

// One of the best-selling products.
struct KasaIstatistikUrun {
    QString ad{};
    QString barkod{};
    double miktar = 0;
    double ciro = 0;
    double netCiro = 0;
    double tahminiKar = 0;

    static KasaIstatistikUrun json(const Json &m);
    bool operator==(const KasaIstatistikUrun &) const = default;
};

// The "data" of GET "/kasa/istatistik": the totals, the users and the products in the server's
// order. Items that are not objects are skipped.
struct KasaIstatistik {
    KasaIstatistikOzet ozet{};
    QList<KasaIstatistikKullanici> kullanicilar{};
    QList<KasaIstatistikUrun> urunler{};

    static KasaIstatistik json(const Json &m);
    bool operator==(const KasaIstatistik &) const = default;
};

} // namespace tarvix
