/*
 * Plain value types that carry data from the JSON readers to the widgets and hold no logic beyond
 * reading, comparing and listing query parameters. Defaults stand in the fields, so a record is
 * usable even when the server leaves something out. Larger records are built from smaller ones: a
 * page holds its rows and counts, a detail holds the question, the buyer's orders and the answer
 * limits. Optional fields tell a missing value from a zero.
 */
#pragma once

// The records behind a channel's customer questions, products and per-product sales tabs.
// Lenient readers: entries that are no objects are left out, nothing throws.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// durum is the code that filters use and durumEtiket the text to show; the list falls back to the
// code when the label is empty. soruTarihi stays a text and is formatted only when drawn.
struct PzmSoru {
    qint64 id = 0; // "soru_id", else "id" when that is missing or null
    QString soru{}, durum{}, durumEtiket{}, urunAdi{}, urunGorsel{}, urunUrl{}, musteriAd{}, soruTarihi{},
        kalan{}, cevap{}, cevapKaynagi{}, redSebep{}, redCevap{};
    // In the list, bekliyor picks the pill's colours and gecikti turns the time left red.
    bool bekliyor = false, gecikti = false;
    static PzmSoru json(const Json &o);
};

// The question list's query; it keys the cached pages.
struct PzmSoruSorgusu {
    // An empty text or a false flag means that this filter is off.
    QString durum{}, arama{};
    bool geciken = false, red = false;
    // Counts from 1. Changing a filter or the search must set it back to 1, as the new result may
    // have fewer pages.
    int sayfa = 1;
    QList<std::pair<QString, QString>> sorgu() const;
    bool operator==(const PzmSoruSorgusu &) const = default;
};
size_t qHash(const PzmSoruSorgusu &s, size_t seed = 0) noexcept;

// json() fills these by position, so reordering them means reordering the reader too.
struct PzmSoruSayilari {
    qint64 toplam = 0, bekleyen = 0, cevaplanan = 0, geciken = 0, redCevap = 0, cevapsiz = 0;
    static PzmSoruSayilari json(const Json &o);
};

struct PzmSoruSayfasi {
    QList<PzmSoru> sorular{};
    PzmSoruSayilari sayilar{};
    qint64 sayfa = 1, sayfaSayisi = 1, toplam = 0;
    static PzmSoruSayfasi json(const Json &veri);
};

struct PzmSoruMusteriSiparisi {
    QString siparisNo{}, tarih{};
    QString paraBirimi = QStringLiteral("TRY");
    double toplam = 0;
    bool buUrun = false;
    QList<QString> kalemler{}; // "title x3"
    static PzmSoruMusteriSiparisi json(const Json &o);
};

// siparisSayisi and toplamHarcama are the server's summary and are not worked out from siparisler,
// which may hold fewer orders.
struct PzmSoruDetayi {
    PzmSoru soru{};
    QList<PzmSoruMusteriSiparisi> siparisler{};
    qint64 siparisSayisi = 0;
    qint64 enAz = 10, enCok = 2000; // answer length limits in characters
    double toplamHarcama = 0;
    static PzmSoruDetayi json(const Json &veri);
};

struct PzmSoruCevabi {
    QString mesaj{};
    // May be empty, so test it before reading.
    std::optional<PzmSoru> soru{};
};

struct PzmUrun {
    qint64 id = 0;
    QString baslik{}, barkod{}, stokKodu{}, gorselUrl{}, durumEtiket{};
    std::optional<double> satisFiyat{}, buyboxFiyat{}, depoStok{};
    std::optional<qint64> stok{}, mappingId{};
    bool aktif = false;
    static PzmUrun json(const Json &o);
};

struct PzmUrunSayfasi {
    QList<PzmUrun> urunler{};
    qint64 toplam = 0, sayfa = 1;
    static PzmUrunSayfasi json(const Json &veri);
};

// The amounts default to 0, but marj stays empty when there is no margin to show.
struct PzmUrunSatisSatiri {
    QString baslik{}, barkod{}, sku{};
    std::optional<QString> gorsel{};
    qint64 siparisAdet = 0, satilanAdet = 0, iadeAdet = 0, iptalAdet = 0;
    double brutSatis = 0, indirim = 0, komisyon = 0, kargo = 0, hizmet = 0, kdv = 0, stopaj = 0, maliyet = 0,
           brutKar = 0, netKar = 0, iadeZarari = 0, iptalZarari = 0;
    std::optional<double> marj{};
    static PzmUrunSatisSatiri json(const Json &o);
};

// Filled by position in json(), so the field order matters here as well.
struct PzmUrunSatisRiski {
    qint64 toplamSiparis = 0, teslimSiparis = 0, iadeSiparis = 0, iptalSiparis = 0;
    double iadeOran = 0, iptalOran = 0, iptalIadeOran = 0, iadeZarari = 0, iptalZarari = 0;
    static PzmUrunSatisRiski json(const Json &o);
};

struct PzmUrunSatisOzeti {
    qint64 urunSayisi = 0, satilanAdet = 0;
    double brutSatis = 0, brutKar = 0, netKar = 0, maliyet = 0;
    static PzmUrunSatisOzeti json(const Json &o);
};

struct PzmUrunSatis {
    QString ay{}, ayEtiket{};
    // Pairs of month key and label; the label is never empty after json().
    QList<std::pair<QString, QString>> aylar{};
    bool kirpildi = false;
    qint64 sinir = 500;
    PzmUrunSatisOzeti ozet{};
    PzmUrunSatisRiski risk{};
    QList<PzmUrunSatisSatiri> urunler{};
    static PzmUrunSatis json(const Json &veri);
};

} // namespace tarvix
