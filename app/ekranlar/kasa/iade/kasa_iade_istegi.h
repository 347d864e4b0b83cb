#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"
#include "app/ekranlar/kasa/cekirdek/kasa_odeme.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

// One line the cashier may give back: a product of the receipt (or scanned without one) or a
// manual line of the receipt, with how much of it comes back.
struct KasaIadeSatiri {
    // The maximum of a line that has none: a receipt-less line.
    static constexpr double kSinirsiz = 9999;

    qint64 urunId = 0; // 0 on a manual line
    bool elle = false;
    qint64 satirId = 0; // the receipt line of a manual line; 0 on a product line
    QString ad{};
    QString birim{};
    double birimFiyat = 0;
    double enFazla = kSinirsiz;
    double miktar = 0;

    // The item of the request body for this line.
    Json istek() const;
    // This line with the quantity, kept between 0 and the maximum.
    KasaIadeSatiri miktarla(double yeni) const;

    bool operator==(const KasaIadeSatiri &) const = default;
};

// The lines whose quantity is above 0, in order: what the return gives back.
QList<KasaIadeSatiri> ksIadeSecilen(const QList<KasaIadeSatiri> &satirlar);
// The shown estimate of the chosen lines; the server computes the amount it pays.
double ksIadeTahmini(const QList<KasaIadeSatiri> &satirlar);

// One press of "İade et": what goes to POST "/kasa/refund". The manager's PIN is no part of it;
// it is added only to the copy that goes on the wire, so it is never stored.
struct KasaIadeIstegi {
    QString islemId{};
    QString fisNo{};
    qint64 satisId = 0;
    QList<Json> kalemler{};
    std::optional<KsOdemeTipi> odemeTipi{};
    QString onayKullanici{};
    QString not_{};
    qint64 kasaId = 0;

    // No receipt: neither a receipt number nor a sale id.
    bool fissiz() const;
    // The body, keys in a fixed order. A receipt-less return is always refunded in cash; with a
    // receipt and no chosen type the server refunds the way the sale was paid.
    Json toJson() const;
};

// Whether a stored or sent body is a return without a receipt.
bool ksIadeGovdesiFissiz(const Json &govde);

// What the server answered for a return, or what the status question found for it.
struct KasaIadeSonucu {
    QString iadeNo{};
    double tutar = 0;
    QString odemeTipiMetni{};
    QList<KasaOdeme> odemeler{};
    bool nakitYerine = false; // a card-paid share refunded in cash with a manager's approval
    QString onaylayan{};
    bool tekrar = false; // the server had recorded this return already
    Json fis = Json::object();

    // From the reply's "data" object (or the status answer's "yanit"); tekrar, when given,
    // overrides the reply's own flag.
    static KasaIadeSonucu json(const Json &veri, std::optional<bool> tekrar = std::nullopt);

    bool operator==(const KasaIadeSonucu &) const = default;
};

} // namespace tarvix
