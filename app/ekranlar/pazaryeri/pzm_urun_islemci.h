#pragma once

// The product listings' writes of a channel: stock and price in one request, opening or closing a
// listing for sale, and the catalogue sync; plus the texts and readers of the price cells.

#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/tarvix_shared/core/json_fwd.h"
#include "app/kit/dpx_sayi.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace tarvix {

class Kapsayici;

// The answer of a stock-and-price write: the server's message and each part's outcome, absent
// when the reply's data holds no object for that part.
struct PzmStokFiyatSonucu {
    QString mesaj{};
    std::optional<bool> stok{}, fiyat{};

    static PzmStokFiyatSonucu zarftan(const Json &zarf);
    // A part came back and was refused.
    bool kismenBasarisiz() const { return (stok && !*stok) || (fiyat && !*fiyat); }
};

// A price as the cells show it: two decimals with a comma, no thousands separators, "" for none.
QString pzmFiyatMetni(std::optional<double> fiyat);
// The hub's typed numbers, read by the kit's one reader: "1.249" is 1249, "1.249,5" is 1249,5, and a
// point before one or two digits stays the decimal point ("12.5"), as these screens have always
// read it; at most `ondalik` decimals below 10^12, a minus too where eksi.
DpxSayiKurali pzmSayiKurali(int ondalik = 2, bool eksi = false);
// A typed amount with up to four decimals, a minus too. Refused or empty: none.
std::optional<double> pzmSayiOku(const QString &metin);
// A typed sale price: above 0 with at most two decimals.
std::optional<double> pzmFiyatOku(const QString &metin);

// "/pazaryeri/<kanal>" + kalan; a key that could steer the path is refused (a PzmHata with
// "gecersiz_kanal") before any request.
QString pzmKanalYolu(const QString &kanal, const QString &kalan = {});

class PzmUrunIslemci {
public:
    static constexpr bool kOturumaAit = true;
    static constexpr std::chrono::milliseconds kSenkronSuresi{180000};

    explicit PzmUrunIslemci(Kapsayici &kapsayici);
    explicit PzmUrunIslemci(PzmIstemci istemci);

    const PzmIstemci &istemci() const { return istemci_; }

    QCoro::Task<PzmStokFiyatSonucu> stokFiyat(QString kanal, qint64 mappingId, std::optional<double> fiyat,
                                              QString istekKimligi, std::optional<qint64> stok) const;
    QCoro::Task<QString> durum(QString kanal, qint64 mappingId, bool aktif, QString istekKimligi,
                               std::optional<qint64> stok) const;
    QCoro::Task<QString> senkron(QString kanal, QString istekKimligi) const;

    // The common write: only a status under 400 with an object body whose "success" is true is
    // accepted; a lost answer is the hub's open outcome.
    QCoro::Task<Json> _yaz(QString yol, Json govde, QString istekKimligi,
                           std::optional<std::chrono::milliseconds> zaman = std::nullopt) const;

private:
    PzmIstemci istemci_;
};

PzmUrunIslemci &pzmUrunIslemciProvider(Kapsayici &kapsayici);

} // namespace tarvix
