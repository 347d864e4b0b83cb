#pragma once

// The receivables ageing report: the buckets of the company's open receivables and payables, the
// accounts with their limits, and the account-table filter. The server does the ageing (a
// collection closes the oldest debt first); the client only reads, falls back and filters.

#include "app/ekranlar/muhasebe/raporlar/rapor_kayitlari.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_yetki.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QColor>
#include <QList>
#include <QString>

namespace tarvix {

// The chart slice (grafikler/rp_grafik_hesap.h): a report header does not reach into the charts.
struct RpDilim;

// Six buckets: not due, 1–30, 31–60, 61–90, 90+ days overdue, undated (opening balances).
struct RpKova {
    double gelmemis = 0;
    double g1_30 = 0;
    double g31_60 = 0;
    double g61_90 = 0;
    double g90_arti = 0;
    double tarihsiz = 0;

    static RpKova json(const Json &deger);
    double toplam() const { return gelmemis + g1_30 + g31_60 + g61_90 + g90_arti + tarihsiz; }
    double vadesiGecen() const { return g1_30 + g31_60 + g61_90 + g90_arti; }
    // The six amounts in the order above.
    QList<double> degerler() const { return {gelmemis, g1_30, g31_60, g61_90, g90_arti, tarihsiz}; }
};

// The buckets' labels and colours, in the order of RpKova.
QString rpKovaEtiketi(int i);
QColor rpKovaRengi(int i);
QList<RpDilim> rpKovaDilimleri(const RpKova &kova);

struct RpVadeSatiri {
    qint64 id = 0;
    QString ad;
    QString tip;
    double bakiye = 0;
    double limit = 0; // 0 or less: none
    double asim = 0;
    double vadesiGecen = 0;
    qint64 vadeGun = 0;
    qint64 enEskiGun = 0;
    RpKova kova;

    static RpVadeSatiri json(const Json &m);
    bool limitAsildi() const { return limit > 0 && (asim > 0.004 || bakiye > limit); }
};

struct RpBorcSatiri {
    qint64 id = 0;
    QString ad;
    QString tip;
    double tutar = 0; // always positive
    double vadesiGecen = 0;
    qint64 enEskiGun = 0;

    static RpBorcSatiri json(const Json &m);
};

struct RpVade {
    QString tarih;
    RpKova kova;
    RpKova borcKova;
    double bakiye = 0;
    double borcBakiye = 0;
    qint64 limitAsan = 0;
    QList<RpVadeSatiri> satirlar;
    QList<RpBorcSatiri> borclar;
    bool vadeTanimsiz = false;
    bool limitTanimsiz = false;
    qint64 cariSayisi = 0;
    QString kural;
    QList<RpUyari> uyarilar;
    RpIzinler izinler;

    static RpVade json(const Json &veri);
    // The overdue share of the balance in percent; 0 for a balance of 0.004 or less.
    double gecikmeOrani() const;
};

// The rows whose name holds the search text (Turkish lower-casing on both sides, blanks trimmed)
// and, with yalnizGeciken, that have an overdue amount; order kept.
QList<RpVadeSatiri> suz(const QList<RpVadeSatiri> &satirlar, const QString &arama, bool yalnizGeciken);

// "Limit 1.000,00 ₺ · kullanım %120" and, when exceeded, "\nAşım: 200,00 ₺".
QString rpLimitIpucu(const RpVadeSatiri &satir);

QString cariTipAdi(const QString &tip);

} // namespace tarvix
