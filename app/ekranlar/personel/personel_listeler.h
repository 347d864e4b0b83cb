#pragma once

// The staff module's other pages: records of a type, positions, devices, the records calendar and
// the dashboard summary.

#include "app/ekranlar/personel/personel_izinleri.h"
#include "app/ekranlar/personel/personel_kayit.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// One page of a record type.
struct KayitListesi {
    QList<KayitSatiri> items;
    QList<std::pair<QString, qint64>> sayaclar;
    qint64 toplam = 0;
    int sayfa = 1;
    int adet = 50;
    // None while the amounts are hidden.
    std::optional<double> tutarToplami;
    bool tutarGizli = false;
    std::optional<PersonelIzinleri> izinler;

    static KayitListesi json(const Json &m);
    // The count on the "all" chip: the counters' sum, else the total.
    qint64 tumSayac() const;
};

struct Pozisyon {
    qint64 id = 0;
    QString ad;
    QString aciklama;
    std::optional<qint64> departmanId;
    QString departman;
    qint64 personelSayisi = 0;
    qint64 pasifPersonelSayisi = 0;
    std::optional<bool> silinebilir;
    QString silmeEngeli;

    static Pozisyon json(const Json &m);
    // Why the position cannot be deleted, empty when it can: the server's "silinebilir" decides,
    // else any staff on it locks it; the server's reason first.
    QString kilitNedeni() const;
};

struct PozisyonListesi {
    QList<Pozisyon> items;
    std::optional<PersonelIzinleri> izinler;

    static PozisyonListesi json(const Json &m);
};

// A time-attendance terminal or door controller.
struct PersonelCihazi {
    qint64 id = 0;
    QString ad;
    QString tur;
    QString seriNo;
    QString ip;
    QString durum;
    QString sonGorulme;
    QString notlar;

    static PersonelCihazi json(const Json &m);
};

struct CihazListesi {
    QList<PersonelCihazi> items;
    std::optional<PersonelIzinleri> izinler;

    static CihazListesi json(const Json &m);
};

// A staff record as a calendar item.
struct TakvimOlayi {
    qint64 id = 0;
    QString tur;
    std::optional<qint64> personelId;
    QString personelAd;
    QString baslik;
    QString baslangic;
    QString bitis;
    QString durum;
    QString renk;

    static TakvimOlayi json(const Json &m);
    // The person and the title, the non-empty ones joined by " · ".
    QString etiket() const;
    // The item as a company-calendar event: overtime timed ("task"), the other types all-day
    // ("reminder"); its own colour, else its status class's; refused and cancelled ones
    // "cancelled".
    Json takvimSatiri() const;
};

struct PanelKpi {
    qint64 toplam = 0, aktif = 0, pasif = 0, hesapsiz = 0, departman = 0, pozisyon = 0;
    qint64 bekleyenIzin = 0, bekleyenAvans = 0;
    std::optional<qint64> aktifZimmet;
    qint64 sahip = 0, kasa = 0, askida = 0;

    static PanelKpi json(const Json &m);
};

struct IzinliPersonel {
    QString ad;
    QString izinTuru;
    QString baslangic;
    QString bitis;

    static IzinliPersonel json(const Json &m);
};

struct PanelOzeti {
    PanelKpi kpi;
    QList<KayitSatiri> sonKayitlar;
    QList<KayitSatiri> onayBekleyen;
    QList<IzinliPersonel> bugunIzinli;
    std::optional<QList<IzinliPersonel>> haftaIzinli;
    std::optional<PersonelIzinleri> izinler;

    static PanelOzeti json(const Json &m);
};

} // namespace tarvix
