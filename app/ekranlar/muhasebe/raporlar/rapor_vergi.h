#pragma once

// The tax report: the year's income tax estimate from its invoices, with the four provisional
// quarters. Every figure is the server's; the readers never fail.

#include "app/ekranlar/muhasebe/raporlar/rapor_kayitlari.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_yetki.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tarvix {

struct RpVergiProfili {
    QString etiket;
    QString uyari;
    QString oranEtiket;
    double oran = 0; // percent

    static RpVergiProfili json(const Json &m);
    // The rate as shown: the server's words, else "%20", else empty.
    QString oranMetni() const;
};

struct RpCeyrek {
    int q = 0; // 1…4, 0 when unknown
    double gelir = 0;
    double gider = 0;
    double net = 0;
    double kumulatif = 0;
    bool kumulatifVar = false;
    double tahmini = 0;
    bool beyanVar = true;

    static RpCeyrek json(const Json &m);
};

struct RpVergi {
    int yil = 0;
    RpVergiProfili profil;
    double gelir = 0;
    double gider = 0;
    double matrah = 0;
    double zararMahsubu = 0;
    double tahmini = 0;
    QList<RpCeyrek> ceyrekler; // by quarter
    QStringList notlar;
    QList<RpUyari> uyarilar;
    RpIzinler izinler;

    static RpVergi json(const Json &veri, int yil);
    // The server works cumulatively.
    bool kumulatifVar() const;
};

} // namespace tarvix
