#pragma once

// The channel home's summary of one month: the month's order counts by status, the invoices
// waiting and near or past their deadline, the best sellers, and today's and yesterday's figures.
// One read serves the month section and the today/yesterday section of the home tab.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QDate>
#include <QList>
#include <QString>

#include <exception>
#include <optional>

namespace tarvix {

struct PzmGunOzeti {
    qint64 siparis = 0;
    double ciro = 0, netKar = 0, araKar = 0, komisyon = 0, kargo = 0, maliyet = 0, kdv = 0, stopaj = 0,
           giderToplam = 0;
    std::optional<double> hizmet{}; // only when the day carries it
    static PzmGunOzeti json(const Json &o);
};

struct PzmCokSatan {
    qint64 stokKartId = 0;
    QString barkod{}, sku{}, gorsel{}, baslik{};
    double adet = 0, ciro = 0;
    static PzmCokSatan json(const Json &o);
    // The barcode, else the stock code.
    QString kod() const { return barkod.isEmpty() ? sku : barkod; }
};

struct PzmAnaOzet {
    QString ay{};
    Json sayim = Json::object();
    qint64 faturaBekleyen = 0, faturaSonGun = 0, faturaGecikmis = 0;
    bool sonGunVar = false; // "fatura" carries a non-null "son_gun": the deadline card shows
    PzmGunOzeti bugun{}, dun{};
    QList<PzmCokSatan> enCokSatan{};
    double ciroFark = 0;
    bool karGor = false, kargoTahmini = false;

    static PzmAnaOzet json(const Json &veri);
    // A count of "sayim" by its key.
    qint64 sayi(const char *anahtar) const;
};

// "2025-03" → "Mart 2025"; a part that is no number falls back on bugun's, a month is clamped to 1..12.
QString pzmAyEtiketi(const QString &ay, const QDate &bugun);
// The year and month of a month text, each falling back on bugun's.
std::pair<int, int> pzmAyParcalari(const QString &ay, const QDate &bugun);
// YYYY-MM of a year and a month.
QString pzmAyMetni(int yil, int ay);
// The month before and after; the next of December is January of the next year.
QString pzmOncekiAy(const QString &ay, const QDate &bugun);
QString pzmSonrakiAy(const QString &ay, const QDate &bugun);
// The month text is bugun's month or later (no "next" from there).
bool pzmAySonMu(const QString &ay, const QDate &bugun);
// The text of a failed summary read: the refusal's or transport failure's message, else
// "Bağlantı hatası".
QString pzmOzetHata(std::exception_ptr hata);

} // namespace tarvix
