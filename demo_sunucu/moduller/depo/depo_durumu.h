#pragma once

#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_json.h"
#include "demo_sunucu/demo_yanit.h"
#include "demo_sunucu/demo_yonlendirici.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace tarvix::demo {
class DemoStok;
class DemoSunucu;
class DemoVeri;
} // namespace tarvix::demo

namespace tarvix::demo::depo {

// The warehouse's data, made at start from the data folder and the generator, changed by writes.
// Cards keep their balances per warehouse in "depolar" and the total in "mevcut_miktar".
struct DepoDurumu {
    Json kartlar = Json::array();
    std::vector<QString> kartAnahtarlari; // the folded "ad kod barkod" of each card, same order
    QHash<qint64, qsizetype> kartSirasi;  // card id → index in kartlar
    Json depolar = Json::array();         // {id, ad, kod, sehir, ilce, adres, …, aktif}
    Json lokasyonlar = Json::array();     // {id, depo_id, koridor, raf, goz, kod, ad}
    Json hareketler = Json::array();      // newest first
    Json projeler = Json::array();
    Json verilisYerleri = Json::array();
    qint64 sonHareketId = 0;
    qint64 sonLokasyonId = 0;
    qint64 sonProjeId = 0;
    qint64 sonVerilisId = 0;
    qint64 sonDepoId = 0;
    qint64 sonKartId = 0;
    qint64 surum = 0; // grows with every write, so that what is read from the cards can be kept
    // The first answer of each write by its operation id ("X-Istek-Kimligi"), per user and path.
    QHash<QString, DemoYanit> yazmaYanitlari;

    Json *kart(qint64 id);
    Json *depo(qint64 id);
    Json *lokasyon(qint64 id);
    QString depoAdi(qint64 id) const;
    // Appends a card and its search key.
    void kartEkle(Json kart);
    void anahtarYenile(qsizetype sira);
    // The card's balance in a warehouse (0 when it has none there).
    static double bakiye(const Json &kart, qint64 depoId);
    // Sets the balance (adding the warehouse's row when missing) and the card's total.
    void bakiyeKoy(Json &kart, qint64 depoId, double miktar) const;
};

// Fills the state: the cards of "depo/kartlar" first, then generated ones up to urunSayisi, five
// warehouses with locations, projects, issue places and six months of movements. Fixed seed.
void depoVerisiUret(DepoDurumu &d, const DemoVeri &veri, int urunSayisi);

// "2025-03-05 14:07:00" of now, in local time.
QString depoSimdi();

// Whether the request's user may change warehouse data: the owner, a super administrator, a
// user without granular rights, or one holding "depo.edit".
bool depoYazabilir(const DemoIstek &istek);

// A write route: refused with 403 without the write right; an operation id already answered for
// this user and path gets that first answer again and changes nothing.
DemoIsleyici depoYazma(DepoDurumu &d, QString yol, DemoIsleyici isleyici);

QString dMetin(const Json &v); // a text, a number's text; empty otherwise
double dSayi(const Json &v);   // a number, or a text read as one ("," as the decimal point too)
qint64 dTam(const Json &v);    // a whole number, or a text read as one; 0 otherwise

void okumalariKaydet(DemoSunucu &sunucu, DepoDurumu &d);
void yazmalariKaydet(DemoSunucu &sunucu, DepoDurumu &d);
void urunleriKaydet(DemoSunucu &sunucu, DepoDurumu &d); // depo_urunler.cpp
void urunKayitKaydet(DemoSunucu &sunucu, DepoDurumu &d); // depo_urun_kayit.cpp
void aktarimKaydet(DemoSunucu &sunucu, DepoDurumu &d);   // depo_aktarim.cpp
// Price agreements (depo_fiyat.cpp).
void fiyatKaydet(DemoSunucu &sunucu, DepoDurumu &d);
// The product card, its cover picture and its per-channel status (depo_kart.cpp).
void kartKaydet(DemoSunucu &sunucu, DepoDurumu &d);
// The warehouse as the other modules write to it (depo_stok.cpp).
std::shared_ptr<DemoStok> depoStoku(std::shared_ptr<DepoDurumu> d);

} // namespace tarvix::demo::depo
