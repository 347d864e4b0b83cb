#pragma once

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// The filter of the quote list, read from the route once ("/teklif/teklifler?…"). An immutable
// value: changes are copies (kopya), and the page cache is keyed by it. The customer's name only
// fills the filter bar's field: it takes no part in equality or the hash, so a page cached for a
// customer is found again whatever name was shown.
struct TeklifSorgusu {
    QString tur = QStringLiteral("teklif"); // "teklif" or "sozlesme"
    QString durumKod;
    QString q;
    qint64 cariId = 0;
    QString cariAd;
    qint64 hazirlayanId = 0;
    QString bas; // year-month-day, empty for none
    QString bit;
    bool silinen = false;
    int sayfa = 1;
    int boyut = 50; // 25, 50 or 100

    // The fields a copy replaces; the page goes back to 1 unless it is given. The type is never
    // copied over: a new type is a fresh query.
    struct Degisim {
        std::optional<QString> durumKod{}, q{};
        std::optional<qint64> cariId{};
        std::optional<QString> cariAd{};
        std::optional<qint64> hazirlayanId{};
        std::optional<QString> bas{}, bit{};
        std::optional<bool> silinen{};
        std::optional<int> sayfa{}, boyut{};
    };

    static TeklifSorgusu rotadan(const RotaParametreleri &sorgu);
    static bool boyutGecerli(int boyut) { return boyut == 25 || boyut == 50 || boyut == 100; }

    TeklifSorgusu kopya(const Degisim &degisim) const;
    // GET "/teklif/belgeler": "tur" always, the filters that are set, "silinen" 1 only for the
    // trash, then "sayfa" and "boyut"; never the customer's name.
    QList<std::pair<QString, QString>> sorgu() const;
    // The customer, the preparer and each date: the filters beside type, status, search, trash.
    int ekFiltreSayisi() const;

    bool operator==(const TeklifSorgusu &o) const {
        return tur == o.tur && durumKod == o.durumKod && q == o.q && cariId == o.cariId &&
               hazirlayanId == o.hazirlayanId && bas == o.bas && bit == o.bit && silinen == o.silinen &&
               sayfa == o.sayfa && boyut == o.boyut;
    }
};

size_t qHash(const TeklifSorgusu &s, size_t seed = 0) noexcept;

} // namespace tarvix
