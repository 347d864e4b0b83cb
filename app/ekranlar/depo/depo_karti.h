#pragma once

#include "app/ekranlar/depo/depo_hareketi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace tarvix {

// A card's balance in one warehouse.
struct KartDepoBakiyesi {
    qint64 depoId = 0;
    QString depoAd;
    double miktar = 0;

    static KartDepoBakiyesi fromJson(const Json &json);
    bool operator==(const KartDepoBakiyesi &) const = default;
};

// A product card in compact form, as the card search, code resolution and the pickers give it.
// Read leniently: a missing or malformed field is empty or 0.
struct DepoKarti {
    qint64 id = 0;
    QString ad;
    QString kod;
    QString barkod;
    QString birim;
    QString paraBirimi = QStringLiteral("TRY"); // "TRY" when missing or null; an empty text stays
    double mevcutMiktar = 0;                    // "mevcut_miktar", quantity on hand
    double birimMaliyet = 0;
    double kdvOrani = 0;
    bool pasif = false;         // the card has a "durum" that reads as 0 (or false)
    std::optional<QUrl> gorsel; // the picture's absolute address; none without an acceptable one
    QList<KartDepoBakiyesi> depolar;

    // A picture given as a path of the server is taken from the API host (taban).
    static DepoKarti fromJson(const Json &json, const QUrl &taban = QUrl());

    // The quantity of the first balance of that warehouse; 0 when there is none.
    double depodaki(qint64 depoId) const;

    bool operator==(const DepoKarti &) const = default;
};

// The address of a product picture. A path goes under the API host ("https://" + host + "/"
// + the path without its leading slashes; a loopback test host keeps its own scheme and port). A
// whole address ("http…", letter case counted) is taken only when it is https or on the API
// host, so a card cannot make the program fetch plain-http pages elsewhere. Empty: none.
std::optional<QUrl> depoGorselUrl(const Json &deger, const QUrl &taban);

// The answer to resolving a scanned or typed code.
struct KartCozumu {
    std::optional<DepoKarti> kart; // "item" when "bulundu" is true and "item" is an object
    QList<DepoKarti> adaylar;      // "adaylar" when "coklu" is true

    bool coklu() const { return !adaylar.isEmpty(); }
    static KartCozumu fromJson(const Json &data, const QUrl &taban = QUrl());
};

// One sale of the card with its invoice state.
struct DepoSatisFaturasi {
    qint64 faturaId = 0;
    QString tarih, faturaNo, musteri, kanal, siparisNo, siparisDurum, durum, esleme;
    double adet = 0;

    bool tahmini() const { return esleme == u"tahmini"; }
    bool faturaVar() const { return durum == u"gecerli" || durum == u"iptal" || durum == u"red"; }
    static DepoSatisFaturasi fromJson(const Json &json);
};

// The full card ("kart" of the card detail).
struct UrunKarti {
    qint64 id = 0;
    qint64 durum = 0; // 0 passive, anything else active
    QString ad, kod, barkod, stokTipi, birim;
    QString paraBirimi = QStringLiteral("TRY");
    QString aciklama, marka, kategori, satisParaBirimi;
    std::optional<QUrl> gorsel;
    double mevcutMiktar = 0, minStok = 0, birimMaliyet = 0, kdvOrani = 0;
    std::optional<double> enCm, boyCm, yukseklikCm, agirlikKg, desi;
    bool desiManuel = false;
    std::optional<double> satisFiyatiDoviz, dovizTlFiyat;

    static UrunKarti fromJson(const Json &json, const QUrl &taban = QUrl());
    // The compact card the stock movement dialog opens with.
    DepoKarti hareketKarti() const;
};

// What the product card dialog shows.
struct UrunKartiDetayi {
    UrunKarti kart;
    QList<KartDepoBakiyesi> depolar;
    QList<DepoHareketi> hareketler;
    qint64 hareketToplam = 0;
    QList<DepoSatisFaturasi> satisFaturalari;
    bool yazabilir = false;
    QStringList kategoriler;
    QStringList markalar;

    static UrunKartiDetayi fromJson(const Json &data, const QUrl &taban = QUrl());
};

} // namespace tarvix
