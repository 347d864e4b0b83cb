#pragma once

// The VAT report: the year's months with their carry chain, the period summary, the invoice
// totals and the opening carry-over the chain starts from. When the server sends no carry
// figures the client chains the months itself; when it sends no summary the months give one.

#include "app/ekranlar/muhasebe/raporlar/rapor_kayitlari.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_yetki.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

// The year's opening VAT carry-over.
struct RpKdvAcilis {
    double devreden = 0;
    double kdvBorcu = 0; // earlier periods' unpaid debt: information only
    bool tanimli = true;

    static RpKdvAcilis json(const Json &deger);
};

struct RpKdvAy {
    QString kod;
    double matrah = 0;
    double hesaplanan = 0;
    double indirilecek = 0;
    double donemFarki = 0;
    double devredenGiris = 0;
    double odenecek = 0;
    double devredenCikis = 0;
    double oran = 0;
    qint64 faturaAdedi = 0;
    QString devredenKaynak;
    QString verilenDurum;

    static RpKdvAy json(const Json &m, int yil);
    // "odenecek", "devreden" or "sifir".
    QString durum() const;
    // Whether a raw month (or summary) map carries a carry-in, payable or carry-out figure.
    static bool devirVar(const Json &m);
};

// Whole to two decimals, halves away from zero.
double rpKdvYuvarla(double x);
// The months chained from the opening carry-over: only the carry-out passes to the next month.
QList<RpKdvAy> rpKdvDevirUygula(const QList<RpKdvAy> &aylar, double acilis);

struct RpKdvOzet {
    double hesaplanan = 0;
    double indirilecek = 0;
    double devredenGiris = 0;
    double odenecek = 0;
    double devredenCikis = 0;
    QString sonuc = QStringLiteral("sifir");
    double sonAyOdenecek = 0;

    static RpKdvOzet json(const Json &m);
    static RpKdvOzet aylardan(const QList<RpKdvAy> &aylar);
    bool odenecekVar() const { return sonuc == u"odenecek"; }
};

struct RpKdv {
    int yil = 0;
    RpKdvAcilis acilis;
    QList<RpKdvAy> aylar;
    RpKdvOzet ozet;
    RpFaturaToplami satisFatura;
    RpFaturaToplami alisFatura;
    RpKapsamDisi kapsamDisi;
    QString kural;
    QList<RpUyari> uyarilar;
    RpIzinler izinler;

    static RpKdv json(const Json &veri, std::optional<int> ay, int yil);
    bool acilisUyarisi() const;
};

} // namespace tarvix
