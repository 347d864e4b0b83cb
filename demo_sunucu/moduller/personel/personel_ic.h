#pragma once

// The staff register of the stand-in (moduller/personel): departments, positions, people, their
// records (leave, overtime, advances, performance) and the devices, made on the first staff
// request from a fixed seed; the indexes the two large lists are paged through; and what the
// routes share: the rights, the frame of a route, the repeat-safe writes and the readers of a body.
#include "demo_sunucu/demo_json.h"
#include "demo_sunucu/demo_liste_dizini.h"
#include "demo_sunucu/demo_yonlendirici.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>

namespace tarvix::demo {
class DemoSunucu;
class DemoVeri;
struct DemoIstek;
struct DemoYanit;
} // namespace tarvix::demo

namespace tarvix::demo::personel {

// A person as the list filters and orders them; the pointer stays valid until the list changes.
struct KisiKaydi {
    const Json *kayit = nullptr;
    qint64 id = 0;
    bool aktif = true;
    qint64 departmanId = 0;
    qint64 pozisyonId = 0;
    QString sira;  // the folded full name the list is ordered by
    QString arama; // name, registry number, e-mail and phone, folded
};

// A record as the list filters and orders it.
struct KayitKaydi {
    const Json *kayit = nullptr;
    qint64 id = 0;
    QString tur;
    QString durum;
    qint64 personelId = 0;
    QString bas, bit; // days, yyyy-MM-dd; the creation day when the type has no dates
    double tarih = 0; // the record's moment, for the newest-first order
    QString arama;    // the person's name and the title, folded
};

struct Durum {
    bool uretildi = false;
    bool eskiSunucu = false;
    // Only the asset summary missing, as on a server from before it.
    bool eskiZimmet = false;
    int personelSayisi = 85;
    int kayitSayisi = 1700;
    Json departmanlar = Json::array(); // {id, ad, yonetici_id}
    Json pozisyonlar = Json::array();  // {id, ad, aciklama, departman_id (null: company-wide)}
    Json kisiler = Json::array();      // by id, rising; personal data included
    Json kayitlar = Json::array();     // by id, rising
    Json cihazlar = Json::array();
    // The large register's own asset lines of its generated people (the warehouse's fifteen
    // holders are too few to measure the asset view with): {"kisi_anahtar", "durum", "deger",
    // "gecikmis"}, keyed "s:<person id>".
    Json buyukZimmet = Json::array();
    qint64 sonrakiDepartman = 1, sonrakiPozisyon = 1, sonrakiKisi = 1, sonrakiKayit = 1, sonrakiCihaz = 1;
    // Moved by every write of the people or the records; the indexes follow them.
    qint64 kisiSurumu = 1, kayitSurumu = 1;
    QHash<qint64, qsizetype> kisiYeri, kayitYeri; // id → place in the array
    std::unique_ptr<DemoListeDizini<KisiKaydi>> kisiDizini;
    std::unique_ptr<DemoListeDizini<KayitKaydi>> kayitDizini;

    Json *kisi(qint64 id);
    Json *kayit(qint64 id);
    Json *departman(qint64 id);
    Json *pozisyon(qint64 id);
    Json *cihaz(qint64 id);
    // After an array grew or an item left: the places by id again, and the lists' counters moved.
    void kisilerDegisti();
    void kayitlarDegisti();
    DemoListeDizini<KisiKaydi> &kisiListesi();
    DemoListeDizini<KayitKaydi> &kayitListesi();
};

// Makes the register once, from a fixed seed, with the days counted back from the stand-in's today.
void uret(Durum &d, const DemoVeri &veri);

struct Baglam {
    DemoSunucu *sunucu;
    std::shared_ptr<Durum> d;
};
using Is = std::function<DemoYanit(Durum &, const DemoIstek &)>;

// The user's staff right ("view", "create", "edit", "delete", "approve", "salary"); the owner holds all.
bool yetkili(const DemoIstek &i, const char *eylem);
// The cash right (writing a cash or bank movement) and the payment right (using the accounts).
bool nakitYetkili(const DemoIstek &i);
bool odemeYetkili(const DemoIstek &i);
// The rights block the lists carry.
Json izinler(const DemoIstek &i);
DemoYanit yetkiYok(const char *eylem);
// A 422 with the field's message under "data"."hatalar".
DemoYanit alanHatasi(const char *alan, const QString &mesaj);
// A 422 with every field's message (a non-empty object) under "data"."hatalar", the first as the text.
DemoYanit alanHatalari(const Json &hatalar);
// The frame of every staff route: the old-server switch, the generated register, the right.
DemoIsleyici rota(Baglam b, const char *eylem, Is is);
// A write: the frame, then carried out once per "X-Istek-Kimligi" (the same id and body answer
// the first answer marked "tekrar"; another body under a used id is refused with 409).
DemoIsleyici yazma(Baglam b, const char *eylem, Is is);

qint64 tam(const Json &v);
double sayi(const Json &v);
QString metin(const Json &v);
QString kullaniciAdi(const DemoIstek &i);

// Monday to Friday from the first day to the last, both counted (at most 400 days looked at).
int isGunu(const QDate &bas, const QDate &bit);
// The "ad" of the item of that id in a list of departments or positions; empty when none.
QString adiyla(const Json &liste, qint64 id);
// The full name of a person record.
QString adSoyad(const Json &k);
// A person as the lists show them: never the personal data.
Json kisiSatiri(Durum &d, const Json &k);

// The record types of the register as the options send them, and the labels of a type's statuses.
Json turTanimlari();
const Json *turTanimi(const QString &tur);
QString durumEtiketi(const QString &tur, const QString &durum);
// A record as the lists show it, for this user: the amount hidden without the salary right, the
// transitions the user may take marked.
Json kayitSatiri(Durum &d, const Json &r, const DemoIstek &i);

// The route groups.
void kisiYollari(Baglam b);
void kayitYollari(Baglam b);
void orgYollari(Baglam b);

} // namespace tarvix::demo::personel
