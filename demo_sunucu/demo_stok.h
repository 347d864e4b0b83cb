#pragma once

// The warehouse as the stand-in's other modules write to it: posting an incoming invoice to stock
// (moduller/fatura) finds cards, opens new ones and writes movements through this. The warehouse
// module puts its own in place (DemoSunucu::stokKoy), so what is posted shows in its cards and
// movements; without it a module keeps a small one of its own.

#include "demo_sunucu/demo_json.h"

#include <QList>
#include <QString>

#include <optional>

namespace tarvix::demo {

class DemoStok {
public:
    virtual ~DemoStok() = default;

    // The active warehouses as {"id", "ad"}, in order.
    virtual Json depolar() const = 0;
    // A card as {"id", "ad", "kod", "barkod", "birim", "mevcut", "birim_maliyet"}; none when unknown.
    virtual std::optional<Json> kart(qint64 id) const = 0;
    // Cards whose name, code or barcode hold every word of the text, at most enFazla.
    virtual QList<Json> kartAra(const QString &metin, int enFazla) const = 0;
    // Every card, for matching lines by their names.
    virtual QList<Json> kartlar() const = 0;
    // Every card's quantity on hand and unit cost, in the cards' order, without their other
    // fields: what a sum over all the cards needs (the home page's stock value, the cards run out).
    struct Miktar {
        qint64 id = 0;
        double mevcut = 0, birimMaliyet = 0;
    };
    virtual QList<Miktar> miktarlar() const {
        QList<Miktar> l;
        for (const Json &k : kartlar())
            l.append({k.value("id", qint64(0)), k.value("mevcut", 0.0), k.value("birim_maliyet", 0.0)});
        return l;
    }
    // A new card of that name and unit; its id.
    virtual qint64 kartAc(const QString &ad, const QString &birim, const QString &stokTipi) = 0;

    struct Hareket {
        qint64 kartId = 0;
        qint64 depoId = 0;
        double miktar = 0;
        bool giris = true; // else a reversing exit
        qint64 faturaId = 0;
        QString faturaNo{};
        QString aciklama{};
        // The movement's type ("uretim_giris" …); empty: "giris" or "cikis" by giris.
        QString tip{};
        // Where the movement comes from, as the warehouse's lists show it; empty: an invoice.
        QString kaynak{};
        QString kaynakEtiketi{};
        QString kaynakReferans{};
    };
    // Writes the movement and changes the balance; the movement's id.
    virtual qint64 hareketYaz(const Hareket &h) = 0;
    virtual double maliyet(qint64 kartId) const = 0;
    virtual void maliyetKoy(qint64 kartId, double maliyet) = 0;

    // A card's measures {"en_cm", "boy_cm", "yukseklik_cm", "agirlik_kg", "desi", "desi_manuel"}
    // (null where none is set); none when the card is unknown or the warehouse keeps none.
    virtual std::optional<Json> olculer(qint64 kartId) const {
        (void)kartId;
        return std::nullopt;
    }
    // Writes the measures the map holds (keys as above); false when the card is unknown.
    virtual bool olculeriYaz(qint64 kartId, const Json &olculer) {
        (void)kartId;
        (void)olculer;
        return false;
    }
};

} // namespace tarvix::demo
