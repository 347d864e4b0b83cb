#pragma once

// A product's status on each sales channel, as the server computes it: listed, on sale, price,
// stock and, for users with the marketplace-finance right, the estimated profit of one unit with
// its breakdown. The records only pick, sort, count and format; every figure is the server's.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QRgb>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class HttpClient;

// The server's per-unit profit estimate on one channel, in lira.
struct UkKar {
    double satis = 0, maliyet = 0, komisyon = 0, kargo = 0, hizmet = 0, kdvFarki = 0, stopaj = 0, netKar = 0;
    std::optional<double> karMarji;

    static UkKar fromJson(const Json &json);
};

struct UkKanal {
    QString kanalKodu;
    bool aktif = true; // the integration is on
    bool listede = false;
    bool satista = false;
    bool reddedildi = false;
    std::optional<double> fiyat;
    std::optional<double> stok;
    QString link;
    std::optional<UkKar> kar;
    bool ayarEksik = false;

    // The display name from the channel table, or the code.
    QString ad() const;
    static UkKanal oku(const QString &kod, const Json &durum, const Json &kar, bool aktif);
};

// The answer's "data". A money field that holds a text which is no number fails the whole read.
struct UkDurum {
    QList<UkKanal> kanallar; // integration on first, the table's order within each group
    bool karIzin = false;
    std::optional<double> maliyet;
    QString paraBirimi = QStringLiteral("TRY");
    std::optional<double> kur;

    // The listed channels that carry a profit record, in list order.
    QList<UkKanal> karli() const;
    static UkDurum fromJson(const Json &data);
};

// "1.234,50 ₺", "-12,30 ₺".
QString ukTl(double tutar);
// "%12,35", "%20": up to two decimals, none written that are 0.
QString ukYuzde(double oran);
// The quantity as every display writes it: "1.612", "2,5".
QString ukStok(double stok);
// A caption in capitals letter by letter, without the Turkish i rules.
QString ukBaslik(const QString &metin);

// The summary card's cells and the note under it.
struct UkOzet {
    QString maliyet;
    QString fiyatAraligi;
    QString enKarli;       // only with karIzin
    QString zararEden;     // only with karIzin
    bool zararVar = false; // "Zarar eden" in red
    QString not_;
};
UkOzet ukOzet(const UkDurum &durum);

// A channel card's status pill.
struct UkDurumPili {
    QString metin;
    QRgb renk;
};
UkDurumPili ukDurumPili(const UkKanal &kanal);
inline const QString kUkAyarEksik =
    QStringLiteral("Bu kanalda komisyon/kargo varsayılanı girilmemiş; tahmin kaba.");
inline const QString kUkDipnot = QStringLiteral(
    "Tahmini kâr 1 adet için, güncel pazaryeri fiyatı ve kanal ayarlarındaki komisyon/kargo/hizmet "
    "varsayılanlarıyla hesaplanır (KDV dahil; net = cebe giren). Gerçek sipariş kârı Finans "
    "ekranlarındadır.");

// Columns of the channel cards for a width: 3 from 1100, 2 from 720, else 1.
int ukSutunSayisi(int genislik);

// Whether "Pazaryerinde aç" may open the link: a whole http or https address with a host and no
// user part. A link of any other scheme (a file, a program's handler) is not offered.
bool ukBaglantiAcilir(const QString &link);

// GET "/urun-kanal/durum" on the shared client (not the warehouse client): the envelope unwrapped,
// a transport failure as an ApiException.
QCoro::Task<UkDurum> ukDurumOku(HttpClient &client, qint64 kartId);

} // namespace tarvix
