#pragma once

// The records of assets handed to people (zimmet): the page of the asset screen with its holders,
// lines and counters, a code's lookup for a return and the outcome of handing out.

#include "app/ekranlar/depo/depo_hareketi.h"
#include "app/ekranlar/depo/depo_karti.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

// The counters of the asset page.
struct ZimmetKpi {
    qint64 aktif = 0;        // lines held
    qint64 iadeBekleyen = 0; // lines with an expected return date
    qint64 gecikmis = 0;     // lines past that date
    qint64 kisiSayisi = 0;   // holders
    double toplamDeger = 0;  // value held, in lira

    static ZimmetKpi fromJson(const Json &json);
};

// One holder: a staff member (with a user id) or a name typed in when handing out.
struct ZimmetKisisi {
    QString kisiAnahtar;
    QString kisiAdi;
    QString departman;
    QString enEski;      // the oldest line held
    QString enYakinIade; // the nearest expected return
    std::optional<qint64> userId;
    qint64 kalem = 0;
    qint64 aktifKalem = 0; // "aktif_kalem", or "kalem" when that is missing or null
    qint64 gecikmis = 0;
    double toplamAdet = 0;
    double toplamDeger = 0;

    static ZimmetKisisi fromJson(const Json &json);
};

// The open holder's header.
struct ZimmetKisiOzeti {
    QString ad;
    QString departman;
    std::optional<qint64> userId;
    qint64 aktifKalem = 0;
    qint64 gecikmis = 0;
    double toplamDeger = 0;

    static ZimmetKisiOzeti fromJson(const Json &json);
};

// A staff member who can be given assets.
struct Personel {
    qint64 id = 0;
    QString ad;
    QString departman;

    static Personel fromJson(const Json &json);
    bool operator==(const Personel &) const = default;
};

// One asset line.
struct ZimmetSatiri {
    qint64 id = 0;
    QString zimmetNo;
    QString durum; // "aktif", "iade" or "kayip"
    QString kisiAdi, kisiAnahtar;
    QString kartAd, kartKod, barkod, birim;
    QString depoAd;
    std::optional<qint64> depoId;
    QString zimmetTarihi;
    QString beklenenIade;
    QString iadeTarihi;
    std::optional<qint64> gecikmeGun;
    double miktar = 0;
    double birimMaliyet = 0;
    bool gecikmis = false;

    static ZimmetSatiri fromJson(const Json &json);
};

// The asset page ("data" of GET "/depo/zimmet").
struct ZimmetSayfasi {
    QList<ZimmetKisisi> kisiler;
    QList<ZimmetSatiri> zimmetler;
    std::optional<ZimmetKisiOzeti> seciliKisi;
    std::optional<ZimmetKpi> kpi; // none when the page has none: no counters, not zero counters
    QList<Personel> personeller;
    QList<IdAd> depolar;
    bool yazabilir = false;
    qint64 toplam = 0;
    qint64 sayfa = 0;
    qint64 adet = 0;

    static ZimmetSayfasi fromJson(const Json &data);
};

// A line of a product that someone holds now, as the code lookup finds it.
struct AktifZimmet {
    qint64 id = 0;
    QString zimmetNo, kisiAdi, birim, depoAd, beklenenIade;
    std::optional<qint64> depoId;
    double miktar = 0;
    bool gecikmis = false;

    static AktifZimmet fromJson(const Json &json);
};

// The answer to a scanned or typed code for a return. The product is read whenever "item" is an
// object, whatever "bulundu" says.
struct ZimmetAramaSonucu {
    bool bulundu = false;
    bool coklu = false;
    std::optional<DepoKarti> item;
    QList<AktifZimmet> aktifZimmetler;

    static ZimmetAramaSonucu fromJson(const Json &data, const QUrl &taban = QUrl());
};

// The outcome of handing out: done, or refused until the user accepts a warehouse going below
// zero ("need_confirm" with what it holds and what was asked for).
struct ZimmetVerSonucu {
    QString mesaj;
    bool onayGerekli = false;
    double mevcut = 0;
    double istenen = 0;
};

} // namespace tarvix
