#pragma once

// The records of the till's product management: one page of the list with its counts, the
// query that asks for it, and the result of opening or closing products for sale. Their readers
// never fail: missing or ill-typed keys give the stated defaults.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// One product row: a stock card with its till-only fields.
struct KasaYonetimUrun {
    qint64 stokKartId = 0;
    QString ad{};
    QString kod{};
    QString barkod{};
    QString birim = QStringLiteral("Adet");
    QString satisBirim{};               // empty: the card's unit
    double anaStok = 0;                 // warehouse stock
    double kartKdv = 20;                // percent
    std::optional<double> kasaFiyati{}; // including VAT
    std::optional<double> kasaKdvOrani{};
    std::optional<double> satisStokMiktar{};
    std::optional<double> dusukStokLimiti{};
    bool satisaAcik = false;
    bool fiyatTanimli = false;
    bool tartilarakSatilir = false;
    bool isFavori = false;

    // The till may sell the smaller of its own stock and the warehouse's.
    double etkinStok() const;
    // Open for sale, with a limit, and the effective stock at or below it.
    bool stokDusuk() const;
    // The till's VAT rate, or the card's when the till has none.
    double kdv() const { return kasaKdvOrani.value_or(kartKdv); }

    static KasaYonetimUrun json(const Json &m);
    bool operator==(const KasaYonetimUrun &) const = default;
};

// The counts of the whole product set, whatever the filter.
struct KasaYonetimKpi {
    qint64 toplam = 0;
    qint64 acik = 0;
    qint64 acilacak = 0;
    qint64 fiyatsizAcik = 0;
    qint64 dusuk = 0;

    static KasaYonetimKpi json(const Json &m);
    bool operator==(const KasaYonetimKpi &) const = default;
};

// One page of the list, as the server filtered, counted and cut it.
struct KasaYonetimSayfasi {
    QList<KasaYonetimUrun> urunler{};
    qint64 sayfa = 1;
    qint64 sayfaBoyutu = 100;
    qint64 toplam = 0;
    KasaYonetimKpi kpi{};

    // At least 1.
    qint64 sayfaSayisi() const;

    static KasaYonetimSayfasi json(const Json &veri);
};

// The status filters the server knows, in the order they are offered, with their labels.
struct KasaYonetimDurumu {
    QString anahtar;
    QString etiket;
};
const QList<KasaYonetimDurumu> &ksYonetimDurumlari();

struct KasaYonetimSorgusu {
    QString arama{};
    QString durum = QStringLiteral("tum");
    qint64 sayfa = 1;
    qint64 adet = 100;

    // "q" (only when the trimmed text is not blank), "durum", "sayfa", "adet".
    QList<std::pair<QString, QString>> parametreler() const;
    bool operator==(const KasaYonetimSorgusu &) const = default;
};

size_t qHash(const KasaYonetimSorgusu &s, size_t tohum = 0);

// What opening or closing for sale did. Products without a till price are never opened.
struct KasaSatisaAcSonucu {
    qint64 acilan = 0;
    qint64 kapatilan = 0;
    qint64 atlananFiyatsiz = 0;

    static KasaSatisaAcSonucu json(const Json &veri);
    bool operator==(const KasaSatisaAcSonucu &) const = default;
};

} // namespace tarvix
