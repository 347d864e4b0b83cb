#pragma once

#include "app/ekranlar/depo/depo_hareketi.h"
#include "app/ekranlar/depo/depo_karti.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace tarvix {

// One marketplace cell of a product row: the product's link to that marketplace and its stock
// there. The ids go back with a stock push.
struct MatrisHucresi {
    qint64 marketplaceId = 0;
    qint64 mappingId = 0;
    QString kod, ad, kisa;
    QString externalProductId, externalVariantId;
    QString senkron; // "active", "failed", anything else
    QString senkronEtiket, satisEtiket;
    bool bagli = false;
    bool hizliStok = false;
    std::optional<qint64> platformStok; // none when missing or null

    static MatrisHucresi fromJson(const Json &json);
};

// A column of the marketplace matrix.
struct MatrisPazaryeri {
    QString kod;
    std::optional<QUrl> logo;
};

// The matrix block of a page: whether the switch is offered, whether the matrix is on, and its
// columns.
struct UrunMatrisi {
    bool kullanilabilir = false;
    bool acik = false;
    QList<MatrisPazaryeri> pazaryerleri;

    static UrunMatrisi fromJson(const Json &json, const QUrl &taban = QUrl());
    // The logo of the first column with that code; none when no column has it.
    std::optional<QUrl> logo(const QString &kod) const;
};

// One row of the product list.
struct UrunSatiri {
    qint64 id = 0;
    QString ad, kod, barkod, birim, kategori, marka;
    double mevcutMiktar = 0;
    double minStok = 0;
    double birimMaliyet = 0;
    bool pasif = false;
    std::optional<QUrl> gorsel;
    QList<KartDepoBakiyesi> depolar;
    // None when the key is missing or null; empty when the value is not a list.
    std::optional<QList<MatrisHucresi>> pazaryerleri;

    static UrunSatiri fromJson(const Json &json, const QUrl &taban = QUrl());
    // The compact card the movement dialog opens with.
    DepoKarti kart() const;
    // The balance with the greatest quantity, the first among equals; none without balances.
    std::optional<KartDepoBakiyesi> anaDepo() const;
};

// The stock a marketplace is compared with and pushed: the total rounded to a whole number
// (halves away from zero), never below 0.
qint64 urunAnaStok(double mevcutMiktar);

// One page of the product list.
struct UrunListesi {
    QList<UrunSatiri> items;
    qint64 toplam = 0;
    int sayfa = 0;
    int adet = 0;
    UrunMatrisi matris;

    static UrunListesi fromJson(const Json &data, const QUrl &taban = QUrl());
};

struct UrunOzeti {
    qint64 toplamKart = 0, aktif = 0, pasif = 0, barkodlu = 0, kritik = 0;
};

struct StokDurumDagilimi {
    qint64 yeterli = 0, dusuk = 0, kritik = 0, yok = 0;
    qint64 toplam() const { return yeterli + dusuk + kritik + yok; }
};

struct HareketliUrun {
    qint64 id = 0;
    QString ad, kod;
    qint64 toplam = 0, giris = 0, cikis = 0;
};

// The header of the product list: counters, the stock-state breakdown, the most moved products,
// the filter options, the write right and the latest barcode-station actions.
struct UrunBasligi {
    UrunOzeti ozet;
    StokDurumDagilimi stokDurum;
    QList<HareketliUrun> enCokHareket;
    QList<IdAd> depolar;
    QStringList kategoriler;
    QStringList markalar;
    bool yazabilir = false;
    QList<DepoHareketi> sonIstasyonIslemleri;

    static UrunBasligi fromJson(const Json &data);
};

} // namespace tarvix
