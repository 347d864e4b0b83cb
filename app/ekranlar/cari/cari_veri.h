#pragma once

// The account card as the detail request returns it, and its parts that other records reuse.
// Read leniently: every field gets a usable value whatever keys the server sent.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

// The components of an account's balance.
struct CariBakiyeOzet {
    double bakiye = 0;
    double acilis = 0;
    double faturaBorc = 0;
    double faturaAlacak = 0;
    double hareketBorc = 0;
    double hareketAlacak = 0;

    static CariBakiyeOzet json(const Json &m);
    bool operator==(const CariBakiyeOzet &) const = default;
    // None for a missing, non-object or empty value.
    static std::optional<CariBakiyeOzet> oku(const Json &v);
};

// A reference to another record: an id above 0 and maybe a name.
struct CariRef {
    qint64 id = 0;
    QString ad{};

    // An object with an id above 0 (name from "baslik", "ad" or "name"), or a bare id; else none.
    static std::optional<CariRef> oku(const Json &v);
    bool operator==(const CariRef &) const = default;
};

struct CariBanka {
    QString bankaAdi{};
    QString iban{};
    QString hesapSahibi{};

    static CariBanka json(const Json &m);
    // No bank name and no IBAN; the holder does not count.
    bool bos() const;
    Json toJson() const;
};

// A branch of the account; id 0 for one not yet stored.
struct CariSube {
    qint64 id = 0;
    QString subeAdi{};
    QString subeKodu{};
    QString yetkiliKisi{};
    QString telefon{};
    QString eposta{};
    QString postaKodu{};
    QString sehir{};
    QString ilce{};
    QString adres{};

    static CariSube json(const Json &m);
    bool bos() const;
    Json toJson() const;
};

struct CariIletisimKisisi {
    qint64 id = 0;
    QString adSoyad{};
    QString gorev{};
    QString eposta{};
    QString telefon{};
    QString telefon2{};
    QString notlar{};

    static CariIletisimKisisi json(const Json &m);
    bool bos() const;
    Json toJson() const;
};

// One customer or supplier account, whole.
struct CariDetay {
    Json ham = Json::object(); // as it came, for keys the record does not model
    qint64 id = 0;
    QString baslik{};
    QString unvan{};
    QString adiSoyadi{};
    QString tip = QStringLiteral("musteri"); // "musteri", "tedarikci" or "her_ikisi"
    QString cariKodu{};
    QString resim{};
    bool aktif = true;
    QString yetkiliAdi{};
    QString telefon{};
    QString telefon2{};
    QString sabitTelefon{};
    QString faks{};
    QString eposta{};
    QString website{};
    QString digerIletisim{};
    QString adres{};
    QString sevkAdresi{};
    QString ilce{};
    QString sehir{};
    QString ulke{};
    QString postaKodu{};
    QString vergiNo{};
    QString vergiDairesi{};
    QString paraBirimi = QStringLiteral("TRY");
    QString notlar{};
    bool vergidenMuaf = false;
    double acilisBakiyesi = 0;
    double riskLimiti = 0; // 0: none set
    double sabitIskonto = 0;
    qint64 vadeGun = 0;
    QList<CariBanka> bankalar{};
    std::optional<CariRef> siniflandirma1{};
    std::optional<CariRef> siniflandirma2{};
    QList<CariIletisimKisisi> iletisimKisileri{};
    QList<CariSube> subeler{};
    QList<CariRef> yetkiliCalisanlar{};
    QString sonHareketTarihi{};
    QString olusturma{};
    QString guncelleme{};
    qint64 pasifFatura30g = 0; // invoices linked in the last 30 days while passive
    std::optional<CariBakiyeOzet> bakiyeOzet{};

    static CariDetay json(const Json &m);

    // The first name it has; "İsimsiz cari" when none.
    QString gorunenAd() const;
    QString anaTelefon() const;
    // "ilçe / şehir / ülke", the empty ones left out.
    QString bolge() const;
};

} // namespace tarvix
