#pragma once

// The orders tab's month summary: its key (channel, month, search, status), the record read from
// the server's "siparis-ozeti", the tab filter's month and status, and the cached read.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <QDate>
#include <QHashFunctions>
#include <QList>
#include <QString>

namespace tarvix {

class Kapsayici;
struct PzmSiparisSorgusu;

struct PzmOzetSorgusu {
    QString kanal{}, ay{}, q{}, durum{};
    bool operator==(const PzmOzetSorgusu &) const = default;
};
size_t qHash(const PzmOzetSorgusu &s, size_t seed = 0) noexcept;

struct PzmOzetUrunu {
    QString gorsel{}, baslik{}, barkod{}, sku{};
    qint64 adet = 0;
};

// Every part lenient: a missing or malformed part reads as empty, counts as whole numbers (a
// number cut, a text of digits parsed, else 0), amounts as reals (a text parsed, else 0).
struct PzmSiparisOzeti {
    Json sayim = Json::object(), finans = Json::object(), iptal = Json::object(), iade = Json::object();
    QList<PzmOzetUrunu> enCokSatan{};
    bool finansVar = false;

    static PzmSiparisOzeti json(const Json &veri);
    static qint64 sayi(const Json &parca, const char *anahtar);
    static double tutar(const Json &parca, const char *anahtar);
};

// The month the summary shows: a custom range that is exactly one calendar month gives that
// month, anything else bugun's month; "YYYY-MM".
QString pzmOzetAyi(const PzmSiparisSorgusu &sorgu, const QDate &bugun);
// The tab's status as the summary knows it: "teslim_edildi" → "teslim", unknown → "".
QString pzmOzetDurumu(const QString &durum);

// The summary read; no retries, not refreshed by the hub's counters.
TARVIX_OTURUM_SAGLAYICISI(PzmSiparisOzetiSaglayici, pzmSiparisOzetiProvider,
                          SaglayiciAilesi<PzmOzetSorgusu, PzmSiparisOzeti>);

} // namespace tarvix
