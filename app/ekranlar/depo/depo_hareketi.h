#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

// An id with a name: warehouses, projects, issue places.
struct IdAd {
    qint64 id = 0;
    QString ad;

    static IdAd json(const Json &json);
    // Each object element of a list, in order.
    static QList<IdAd> liste(const Json &v);
    bool operator==(const IdAd &) const = default;
};

// One stock movement, as every list of movements shows it.
struct DepoHareketi {
    QString hareketTipi; // "giris", "cikis", "transfer", "sayim", "fire", "iade", …
    double miktar = 0;
    std::optional<double> oncekiMiktar;  // none only when missing or null
    std::optional<double> sonrakiMiktar; // the same
    QString createdAt;
    QString kartAd, kartKod, birim;
    QString depoAd, kaynakDepoAd, hedefDepoAd;
    QString kullanici;
    QString kimeVerildi, teslimAlan, verilisNedeni;
    QString kaynakEtiketi, kaynakReferans;
    QString aciklama, projeAd, faturaNo;
    QString anlamEtiket, anlamTon; // "anlam"."etiket" and "anlam"."ton"

    static DepoHareketi fromJson(const Json &json);
};

// One page of the movement list.
struct HareketListesi {
    QList<DepoHareketi> items;
    qint64 toplam = 0;
    int sayfa = 0;
    int adet = 0;

    static HareketListesi fromJson(const Json &data);
    // The number of pages: 1 for no rows; 50 rows a page when the page size is below 1.
    int sayfaSayisi() const;
};

// A movement source offered by the list's filter.
struct KaynakSecenegi {
    QString deger;
    QString etiket;
    bool operator==(const KaynakSecenegi &) const = default;
};

// The movement list's filter options and the user's write right.
struct HareketSecenekleri {
    QList<IdAd> depolar;
    QList<KaynakSecenegi> kaynaklar;
    bool yazabilir = false;

    static HareketSecenekleri fromJson(const Json &data);
};

// A saved movement as the barcode station lists its last actions.
struct KayitliHareket {
    QString saat;
    QString tip;
    QString kartAd;
    double miktar = 0;

    static KayitliHareket fromJson(const Json &json);
};

// The answer of recording a movement. (The account module has a movement answer of its own.)
struct DepoHareketSonucu {
    QString mesaj;
    KayitliHareket hareket;

    static DepoHareketSonucu fromJson(const Json &zarf);
};

// The lists behind movement entry.
struct IstasyonListeleri {
    QList<IdAd> depolar;
    QList<IdAd> projeler;
    QList<IdAd> verilisYerleri;

    static IstasyonListeleri fromJson(const Json &data);
};

// A supplier offered for goods in.
struct CariSecenegi {
    qint64 id = 0;
    QString ad{};
    QString cariTipi{};

    static CariSecenegi fromJson(const Json &json);
};

// An invoice offered for goods in.
struct FaturaSecenegi {
    qint64 id = 0;
    QString faturaNo{};
    QString issueDate{};
    QString cariAd{};
    std::optional<qint64> cariId{};

    static FaturaSecenegi fromJson(const Json &json);
};

} // namespace tarvix
