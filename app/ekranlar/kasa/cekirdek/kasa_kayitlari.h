#pragma once

// The records the till client reads from the server's replies. Their readers never fail:
// missing or ill-typed keys give the stated defaults.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {

// One till (cash register) of the company.
struct KasaTanim {
    qint64 id = 0;
    QString ad{};
    bool varsayilan = false;

    // None for an item whose id ("id" or "kasa_id") is below 1.
    static std::optional<KasaTanim> json(const Json &m);
    bool operator==(const KasaTanim &) const = default;
};

// The till rights the server grants the signed-in user. Each is a flag, or none when the server
// said nothing about it (the user's own record then decides).
struct KasaSunucuYetki {
    std::optional<bool> satis{};
    std::optional<bool> iade{};
    std::optional<bool> gunSonu{};
    std::optional<bool> rapor{};
    std::optional<bool> yonetim{};

    // None when "yetkiler" is no object.
    static std::optional<KasaSunucuYetki> json(const Json &yetkiler);
    bool operator==(const KasaSunucuYetki &) const = default;
};

// The till's start-up payload, GET "/kasa/baslangic".
struct KasaBaslangic {
    bool pinTanimli = true;
    std::optional<KasaSunucuYetki> yetkiler{};
    QList<KasaTanim> kasalar{};
    qint64 varsayilanKasaId = 0;
    // Two-digit prefixes of scale barcodes: the weight ones, then the amount ones.
    QStringList teraziOnekleri{};
    bool otomatikYazdir = true;

    static KasaBaslangic json(const Json &veri);
};

// One page of the till's product list. The products are kept as the server's objects, in the
// server's order; the product cache reads each one into its own record.
struct KasaUrunSayfasi {
    QList<Json> urunler{};
    QString surum{};
    QList<qint64> silinen{}; // ids deleted since the version asked about
    bool devam = false;      // more pages follow
    bool tam = false;        // a full listing, not the changes since a version
    std::optional<qint64> toplam{};

    // "data" as it came: a bare list is the product list itself.
    static KasaUrunSayfasi json(const Json &veri);
};

// What the server knows of an idempotent write, by its transaction id.
struct KasaIslemDurumu {
    bool tamamlandi = false;
    QString tur{}; // "satis", "iade" or "kapanis"
    qint64 satisId = 0;
    Json yanit = Json::object(); // the reply the first write would have given

    // Recorded, and of that kind when the server names one.
    bool tamamlandiMi(const QString &beklenenTur) const;
    static KasaIslemDurumu json(const Json &veri);
};

// The success of an idempotent write, before its kind's record reads it: the envelope's "data"
// object and message.
struct KasaHamYanit {
    Json veri = Json::object();
    QString mesaj{};
};

} // namespace tarvix
