#pragma once

// The agency side's records: client profiles and their pages, customer accounts, agreements,
// reports, social accounts and the overview. Each is read from an answer's data with the agency's
// lenient readers (a missing or odd value gives 0, an empty text, a default), never throwing;
// those that a screen shows in more ways keep their raw map.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace tarvix {

// A row's connected-account counts.
struct DjSosyalSayilari {
    qint64 instagram = 0;
    qint64 facebook = 0;
    qint64 linkedin = 0;

    static DjSosyalSayilari json(const Json &v);
};

// One row of the client list.
struct DjMusteriSatiri {
    qint64 id = 0;
    qint64 cariId = 0;
    qint64 icerikAdedi = 0;
    qint64 storyAdedi = 0;
    qint64 reelsVideoAdedi = 0;
    QString cariAdi, hizmetTipi, hizmetTipiAd, telefon, eposta, sorumluAd;
    QString durum; // "aktif" when empty
    double aylikUcret = 0;
    double reklamButcesi = 0;
    DjSosyalSayilari sosyalSayilari;
    Json ham = Json::object();

    static DjMusteriSatiri json(const Json &v);
    // "12 / 4 / 2": posts, stories, reels a month.
    QString adetMetni() const;
};

// The client list's summary.
struct DjMusteriOzet {
    qint64 toplam = 0;
    qint64 aktif = 0;
    double aylikCiro = 0;
    bool var = false; // the answer had a summary with at least one key

    static DjMusteriOzet json(const Json &v);
};

struct DjMusteriSayfasi {
    QList<DjMusteriSatiri> satirlar;
    qint64 toplam = 0;
    qint64 sayfa = 1;        // 1 only when the key is missing or null
    qint64 sayfaBoyutu = 30; // 30 only when the key is missing or null
    DjMusteriOzet ozet;

    static DjMusteriSayfasi json(const Json &veri);
    int toplamSayfa() const;
};

// A connected social account.
struct DjHesap {
    qint64 id = 0;
    qint64 cariId = 0;
    QString platform, kullaniciAdi, ad, hesapTuru, cariAdi, durum, disHesapId, isletmePortfoyAd, sonHata,
        sonYenilemeAt;
    QString avatarUrl;  // absolute
    QString tokenBitis; // "token_bitis", else "token_gecerlilik_bitis"
    bool otoYenileme = false;
    bool yenilenebilir = false;       // true by default for Instagram
    bool otoYenilemeDestekli = false; // true by default for Instagram
    bool onayGerekliFirma = false;
    std::optional<qint64> kalanGun;
    Json ham = Json::object();

    static DjHesap json(const Json &v, const QUrl &webKoku);
    bool bagli() const { return durum == u"bagli"; }
    // The user name, else the name, else the external account id.
    QString gorunenAd() const;
};

// Which platforms the server can connect (both true unless it says no).
struct DjHesapConfig {
    bool metaConfigured = true;
    bool linkedinConfigured = true;

    static DjHesapConfig json(const Json &v);
    bool hazir(const QString &platform) const;
};

struct DjHesapListesi {
    QList<DjHesap> hesaplar;
    DjHesapConfig config;

    static DjHesapListesi json(const Json &veri, const QUrl &webKoku);
    QList<DjHesap> bagliHesaplar() const;
};

// One client profile.
struct DjMusteriDetay {
    bool sorumluVar = false; // the answer has "sorumlu_personel_id" at all
    qint64 id = 0, cariId = 0, sorumluPersonelId = 0;
    qint64 icerikAdedi = 0, storyAdedi = 0, reelsVideoAdedi = 0;
    qint64 raporlamaGunu = 0;
    QString cariAdi, cariUnvan, telefon, eposta, hizmetTipi, hizmetTipiAd, baslangicTarihi, bitisTarihi,
        notlar, sorumluAd;
    QString durum; // "aktif" when empty
    double aylikUcret = 0, reklamButcesi = 0;
    bool musteriOnayiGerekli = true;
    QList<DjHesap> hesaplar;

    static DjMusteriDetay json(const Json &veri, const QUrl &webKoku);
};

// The answer of a profile save: the profile's id, or zatenVar when a profile of that account and
// service type exists (mevcutId).
struct DjMusteriKayit {
    qint64 id = 0;
    qint64 mevcutId = 0;
    bool zatenVar = false;
    QString mesaj;
};

// A customer account found by the search or made by the client form.
struct DjCari {
    qint64 id = 0;
    QString ad; // "ad", else "unvan"
    QString telefon;

    static DjCari json(const Json &v);
};

// A service agreement or an agreement template.
struct DjPaket {
    qint64 id = 0, cariId = 0, icerikLimiti = 0;
    bool isSablon = false, reklamYonetimiDahil = false, raporlamaDahil = false, otomatikYenilensin = false;
    QString cariAdi, paketAdi, baslangicTarihi, bitisTarihi, tahsilatDurumu;
    QString durum; // "aktif" when empty
    double aylikUcret = 0;

    static DjPaket json(const Json &v);
};

// One report page of a type.
struct DjRapor {
    QString tur;
    QList<Json> satirlar; // under the type's key, else "satirlar", else "items"
    Json toplamlar = Json::object();
    bool ayBagimsiz = false;
    Json ham = Json::object();

    static DjRapor json(const Json &veri, const QString &tur);
};

struct DjYaklasan {
    QString tip, baslik, tarih, cariAdi;

    static DjYaklasan json(const Json &v);
};

struct DjGonderiSayaclari {
    qint64 buAyPlanlanan = 0, buAyYayinlanan = 0, onayBekleyen = 0;
    bool var = false;

    static DjGonderiSayaclari json(const Json &v);
};

// One client's progress card of the overview.
struct DjMusteriKarti {
    qint64 id = 0, tamamlanan = 0, hedef = 0;
    QString cariAdi, hizmetTipi, hizmetTipiAd, siradakiTarih, odemeDurumu;
    Json ham = Json::object();

    static DjMusteriKarti json(const Json &v);
};

struct DjDashboard {
    Json counters = Json::object();
    QList<std::pair<QString, qint64>> sosyal; // post counts by status, in the answer's order
    QList<DjYaklasan> yaklasan;
    QList<DjMusteriKarti> musteriKartlari;
    DjGonderiSayaclari gonderiSayaclari;
    Json ham = Json::object();

    static DjDashboard json(const Json &veri);
    double tutar(const char *anahtar) const;
    qint64 sayac(const char *anahtar) const;
};

} // namespace tarvix
