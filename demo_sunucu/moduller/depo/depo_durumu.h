#pragma once

#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_json.h"
#include "demo_sunucu/demo_yanit.h"
#include "demo_sunucu/demo_yonlendirici.h"

#include <QHash>
#include <QString>

#include <functional>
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
    // Each exact barcode and code ("barkod", "kod" and the "ek_barkodlar" a card also answers to)
    // → the ids of the cards that carry it, kept by anahtarYenile; a scan is resolved from it.
    QHash<QString, QList<qint64>> kodDizini;
    std::vector<QStringList> dizinliKodlar; // what each card is filed under, same order as kartlar
    QHash<qint64, qsizetype> kartSirasi;    // card id → index in kartlar
    Json depolar = Json::array();           // {id, ad, kod, sehir, ilce, adres, …, aktif}
    Json lokasyonlar = Json::array();       // {id, depo_id, koridor, raf, goz, kod, ad}
    Json hareketler = Json::array();        // newest first
    Json projeler = Json::array();
    Json verilisYerleri = Json::array();
    qint64 sonHareketId = 0;
    qint64 sonLokasyonId = 0;
    qint64 sonProjeId = 0;
    qint64 sonVerilisId = 0;
    qint64 sonDepoId = 0;
    qint64 sonKartId = 0;
    qsizetype kafeKartSayisi = 0; // the cafe's stock cards, last in the catalogue
    qint64 surum = 0;             // grows with every write, so that what is read from the cards can be kept
    // The first answer of each write by its operation id ("X-Istek-Kimligi"), per user and path.
    QHash<QString, DemoYanit> yazmaYanitlari;
    // What the dashboard counts of the other tools' data, set by their modules (0 while unset).
    std::function<qint64()> acikTransferSayisi;
    std::function<qint64()> aktifZimmetSayisi;

    Json *kart(qint64 id);
    Json *depo(qint64 id);
    Json *lokasyon(qint64 id);
    QString depoAdi(qint64 id) const;
    // Appends a card and its search key.
    void kartEkle(Json kart);
    void anahtarYenile(qsizetype sira);
    // The cards that carry exactly this barcode or code, in the catalogue's order.
    QList<const Json *> koduTasiyanlar(const QString &kod) const;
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
void urunleriKaydet(DemoSunucu &sunucu, DepoDurumu &d);  // depo_urunler.cpp
void urunKayitKaydet(DemoSunucu &sunucu, DepoDurumu &d); // depo_urun_kayit.cpp
void aktarimKaydet(DemoSunucu &sunucu, DepoDurumu &d);   // depo_aktarim.cpp
void transferKaydet(DemoSunucu &sunucu, DepoDurumu &d);  // depo_transfer.cpp
void sayimKaydet(DemoSunucu &sunucu, DepoDurumu &d);     // depo_sayim.cpp
void zimmetKaydet(DemoSunucu &sunucu, DepoDurumu &d);    // depo_zimmet.cpp
// The dashboard and a warehouse's detail (depo_panel.cpp).
void panelKaydet(DemoSunucu &sunucu, DepoDurumu &d);
// Currency prices (depo_doviz.cpp).
void dovizKaydet(DemoSunucu &sunucu, DepoDurumu &d);
// A movement as the lists show it: the card's and the warehouse's names put in (depo.cpp).
Json hareketSatiri(DepoDurumu &d, const Json &h);
// Price agreements (depo_fiyat.cpp).
void fiyatKaydet(DemoSunucu &sunucu, DepoDurumu &d);
// The product card, its cover picture and its per-channel status (depo_kart.cpp).
void kartKaydet(DemoSunucu &sunucu, DepoDurumu &d);
// The warehouse as the other modules write to it (depo_stok.cpp).
std::shared_ptr<DemoStok> depoStoku(std::shared_ptr<DepoDurumu> d);

} // namespace tarvix::demo::depo
