#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

// One exchange rate of the central bank's bulletin.
struct UstKur {
    QString kod{};                   // "USD", "EUR" or "GBP"
    double satis = 0;                // selling rate
    std::optional<double> alis{};    // buying rate
    std::optional<double> efSatis{}; // effective selling rate ("ef_s")
    std::optional<double> yuzde{};   // change in percent against the previous bulletin

    bool operator==(const UstKur &) const = default;
};

// Whether a marketplace channel is connected; keyed by the menu sub item's "anahtar".
struct MpBaglanti {
    bool bagli = false;

    bool operator==(const MpBaglanti &) const = default;
};

// One downloadable program or web tool offered to the company.
struct YazilimSatiri {
    QString ad{};
    QString alt{};      // subtitle
    QString adres{};    // always begins with "https://"
    QString logo{};     // image address, may be empty
    bool indir = false; // a program to download rather than a web page
    bool beta = false;

    // None unless the value is an object whose "adres" begins with "https://".
    static std::optional<YazilimSatiri> json(const Json &json);

    bool operator==(const YazilimSatiri &) const = default;
};

// The company figures of the top bar and the sidebar (GET "/ust-cubuk"). Every field is read
// leniently: a malformed part falls back to empty or none, never to an error.
struct UstCubukOzeti {
    QList<UstKur> kurlar;             // USD, EUR, GBP in this order, those that could be read
    QString bultenTarihi;             // "kur"."tarih"
    QString cekildi;                  // "kur"."cekildi", when the client's server fetched the bulletin
    QString oncekiBulten;             // "kur"."onceki"
    std::optional<qint64> faturaOnay; // invoices awaiting the user's approval
    QHash<QString, MpBaglanti> mpBaglanti;
    std::optional<QString> avatar; // only an address beginning with "http"
    QList<YazilimSatiri> yazilimlar;

    // From the reply's "data" object; anything else reads as an empty summary.
    static UstCubukOzeti json(const Json &data);

    bool operator==(const UstCubukOzeti &) const = default;
};

} // namespace tarvix
