#pragma once

// The people of the staff module: list rows, list pages, the card and the assets a person holds.

#include "app/ekranlar/personel/personel_izinleri.h"
#include "app/ekranlar/personel/personel_kayit.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDebug>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

struct PersonelSatiri {
    qint64 id = 0;
    // None when the person has no login (or "hesap_bagli" says the login is unlinked).
    std::optional<qint64> userId;
    QString ad;
    QString soyad;
    QString adSoyadMetni;
    QString eposta;
    QString telefon;
    QString sicilNo;
    QString iseGiris;
    QString istenCikis;
    // "aktif" or "pasif".
    QString durum;
    std::optional<qint64> departmanId;
    std::optional<qint64> pozisyonId;
    QString departman;
    QString pozisyon;
    QString rol;
    QString sonGiris;
    QString hesapDurumu;
    bool sahip = false;
    bool kasa = false;

    static PersonelSatiri json(const Json &m);
    // "ad_soyad", else "ad soyad", else "—".
    QString adSoyad() const;
};

// One page of the employee list.
struct PersonelListesi {
    QList<PersonelSatiri> items;
    qint64 toplam = 0;
    int sayfa = 1;
    int adet = 50;
    qint64 kpiToplam = 0;
    qint64 kpiAktif = 0;
    qint64 kpiPasif = 0;
    std::optional<PersonelIzinleri> izinler;

    static PersonelListesi json(const Json &m);
};

// How many records of a type a person has, and how many wait for approval.
struct KayitOzeti {
    qint64 toplam = 0;
    qint64 bekleyen = 0;
};

// The employee card. Its personal fields come only to a user with the salary right; the server
// leaves them out otherwise. Its debug print never shows them.
struct PersonelKarti {
    PersonelSatiri satir;
    QString tcNo;
    QString iban;
    QString dogumTarihi;
    QString adres;
    QString acilDurum;
    QString notlar;
    bool kvkkGizli = true;
    QList<std::pair<QString, KayitOzeti>> kayitOzeti;
    QList<KayitSatiri> sonKayitlar;
    std::optional<qint64> aktifZimmet;
    std::optional<double> zimmetDegeri;
    std::optional<PersonelIzinleri> izinler;

    static PersonelKarti json(const Json &veri);
};
QDebug operator<<(QDebug d, const PersonelKarti &k);

struct PersonelZimmeti {
    qint64 id = 0;
    QString zimmetNo;
    QString ad;
    QString birim;
    QString zimmetTarihi;
    QString durum;
    double miktar = 0;
    bool gecikmis = false;

    static PersonelZimmeti json(const Json &m);
};

struct PersonelZimmetListesi {
    QList<PersonelZimmeti> items;
    // The warehouse's key of the person, to open its asset view.
    QString depoKisiAnahtar;

    static PersonelZimmetListesi json(const Json &m);
};

struct ZimmetOzetSatiri {
    qint64 personelId = 0;
    QString ad;
    QString departman;
    qint64 aktifKalem = 0;
    qint64 toplamKalem = 0;
    qint64 gecikmis = 0;
    std::optional<double> toplamDeger;

    static ZimmetOzetSatiri json(const Json &m);
};

struct ZimmetOzeti {
    QList<ZimmetOzetSatiri> items;
    qint64 personelDisiAktif = 0;
    bool degerGizli = false;

    static ZimmetOzeti json(const Json &m);
};

} // namespace tarvix
