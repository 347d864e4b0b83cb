#pragma once

// The records of the receipt history and of one receipt in full. Their readers never fail:
// missing or ill-typed keys give the stated defaults. The returns window reads the same ones.

#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"
#include "app/ekranlar/kasa/cekirdek/kasa_odeme.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// One request of the history. Empty texts and a user id of 0 are not sent; the page always is.
struct KasaGecmisSorgusu {
    QString ilkGun{}; // "yyyy-MM-dd"
    QString sonGun{};
    QString arama{};
    QString fisNo{};
    qint64 kullanici = 0;
    QString tur{};
    int sayfa = 1;

    // The query pairs: "tarih1", "tarih2", "q", "fis_no", "kullanici", "tip", "sayfa", in this
    // order, texts trimmed.
    QList<std::pair<QString, QString>> parametreler() const;

    bool operator==(const KasaGecmisSorgusu &) const = default;
};

size_t qHash(const KasaGecmisSorgusu &s, size_t tohum = 0);

// One receipt of the history list.
struct KasaGecmisSatiri {
    qint64 satisId = 0;
    QString fisNo{};
    double toplam = 0;
    QString odemeYontemi{}; // a payment-method code as the server sent it
    QString tarih{};
    QString kasiyer{};
    QString tur = QStringLiteral("normal"); // "iade" or "normal"

    bool iadeMi() const { return tur == QLatin1String("iade"); }

    static KasaGecmisSatiri json(const Json &m);
    bool operator==(const KasaGecmisSatiri &) const = default;
};

// One page of the history.
struct KasaGecmisSayfasi {
    QList<KasaGecmisSatiri> satirlar{};
    qint64 toplam = 0;
    qint64 sayfaBoyutu = 0;
    qint64 sayfaSayisi = 1; // never below 1
    qint64 sayfa = 1;
    QString kapsam{}; // "kendi": the server lists the user's own receipts only

    // The reply's "data": a bare list is one page of rows.
    static KasaGecmisSayfasi json(const Json &veri);
    bool operator==(const KasaGecmisSayfasi &) const = default;
};

// One line of a receipt. A manual line ("elle") was sold without a product card; its refunds are
// counted by quantity and amount, a product line's by stock.
struct KasaFisSatiri {
    double miktar = 0;
    qint64 urunId = 0;
    qint64 satirId = 0;
    bool elle = false;
    double iadeEdilen = 0;
    double iadeEdilebilir = 0; // never below 0
    QString ad{};
    QString birim = QStringLiteral("Adet");
    QString tabanBirim{}; // the product's stock unit; may be empty
    double birimFiyat = 0;
    double tutar = 0;
    std::optional<double> iadeEdilebilirTutar{}; // manual lines only

    static KasaFisSatiri json(const Json &m);
    bool operator==(const KasaFisSatiri &) const = default;
};

// One receipt in full, GET "/kasa/history/{id}".
struct KasaFisDetayi {
    KasaGecmisSatiri satir{};
    double araToplam = 0;
    double indirim = 0;
    double kdv = 0;
    double paraUstu = 0;
    QString not_{};
    QList<KasaFisSatiri> satirlar{};
    QList<KasaOdeme> odemeler{}; // payments of an unknown type are left out
    Json fis = Json::object();   // the receipt the server made for printing; empty when none

    // The reply's "data" object.
    static KasaFisDetayi json(const Json &veri);
    bool operator==(const KasaFisDetayi &) const = default;
};

// A reprint from the history when the server kept no receipt object for it: marked
// "*** YENİDEN BASIM ***", so a copy is never taken for the original.
KasaFis ksYenidenBasimFisi(const KasaFisDetayi &detay);

} // namespace tarvix
