#pragma once

// The general report: invoiced income beside the marketplace order turnover (never added
// together), the invoiced expense, the net result without VAT and the monthly rows.

#include "app/ekranlar/muhasebe/raporlar/rapor_kayitlari.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_yetki.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tarvix {

// The order turnover of one sales channel.
struct RpKanalCiro {
    QString ad;
    double ciro = 0;
    qint64 adet = 0;
    QString durum = QStringLiteral("ok");

    static RpKanalCiro json(const Json &m);
    // The name a channel code shows under, the same as the alerts' and the hub's.
    static QString kanalEtiketi(const QString &kod);
};

// A map keyed by channel code, or a list of rows naming their channel.
QList<RpKanalCiro> rpKanallar(const Json &deger);

// The marketplace order turnover, VAT included.
struct RpSiparisCiro {
    double ciro = 0;
    qint64 adet = 0;
    bool mevcut = false; // the server sent the measure
    QList<RpKanalCiro> kanallar;
    QStringList uyarilar;

    static RpSiparisCiro json(const Json &deger);
};

struct RpGenel {
    RpDonemYanki donem;
    RpGelirGider ozet;
    QList<RpAylik> aylik;
    RpSiparisCiro siparisCiro;
    RpKapsamDisi kapsamDisi;
    QList<RpUyari> uyarilar;
    RpIzinler izinler;

    static RpGenel json(const Json &veri);
    static QList<RpAylik> _aylikListe(const Json &deger) { return rpAylikListe(deger); }
};

} // namespace tarvix
