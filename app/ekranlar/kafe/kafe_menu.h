#pragma once

// The cafe menu as the point of sale and the menu editor read it: categories and products, each
// product with its variants, options, station and stock type.

#include "app/ekranlar/kafe/kafe_veri.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {

// How a product's stock is counted.
enum class KafeStokTipi { stoksuz, direkt, recete };
KafeStokTipi kafeStokTipiOku(const Json &v);
QString kafeStokTipiKelimesi(KafeStokTipi tip);
QString kafeStokTipiEtiketi(KafeStokTipi tip);

// A mutually exclusive choice of a product (a size).
struct KafeVaryant {
    qint64 id = 0; // 0: not stored yet
    QString grup;
    QString ad;
    double fiyatFarki = 0;
    bool varsayilan = false;
    bool aktif = true;
    qint64 sira = 0;

    static KafeVaryant json(const Json &m);
    Json toJson() const;
    bool operator==(const KafeVaryant &) const = default;
};

// An add-on of a product; several may be chosen per group, up to azamiSecim.
struct KafeOpsiyon {
    qint64 id = 0;
    QString grup;
    QString ad;
    double fiyatFarki = 0;
    int azamiSecim = 1; // 1..20
    bool aktif = true;
    qint64 sira = 0;
    qint64 stokKartId = 0;
    std::optional<double> stokMiktar;
    QString stokBirim;

    static KafeOpsiyon json(const Json &m);
    Json toJson() const;
    bool operator==(const KafeOpsiyon &) const = default;
};

struct KafeKategori {
    qint64 id = 0;
    QString ad;
    qint64 sira = 0;
    KafeIstasyon istasyon = KafeIstasyon::mutfak;
    bool aktif = true;
    bool qrGoster = true;

    static KafeKategori json(const Json &m);
    bool operator==(const KafeKategori &) const = default;
};

struct KafeUrun {
    qint64 id = 0;
    qint64 kategoriId = 0;
    QString ad;
    QString aciklama;
    double fiyat = 0;                     // list price
    std::optional<double> indirimliFiyat; // only when above 0
    double satisFiyati = 0;               // the price the point of sale sells at
    double kdv = 10;
    KafeIstasyon istasyon = KafeIstasyon::mutfak;
    QList<KafeVaryant> varyantlar;
    QList<KafeOpsiyon> opsiyonlar;
    QStringList alerjenler;
    QString gorsel;
    bool aktif = true;
    bool qrGoster = true;
    qint64 sira = 0;
    KafeStokTipi stokTipi = KafeStokTipi::stoksuz;
    qint64 stokKartId = 0;
    qint64 receteBilesenSayisi = 0;

    // Some variant or option is active: the product window opens before adding.
    bool secenekli() const;
    // The list price is above the sale price by more than 0.004.
    bool indirimde() const { return fiyat - satisFiyati > 0.004; }

    static KafeUrun json(const Json &m);
    bool operator==(const KafeUrun &) const = default;
};

struct KafeMenu {
    QList<KafeKategori> kategoriler; // by order, then id
    QList<KafeUrun> urunler;         // by order, then id

    std::optional<KafeKategori> kategori(qint64 id) const;
    // The products of a category in menu order; 0 gives all.
    QList<KafeUrun> kategorideki(qint64 kategoriId) const;
    // The active products: with a search text those whose name's search key holds the text's (all
    // categories), without one those of the category (all for 0).
    QList<KafeUrun> satistakiler(const QString &arama = {}, qint64 kategoriId = 0) const;

    static KafeMenu json(const Json &veri);
    bool operator==(const KafeMenu &) const = default;
};

} // namespace tarvix
