#pragma once

// The reports screen's tabs and what its route string says: the tab, the query, the year.

#include <QDate>
#include <QHash>
#include <QString>

#include <optional>
#include <span>

namespace tarvix {

struct RpSekme {
    const char *anahtar;
    const char *etiket; // UTF-8
    const char *rota;
    bool web; // opens in the web panel
};

// In the header's order.
std::span<const RpSekme> raporSekmeleri();
const RpSekme *raporSekmesiBul(const QString &anahtar);

// The tab of a route: its path without trailing slashes; anything unknown is "genel".
QString raporSekmesi(const QString &rota);
// The route's query (empty when it is no URI).
QHash<QString, QString> rpRotaSorgusu(const QString &rota);
// The cash-flow route with "mod" set to mod, the rest of its query as it was; any other route
// comes back unchanged.
QString rpRotaModla(const QString &rota, const QString &mod);
// "yil" (else "year") as a whole number; none when missing or unreadable.
std::optional<int> rpRotaYili(const QHash<QString, QString> &sorgu);
// The tax tab's first year: the given one within 2000 … rpEnCokYil, else this year.
int rpVergiIlkYili(std::optional<int> yil, const QDate &bugun);

} // namespace tarvix
