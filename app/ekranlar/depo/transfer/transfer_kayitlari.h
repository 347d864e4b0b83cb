#pragma once

#include "app/ekranlar/depo/depo_hareketi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

namespace tarvix {

// The totals of a transfer's lines.
struct KalemOzeti {
    qint64 kalem = 0;
    qint64 eksikli = 0; // lines whose quantity is above the exit warehouse's balance
    double toplamAdet = 0;
    double toplamDeger = 0;

    static KalemOzeti fromJson(const Json &json);
};

// A line the server names when completing would take the exit warehouse below zero.
struct EksikKalem {
    QString ad;
    double istenen = 0; // to move
    double mevcut = 0;  // in the exit warehouse now

    static EksikKalem fromJson(const Json &json);
    bool operator==(const EksikKalem &) const = default;
};

// The list's counters: open transfers by state, completed this month, value on the way (TL).
struct TransferOzeti {
    qint64 beklemede = 0;
    qint64 hazirlaniyor = 0;
    qint64 transferde = 0;
    qint64 tamamlandiAy = 0;
    double yoldakiDeger = 0;

    static TransferOzeti fromJson(const Json &json);
};

// One transfer between two warehouses.
struct TransferSatiri {
    qint64 id = 0;
    qint64 cikisDepoId = 0;
    qint64 kalem = 0;
    QString transferNo;
    QString durum; // "beklemede", "hazirlaniyor", "transferde", "tamamlandi", "iptal_edildi"
    QString cikisDepoAd, hedefDepoAd;
    QString aciklama;
    QString transferTarihi;
    QString olusturan;
    double toplamAdet = 0;
    double toplamDeger = 0;

    static TransferSatiri fromJson(const Json &json);
    // Open unless completed or cancelled: an empty or unknown state counts as open.
    bool acik() const;
    // The number to show: "transfer_no", or "#" and the id.
    QString no() const;
};

// The transfer list with its counters, the warehouses to choose from and the rights.
struct TransferListesi {
    QList<TransferSatiri> items;
    TransferOzeti ozet;
    QList<IdAd> depolar;
    bool depoYeterli = false;
    bool yazabilir = false;

    static TransferListesi fromJson(const Json &data);
};

// One product line of a transfer.
struct TransferKalemi {
    qint64 stokKartId = 0;
    QString kartAd, kartKod, barkod, birim;
    double miktar = 0;
    double cikisBakiye = 0;
    double birimMaliyet = 0;

    static TransferKalemi fromJson(const Json &json);
    // Completing would take the exit warehouse's balance below zero.
    bool eksik() const { return miktar > cikisBakiye; }
};

// A transfer with its lines.
struct TransferDetayi {
    TransferSatiri transfer;
    QList<TransferKalemi> kalemler;
    KalemOzeti ozet;
    bool yazabilir = false;

    static TransferDetayi fromJson(const Json &data);
};

// The outcome of a state change: done, or refused until the user accepts the named shortfalls.
struct TransferDurumSonucu {
    bool basarili = false;
    QString mesaj;
    QList<EksikKalem> eksikler; // empty on success

    bool onayGerekli() const { return !basarili && !eksikler.isEmpty(); }
};

} // namespace tarvix
