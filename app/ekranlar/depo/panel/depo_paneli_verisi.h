#pragma once

#include "app/ekranlar/depo/depo_hareketi.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

namespace tarvix {

// The dashboard's counters.
struct DepoKpi {
    qint64 toplamKart = 0;
    qint64 kritik = 0;      // cards at or below their minimum stock
    qint64 stoktaYok = 0;   // cards out of stock
    double toplamDeger = 0; // stock value in lira
    qint64 bugunHareket = 0;
    qint64 acikTransfer = 0;
    qint64 aktifZimmet = 0;

    static DepoKpi fromJson(const Json &json);
};

// One warehouse as the dashboard, the warehouse form and the detail know it.
struct DepoSatiri {
    qint64 id = 0;
    QString ad, kod, sehir, ilce, adres, sorumluKisi, telefon;
    bool aktif = false;                 // only the JSON value true
    std::optional<qint64> kapasiteAdet; // none when missing or null; "abc" reads as 0
    qint64 kartSayisi = 0;
    qint64 negatifSayisi = 0;
    double toplamMiktar = 0;
    double stokDegeri = 0;
    std::optional<double> doluluk; // percent; none when missing or null
    QString dolulukSinif;          // the server's tone of the fill bar

    static DepoSatiri fromJson(const Json &json);
};

// The totals over every warehouse.
struct DepoToplam {
    qint64 kartSayisi = 0;
    double toplamMiktar = 0;
    double stokDegeri = 0;
    std::optional<double> doluluk;
    QString dolulukSinif;

    static DepoToplam fromJson(const Json &json);
};

// One slice of the stock value's breakdown.
struct DagilimDilimi {
    QString ad;
    double deger = 0;
    double pay = 0; // percent of the total

    static DagilimDilimi fromJson(const Json &json);
    bool operator==(const DagilimDilimi &) const = default;
};

// A product at or below its minimum stock.
struct KritikUrun {
    qint64 id = 0;
    QString ad, kod, birim, depoAd;
    double mevcutMiktar = 0;
    double minStok = 0;
    double eksik = 0;

    static KritikUrun fromJson(const Json &json);
};

// The warehouse ledger and the product cards disagree.
struct BakiyeSapmasi {
    qint64 adet = 0; // products whose warehouse balances do not add up to the card's stock
    double kart = 0; // stock value counted by cards
    double fark = 0; // the difference, may be below zero

    static BakiyeSapmasi fromJson(const Json &json);
};

// The whole dashboard, the "data" of GET "/depo/panel". A missing or malformed part reads empty.
struct DepoPanelVerisi {
    DepoKpi kpi;
    QList<DepoSatiri> depolar;
    DepoToplam depoToplam;
    double dagilimToplam = 0;
    QList<DagilimDilimi> dilimler;
    QList<KritikUrun> kritik;
    std::optional<BakiyeSapmasi> bakiyeSapmasi; // only for a JSON object
    QList<DepoHareketi> sonHareketler;
    bool yazabilir = false;

    static DepoPanelVerisi fromJson(const Json &data);
};

// One product's stock in the warehouse of the detail.
struct DepoDetayStok {
    qint64 id = 0; // card id
    QString ad, kod, barkod, birim;
    double minStok = 0;
    double genelToplam = 0; // over every warehouse
    double miktar = 0;      // in this warehouse

    static DepoDetayStok fromJson(const Json &json);
};

// One warehouse's detail, the "data" of GET "/depo/detay".
struct DepoDetayVerisi {
    qint64 id = 0;
    QString ad, kod, sehir, ilce, adres, sorumluKisi, telefon;
    bool aktif = false;
    bool yazabilir = false;
    qint64 kartSayisi = 0;
    double toplamMiktar = 0;
    qint64 negatifSayisi = 0;
    QList<DepoDetayStok> stoklar;
    QList<DepoHareketi> hareketler;

    static DepoDetayVerisi fromJson(const Json &data);
    // The district and the city that are not blank, joined by ", "; empty without either.
    QString konum() const;
};

// The warehouse whose detail is shown and the search applied to its stock.
using DepoDetayAnahtari = std::pair<qint64, QString>;

// The dashboard's and the detail's reads, on the shared client. A failure of either, the
// transport's included, is an ApiException with its Turkish text.
class DepoPaneliIstemci : protected DepoIstemci {
public:
    static constexpr bool kOturumaAit = true;

    explicit DepoPaneliIstemci(Kapsayici &kapsayici);
    explicit DepoPaneliIstemci(HttpClient &client) : DepoIstemci(client) {}

    QCoro::Task<DepoPanelVerisi> panel();
    // "q" only when the search is not empty.
    QCoro::Task<DepoDetayVerisi> detay(DepoDetayAnahtari anahtar);
};

DepoPaneliIstemci &depoPaneliIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix
