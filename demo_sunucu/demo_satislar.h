#pragma once

// The company's sales as the home page adds them up: each module that sells (the marketplace hub,
// the channels the server integrates one by one, the web store, the till, the cafe) puts one in
// place (DemoSunucu::satislarEkle), reading the same records its own lists serve, so the month's
// turnover and the day's orders on the home page are the sums of those lists.

#include "demo_sunucu/demo_kanallar.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix::demo {

class DemoSunucu;

struct DemoToplam {
    double tutar = 0;
    qint64 adet = 0;
};

// A sales channel's orders as the home page counts them.
struct DemoKanalSayilari {
    qint64 bugun = 0;    // orders that came in today
    qint64 bekleyen = 0; // orders waiting for shipment
    qint64 kritik = 0;   // of those, the ones whose shipment is late
    qint64 son30 = 0;    // orders of the last 30 days, today included
    QString sonSenkron;  // the last synchronisation, "yyyy-MM-dd HH:mm:ss"; empty: never
    DemoToplam buAy;     // this month's sales up to today, as donem counts them
};

// One order as the profit board adds it up: its day, its channel and its money. The turnover is
// the amount the channel's own list sums for it; the costs are the order's own where the data
// has them.
struct DemoKarSatisi {
    QDate gun;
    QString kanal; // as kanallar() names it ("trendyol", "web")
    double ciro = 0, komisyon = 0, kargo = 0, hizmet = 0, diger = 0, maliyet = 0, kdvFarki = 0, stopaj = 0;
    bool maliyetEksik = false; // a line without an item cost: the profit is counted without it
};

class DemoSatislar {
public:
    virtual ~DemoSatislar() = default;
    // The turnover and the number of sales (orders, receipts, tickets) of the days from bas to
    // bit, both included, as the module's own list of that period sums them.
    virtual DemoToplam donem(const QDate &bas, const QDate &bit) = 0;
    // The channels whose orders it keeps, by code ("trendyol", "web"); none for a till.
    virtual QList<std::pair<QString, DemoKanalSayilari>> kanallar() { return {}; }
    // The orders of the days from bas to bit that the profit board counts: the ones kanallar()
    // counts in buAy, less the returned ones (cancelled ones are in neither); none for a till.
    virtual QList<DemoKarSatisi> karSatislari(const QDate &bas, const QDate &bit) {
        (void)bas;
        (void)bit;
        return {};
    }

    // A new order of the channel placed now, as the channel's next pull would bring it in; none
    // when the source keeps no such channel.
    struct YeniSiparis {
        QString no, musteri, urun;
        int adet = 1;
        double tutar = 0;
    };
    virtual std::optional<YeniSiparis> yeniSiparis(const QString &kanal) {
        (void)kanal;
        return std::nullopt;
    }

    // The channel's order turnover of the days from bas to bit, both included, as the reports
    // count it: each order's amount with VAT as the channel's order list shows it, the cancelled,
    // returned and never completed orders left out; none when the source keeps no such channel
    // (or keeps none at the moment: a store not set up).
    virtual std::optional<DemoToplam> siparisCirosu(const QString &kanal, const QDate &bas,
                                                    const QDate &bit) {
        (void)kanal;
        (void)bas;
        (void)bit;
        return std::nullopt;
    }
    // The path of the channel's order list after "/api/mobile" ("/pazaryeri/trendyol/siparisler"):
    // a fault switch that fails that list fails every figure read from the same orders.
    virtual QString siparisYolu(const QString &kanal) const {
        (void)kanal;
        return {};
    }
};

// The connected channels of the channel table that a module keeps orders of, with their figures,
// in the table's order: what the home page and the assistant count.
QList<std::pair<DemoKanal, DemoKanalSayilari>> bagliKanalSayilari(DemoSunucu &sunucu);

} // namespace tarvix::demo
