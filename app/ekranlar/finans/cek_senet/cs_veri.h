#pragma once

// The cheques and promissory notes as the server sends them: one record, the list's summary and
// page, a record with its status history, the options of the form and status window, and the
// answer to a status step. Every reader is lenient and never fails.

#include "app/ekranlar/finans/finans_istemci.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {

struct CekSenet {
    qint64 id = 0;
    qint64 cariId = 0;
    qint64 hesapId = 0;
    qint64 cariHareketId = 0;
    qint64 finansHareketId = 0;
    QString tur = QStringLiteral("cek");    // "cek" or "senet"
    QString yon = QStringLiteral("alinan"); // "alinan" or "verilen"
    QString durum = QStringLiteral("portfoyde");
    QString durumEtiket;
    QString belgeNo;
    QString bankaAdi;
    QString cariAdi;
    QString kesideci;
    QString duzenlemeTarihi;
    QString vadeTarihi;
    QString aciklama;
    QString hesapAdi;
    QString ciroCariAdi;
    double tutar = 0;
    std::optional<int> gunKaldi;
    bool vadesiGecti = false;
    std::optional<QStringList> izinliGecisler;
    bool deftereIslendi = false;
    int muhasebeModeli = 2;

    static CekSenet json(const Json &o);

    // The account name, else the drawer, else "—".
    QString kisi() const;
    QString turEtiketi() const;
    // Still in hand or outstanding.
    bool acik() const;
    // Open, not overdue, due within a week (today included).
    bool vadesiYakin() const;
    // The direction's first status: the only one whose amount, account, kind and direction may
    // still change.
    bool ilkDurumda() const;
    bool operator==(const CekSenet &) const = default;
};

struct CsOzet {
    qint64 portfoyAdet = 0;
    double portfoyTutar = 0;
    qint64 verilenAdet = 0;
    double verilenTutar = 0;
    qint64 gecenAdet = 0;
    double gecenTutar = 0;
    qint64 karsiliksizAdet = 0;
    double karsiliksizTutar = 0;
    // direction → status → count
    QMap<QString, QMap<QString, qint64>> durumSayilari;

    static CsOzet json(const Json &o);
    std::optional<qint64> sayi(const QString &yon, const QString &durum) const;
    bool operator==(const CsOzet &) const = default;
};

struct CsListesi {
    QList<CekSenet> kayitlar;
    CsOzet ozet;
    FinSayfa sayfa;
    Json izinler = Json::object();

    static CsListesi json(const Json &veri, int limit);
};

struct CsGecmisSatiri {
    QString zaman;
    QString islemTarihi;
    QString yeniDurum;
    QString eskiEtiket;
    QString yeniEtiket;
    QString aciklama;
    QString kullanici;
    QString hesapAdi;
    bool geriAlindi = false;

    static CsGecmisSatiri json(const Json &o);
    bool operator==(const CsGecmisSatiri &) const = default;
};

struct CsDetay {
    CekSenet kayit;
    QList<CsGecmisSatiri> gecmis;

    static CsDetay json(const Json &veri);
};

// direction → present status → targets
using CsGecisTablosu = QMap<QString, QMap<QString, QStringList>>;

struct CsFormSecenekleri {
    bool hesapYetkisi = true;
    QList<FinHesapSecenegi> hesaplar;
    bool cariYetkisi = true;
    std::optional<CsGecisTablosu> gecisler;
    qint64 varsayilanHesap = 0;

    static CsFormSecenekleri json(const Json &veri);
};

struct CsDurumSonucu {
    QString durum{};
    QString mesaj{};
    QString uyari{};

    static CsDurumSonucu json(const Json &veri);
};

// The result of a save or a deletion: the record's id (the one given when the answer names
// none), the message and the warning.
struct CsKayitSonucu {
    qint64 id = 0;
    QString mesaj{};
    QString uyari{};

    static CsKayitSonucu json(const Json &veri, qint64 verilenId);
};

} // namespace tarvix
