#pragma once

// What the product window hands back to the menu notifier: the product body, the recipe lines and
// a newly picked picture. The window writes nothing; the notifier sends these in that order.

#include "app/ekranlar/kafe/kafe_menu.h"
#include "app/kit/yuklenecek_gorsel.h"

#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

// The server's words in a product body: "kitchen", "bar", "service", "cashier".
QString kafeIstasyonSunucuAdi(KafeIstasyon istasyon);
// "no_stock", "direct_stock", "recipe".
QString kafeStokTipiSunucuAdi(KafeStokTipi tip);

// One recipe line as the server exchanges it; the name is shown only and never sent.
struct KafeReceteSatiri {
    qint64 stokKartId = 0;
    QString ad{};
    double miktar = 1;
    QString birim{};
    double fireOrani = 0;
    bool opsiyonel = false;

    // Lenient: the first of the known keys that holds a value.
    static KafeReceteSatiri json(const Json &m);
    // {"stok_kart_id", "miktar", "birim", "fire_orani", "opsiyonel"}.
    Json toJson() const;
    bool operator==(const KafeReceteSatiri &) const = default;
};

struct KafeUrunTaslagi {
    QString ad{};
    qint64 kategoriId = 0;
    double fiyat = 0;
    std::optional<double> indirimliFiyat{};
    double kdv = 10;
    KafeIstasyon istasyon = KafeIstasyon::mutfak;
    QString aciklama{};
    KafeStokTipi stokTipi = KafeStokTipi::stoksuz;
    qint64 stokKartId = 0;
    QList<KafeVaryant> varyantlar{};
    QList<KafeOpsiyon> opsiyonlar{};
    QList<KafeReceteSatiri> recete{};
    // The window holds the whole recipe (new product, or read) and it was edited.
    bool receteGonder = false;
    std::optional<YuklenecekGorsel> gorsel{};

    // The product write's body, keys in a fixed order: "ad", "kategori_id", "fiyat",
    // "indirimli_fiyat" (null without one), "kdv", "istasyon", "aciklama", "tip", "stok_kart_id"
    // (direct stock only), "varyantlar", "opsiyonlar". The two lists are complete sets.
    Json govde() const;
    bool operator==(const KafeUrunTaslagi &) const = default;
};

} // namespace tarvix
