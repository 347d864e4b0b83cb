#pragma once

// The finance report: the period's invoice totals, the monthly income and expense, the largest
// incoming invoices and the foreign-currency invoices the totals leave out.

#include "app/ekranlar/muhasebe/raporlar/rapor_kayitlari.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_yetki.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

namespace tarvix {

// One of the largest incoming invoices, in the server's order.
struct RpBuyukFatura {
    qint64 id = 0;
    QString faturaNo;
    QString unvan;
    QString tarih; // as sent
    QString paraBirimi = QStringLiteral("TRY");
    double tutar = 0;

    static RpBuyukFatura json(const Json &m);
};

// The totals of one currency and direction ("gelir" or "gider").
struct RpDoviz {
    QString paraBirimi;
    QString yon;
    qint64 adet = 0;
    double tutar = 0;

    static RpDoviz json(const Json &m);
    // Neither TRY nor TL, whatever the case.
    bool yabanci() const;
};

struct RpFinans {
    RpDonemYanki donem;
    RpGelirGider gelirGider;
    QList<RpAylik> aylik;
    QList<RpBuyukFatura> enBuyukFaturalar;
    QList<RpDoviz> doviz; // entries without a currency code dropped
    RpKapsamDisi kapsamDisi;
    QList<RpUyari> uyarilar;
    RpIzinler izinler;

    static RpFinans json(const Json &veri);
    static QList<RpAylik> _aylikListe(const Json &deger) { return rpAylikListe(deger); }
};

} // namespace tarvix
