#pragma once

// The marketplace hub of the stand-in: six channels' orders, questions and product listings, made
// at the first hub request with a fixed seed from the word lists of veri/pazaryeri/kelimeler.json
// and the warehouse's demo cards (their barcodes and stock codes, through DemoStok), held in memory
// as compact records and written out as the hub's JSON.

#include "demo_sunucu/demo_json.h"
#include "demo_sunucu/demo_satislar.h"
#include "demo_sunucu/demo_yonlendirici.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tarvix::demo {

class DemoSunucu;
struct DemoIstek;

namespace pazaryeri {

inline const QStringList kKanallar{QStringLiteral("trendyol"),  QStringLiteral("hepsiburada"),
                                   QStringLiteral("n11"),       QStringLiteral("pttavm"),
                                   QStringLiteral("trendruum"), QStringLiteral("pazarama")};

struct Kalem {
    qint64 id = 0;
    QString baslik, barkod, sku, gorsel;
    int adet = 1;
    double fiyat = 0, indirim = 0;
    double komisyonOran = 0.18, birimMaliyet = 0, kargo = 0, hizmet = 0;
    bool komisyonTahmini = false, kargoTahmini = false;
    double tutar() const { return fiyat * adet - indirim; }
};

struct Siparis {
    QString kanal, no;
    QDateTime tarih;
    int musteri = 0; // index into the channel's buyers
    QString durum;
    QString kargo, takip;
    QString fatura; // "bekliyor", "kesildi" or "" (none yet)
    QString faturaNo;
    qint64 faturaId = 0; // the invoice stand-in's record of an issued invoice, 0 when none
    QDate faturaSonGun;
    int etiketSayisi = 0;
    QString etiketSon;
    std::vector<Kalem> kalemler;
    double tutar() const;
};

struct Alici {
    QString ad, il, ilce;
};

struct Soru {
    qint64 id = 0;
    QString kanal;
    QString metin, urun, barkod, musteri;
    QDateTime tarih;
    QString durum; // "WAITING_FOR_ANSWER", "ANSWERED", "REJECTED"
    QString cevap, kaynak, redSebep;
    bool gecikti() const;
};

// What the hub's writes changed on a listing (by channel and mapping id).
struct UrunDegisimi {
    std::optional<qint64> stok;
    std::optional<double> fiyat;
    std::optional<bool> aktif;
};

// One imported ad report: its campaign, period and product rows.
struct KampanyaSatiri {
    QString urun, barkod;
    double harcama = 0, ciro = 0, adet = 0, tiklama = 0;
};
struct KampanyaAktarimi {
    qint64 id = 0;
    QString kanal, kampanya, dosya, aktaran, olusturma;
    QDate bas, bit;
    bool kdvDahil = false;
    std::vector<KampanyaSatiri> satirlar;
};

struct Durum {
    DemoSunucu *sunucu = nullptr;
    bool hazir = false;
    bool eskiSunucu = false;
    int siparisSayisi = 600;
    QDateTime uretimAni;
    QHash<QString, std::vector<Siparis>> siparisler; // by channel, oldest first
    // A channel's orders without copying them (QHash::value copies all 20,000 of a large set).
    const std::vector<Siparis> &kanalSiparisleri(const QString &kanal) const {
        static const std::vector<Siparis> kBos;
        const auto it = siparisler.constFind(kanal);
        return it == siparisler.constEnd() ? kBos : *it;
    }
    QHash<QString, std::vector<Alici>> alicilar;
    std::vector<Soru> sorular;
    std::vector<Json> kartlar; // the warehouse's cards the lines were made from
    qint64 sonKalemId = 0;
    qint64 sonSoruId = 0;
    int cekimSayaci = 0;
    QHash<QString, QDateTime> sonCekim; // by channel
    // "/_demo/pazaryeri" {"uzun_cekim": true}: a pull runs 20 s, a pull meanwhile gets 409.
    bool uzunCekim = false;
    QHash<QString, QDateTime> cekimBitis; // by channel, while a long pull runs
    // "/_demo/pazaryeri" {"kirp": true}: order lists say they were cut ("kirpilan_kanallar").
    bool kirp = false;
    Json kelimeler;
    QHash<QString, UrunDegisimi> urunDegisimleri; // "kanal:mapping_id"
    std::vector<KampanyaAktarimi> kampanyalar;
    qint64 sonKampanyaId = 0;
    // "/_demo/pazaryeri" {"fiyat_hatasi": true}: the price part of a stock-and-price write is
    // refused while the stock part succeeds; {"senkron_ms": n}: how long a catalogue sync runs.
    bool fiyatHatasi = false;
    int senkronMs = 3000;
    // {"ilan_sayisi": n}: every channel lists n listings (up to 20,000), the warehouse's cards
    // followed by plain read-only ones, for the products tab's benchmark.
    int ilanSayisi = 0;
    // "/_demo/pazaryeri/etiket" {"ortak_etiket_yok": true}: no common label for any order.
    bool ortakEtiketYok = false;
    // Issued invoices not forwarded to the marketplace ("kanal:no"), and the switch that makes
    // forwarding fail (pazaryeri_fatura.cpp).
    QSet<QString> iletilmeyenFaturalar;
    bool faturaIletimHatasi = false;

    // Makes the data once, at the first request (the warehouse's cards exist by then).
    void hazirla();
    Siparis *bul(const QString &kanal, const QString &no);
    // A new order at now, in status yeni.
    Siparis &yeniSiparis(const QString &kanal, int sira);
    const Alici &alici(const Siparis &s) const;
};

// The orders of the channels given as the home page adds them up (pazaryeri_satislari.cpp):
// durum makes the data and gives it, none while the orders answer as a server without them; the
// turnover sums each order's amount (siparisTutari, as the channel screens' lists do) or its
// lines' (as the hub's summaries do); siparisYolu is the channels' order list ("%1" for the
// channel); yeni places a new order of a channel and gives its number.
std::shared_ptr<DemoSatislar> satislar(std::function<Durum *()> durum, QStringList kanallar,
                                       bool siparisTutari, QString siparisYolu,
                                       std::function<QString(Durum &, const QString &)> yeni);

// The label prints reported to the label module, and the common label's switch
// (pazaryeri_etiket_basim.cpp).
void etiketBasimKaydet(DemoSunucu &sunucu, std::shared_ptr<Durum> d);

// Generation (pazaryeri_uretici.cpp).
void uret(Durum &d);

// The JSON of the hub (pazaryeri_json.cpp); karGor: the reader may see profit and cost.
QString durumGrubu(const QString &durum);
QString durumEtiketi(const QString &durum);
Json satirJson(const Durum &d, const Siparis &s, bool karGor);
// A line's money, each figure rounded to the kuruş as the JSON shows it; summaries add these
// up without building the line's JSON.
struct KalemFinansi {
    double fiyat = 0, komisyon = 0, kargo = 0, hizmet = 0, maliyet = 0, kdv = 0, stopaj = 0, araKar = 0,
           netKar = 0;
};
KalemFinansi kalemFinansi(const Kalem &k);
Json kalemFinansJson(const Kalem &k);
Json siparisFinansJson(const Siparis &s);
QString faturaGecikme(const Siparis &s, const QDate &bugun);
// The channel home's summary of a month (YYYY-MM), computed from the channel's orders.
Json anaSayfaOzeti(const Durum &d, const QString &kanal, const QString &ay, bool karGor);
// The orders tab's summary of a month, narrowed by search and status group
// (pazaryeri_siparis_ozeti.cpp); money only with karGor.
Json siparisOzeti(const Durum &d, const QString &kanal, const QString &ay, const QString &q,
                  const QString &durum, bool karGor);

// The finance reads (pazaryeri_finans.cpp): "finans", "finans/gun" and "/pazaryeri/kar-panosu".
// sar wraps a path as every hub path (old-server switch, data made, channel key, view right);
// karGor tells whether the reader holds the finance right.
using HubSarici = std::function<DemoIsleyici(std::function<DemoYanit(Durum &, const DemoIstek &)>)>;
using KarYetkisi = std::function<bool(const DemoIstek &)>;
void finansKaydet(DemoSunucu &s, const HubSarici &sar, const KarYetkisi &karGor);
// An order's row of the profit board, its costs as its detail's finance block shows them; ciro is
// the order's amount as the home page and the web store's overview count it.
DemoKarSatisi karSatisi(const Siparis &s, double ciro);

// An order's invoice (pazaryeri_fatura.cpp): its state in the detail (kesebilir: the reader holds
// invoices.create), the preview and the issue. sar wraps a hub path with its right, yaz a write
// with its right under its request id; kesebilir tells whether the reader may issue.
using Isleyicisi = std::function<DemoYanit(Durum &, const DemoIstek &)>;
using HubYetkili = std::function<DemoIsleyici(const char *yetki, Isleyicisi)>;
using HubYazici = std::function<DemoIsleyici(const char *yetki, const QString &tur, Isleyicisi)>;
Json faturaJson(const Durum &d, const Siparis &s, bool kesebilir);
void faturaKaydet(DemoSunucu &s, const std::shared_ptr<Durum> &d, const HubYetkili &sar, const HubYazici &yaz,
                  const KarYetkisi &kesebilir);

} // namespace pazaryeri
} // namespace tarvix::demo
