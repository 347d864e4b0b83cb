#pragma once

// What a new common price would do on each channel of a product: the matched channels, the profit
// and margin per channel, the current price spread, the lowest common price that loses nowhere,
// the sentences that tell differing prices, and the reading and writing of amounts. Pure
// functions over the list's records.

#include "app/tarvix_shared/features/fiyat_yonetimi/toplu_fiyat_models.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

struct KarSonuc {
    double kar = 0;  // per sale, 2 decimals; negative is a loss
    double marj = 0; // percent of the price, 1 decimal
    bool dusuk() const { return kar >= 0 && marj < 5; }
    bool operator==(const KarSonuc &) const = default;
};

struct PazaryeriOnizleme {
    FiyatSutun sutun{};
    FiyatHucre hucre{};
    std::optional<double> fiyat{};
    std::optional<KarSonuc> kar{};

    bool zarar() const { return kar && kar->kar < 0; }
    // What the customer pays while the channel's campaign runs; none without a campaign.
    std::optional<double> musteriOder() const;
};

struct MevcutFiyatOzeti {
    std::optional<double> enAz{};
    std::optional<double> enCok{};
    int farkli = 0; // prices that print alike with 2 decimals count once
    int fiyatli = 0;
    int fiyatsiz = 0;
    bool operator==(const MevcutFiyatOzeti &) const = default;
};

using EslesenHucre = std::pair<FiyatHucre, FiyatSutun>;

// The product's cells in column order; the web column only with web.
QList<EslesenHucre> eslesenler(const FiyatUrun &urun, const QList<FiyatSutun> &sutunlar, bool web = false);
// The cell under the first web column, none when there is none.
std::optional<FiyatHucre> webHucresi(const FiyatUrun &urun, const QList<FiyatSutun> &sutunlar);
KarSonuc karHesapla(double fiyat, double kargo, double kdv, double komisyon, double maliyet);
// The previews at yeniFiyat (counts only above 0), else the server's current figures.
QList<PazaryeriOnizleme> onizle(const FiyatUrun &urun, const QList<FiyatSutun> &sutunlar, bool web,
                                std::optional<double> yeniFiyat);
// The lowest common price that loses nowhere, from the largest loss limit up, at most 50 tries.
std::optional<double> ortakEnAzFiyat(const FiyatUrun &urun, const QList<FiyatSutun> &sutunlar, bool web);
// The spread of the current marketplace prices (the web store left out).
MevcutFiyatOzeti mevcutOzet(const FiyatUrun &urun, const QList<FiyatSutun> &sutunlar);
// "Bak, Trendyol'da 100,00 ₺; n11'de 90,00 ₺ girmişsin." when the marketplaces differ, else none.
std::optional<QString> farkliFiyatCumlesi(const FiyatUrun &urun, const QList<FiyatSutun> &sutunlar);
// "Trendyol, Hepsiburada ve n11'de".
QString adlarDa(const QList<FiyatSutun> &sutunlar);
QString bulunmaEki(const QString &kod, const QString &ad);
// "1.234,50 ₺", "-5,00 ₺".
QString tl(double tutar);

} // namespace tarvix
