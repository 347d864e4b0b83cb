#pragma once

#include "app/ekranlar/depo/depo_hareketi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {

// A key with the label the server gives it, in the server's order.
struct AnahtarEtiket {
    QString anahtar;
    QString etiket;
};

// One exportable column: its key, label and group key.
struct AktarimSutunu {
    QString anahtar;
    QString ad;
    QString grup;
};

// What the export offers: the default columns, the column groups and catalogue, and the choices
// of the stock-type, warehouse and sort filters.
struct AktarimSecimi {
    QStringList varsayilan;
    QList<AnahtarEtiket> gruplar;
    QList<AktarimSutunu> katalog;
    QList<AnahtarEtiket> stokTipleri;
    QList<IdAd> depolar;
    QList<AnahtarEtiket> siralar;

    static AktarimSecimi fromJson(const Json &data);
};

// The first rows of an export as the server would write them.
struct AktarimOnizlemesi {
    qint64 aktarilacak = 0;
    qint64 toplam = 0;
    QStringList uyarilar;
    QStringList kolonlar;
    QList<QStringList> satirlar;

    static AktarimOnizlemesi fromJson(const Json &data);
};

// One import job as the list shows it.
struct AktarimIsi {
    qint64 id = 0;
    QString dosyaAdi;
    QString durum;
    qint64 urunSayisi = 0;
    QString sonMesaj;

    static AktarimIsi fromJson(const Json &o);
};

struct AktarimIsListesi {
    QList<AktarimIsi> isler;
    std::optional<AktarimIsi> aktif;
    bool yazabilir = false;
    QList<IdAd> depolar;

    static AktarimIsListesi fromJson(const Json &data);
};

struct AktarimSatiri {
    qint64 sira = 0;
    QString ad;
    QString durum;
    QString mesaj;
    QStringList degisimler;
};

// One job with its counts, warnings, progress and rows.
struct AktarimIsDetayi {
    AktarimIsi is;
    QString kip;
    qint64 guncelle = 0, yeni = 0, degismedi = 0, cakisma = 0, hata = 0;
    QStringList uyarilar;
    double yuzde = 0;
    QString mesaj;
    QList<AktarimSatiri> satirlar;

    static AktarimIsDetayi fromJson(const Json &data);
};

// The label of a job state; an unknown state shows as it comes.
QString aktarimDurumEtiketi(const QString &durum);

} // namespace tarvix
