#pragma once

#include "app/ekranlar/depo/depo_hareketi.h"
#include "app/ekranlar/depo/depo_karti.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

// One stock count of a warehouse.
struct SayimBasligi {
    qint64 id = 0;
    qint64 sayilanUrun = 0; // products counted so far
    qint64 farkli = 0;      // products whose count differs from the stock
    QString sayimNo;
    QString sayimAdi;
    QString durum; // "acik" while open, "iptal" when cancelled, anything else completed
    QString depoAd;
    QString sayimTarihi; // year-month-day first
    QString tamamlanmaNotu;

    static SayimBasligi fromJson(const Json &json);
    bool acik() const { return durum == u"acik"; }
    bool iptal() const { return durum == u"iptal"; }
    // The name, or the number when the count has no name.
    QString ad() const { return sayimAdi.isEmpty() ? sayimNo : sayimAdi; }
};

// One counted product of a count.
struct SayimSatiri {
    qint64 stokKartId = 0;
    QString kartAd, kartKod, barkod, birim;
    double sistemStogu = 0; // the warehouse's stock as the system had it
    double sayilan = 0;
    double fark = 0; // counted minus system stock

    static SayimSatiri fromJson(const Json &json);
    // Differs when |fark| is above 0.0001.
    bool farkli() const;
};

struct SayimOzeti {
    qint64 sayilanUrun = 0;
    qint64 farkli = 0;
    qint64 eksik = 0; // counted less than the stock
    qint64 fazla = 0; // counted more
    qint64 eslesen = 0;

    static SayimOzeti fromJson(const Json &json);
};

// One of the largest differences.
struct SayimTopFark {
    QString kartAd;
    double fark = 0;

    static SayimTopFark fromJson(const Json &json);
};

// The stock-count page: the counts of the chosen list, the one shown with its lines and
// counters, the warehouses to count in and the write right.
struct SayimSayfasi {
    QList<SayimBasligi> sayimlar;
    std::optional<SayimBasligi> aktif; // only when "aktif" is an object
    QList<SayimSatiri> satirlar;
    SayimOzeti ozet;
    QList<SayimTopFark> topFark;
    QList<IdAd> depolar;
    qint64 depoKalem = 0; // product lines with stock in the count's warehouse
    bool yazabilir = false;

    static SayimSayfasi fromJson(const Json &data);
    // The progress in percent, 0 … 100: counted × 100 / depoKalem, halves away from zero; without
    // lines to count 0 when nothing is counted and 100 otherwise.
    int oran() const;
};

// The outcome of one count line.
struct SayimOkutma {
    bool basarili = false;
    QString kod; // refusal code: "COKLU", "URUN_YOK", "SAYIM_KAPALI", "SAYIM_YOK"; empty when accepted
    QString mesaj;
    qint64 kartId = 0;
    QString ad, urunKodu, barkod, birim;
    double sistemStogu = 0;
    double sayilan = 0;       // the line's new total
    QList<DepoKarti> adaylar; // the cards that share the barcode ("COKLU")

    static const QStringList &bilinenKodlar();
    // "data"."satir" of an accepted line.
    static SayimOkutma kabul(const Json &satir, QString mesaj);
};

} // namespace tarvix
