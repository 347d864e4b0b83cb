/*
 * Turns a route string such as "/raporlar/vergi?yil=2024" into the tab key, query values and start
 * year the reports page needs, beside a constant table of the tabs. raporSekmesi and rpRotaSorgusu
 * parse the same string independently, one its path and the other its query. rpRotaYili reads the
 * year from that parsed query, and rpVergiIlkYili then bounds it. Nothing here keeps state between
 * calls.
 */
#include "app/ekranlar/muhasebe/raporlar/rapor_sekmeleri.h"

#include <QUrl>
#include <QUrlQuery>

namespace tarvix {

namespace {

// The keys raporSekmesi returns must also stand here, or raporSekmesiBul gives null for the
// current tab.
constexpr RpSekme kSekmeler[] = {
    {"genel", "Genel Bakış", "/raporlar", false},
    {"finans", "Finans Analizi", "/raporlar/finans", false},
    {"eticaret", "E-Ticaret Kârlılığı", "/raporlar/eticaret", true},
    {"stok", "Stok & Maliyet", "/raporlar/stok-maliyet", true},
    {"kdv", "KDV Analizi", "/raporlar/kdv", false},
    {"vergi", "Vergi Tahmini", "/raporlar/vergi", false},
    {"nakit", "Nakit Akışı", "/raporlar/nakit-akis", false},
    {"vade", "Vade & Risk", "/raporlar/vade-analizi", false},
};

} // namespace

std::span<const RpSekme> raporSekmeleri() {
    return kSekmeler;
}

// The pointer leads into the static table: it stays valid for the whole run and must not be freed.
const RpSekme *raporSekmesiBul(const QString &anahtar) {
    for (const RpSekme &s : kSekmeler)
        if (anahtar == QLatin1String(s.anahtar))
            return &s;
    return nullptr;
}

QString raporSekmesi(const QString &rota) {
    const QUrl url(rota);
    QString yol = url.isValid() ? url.path() : rota;
    while (yol.endsWith(u'/'))
        yol.chop(1);
    if (yol == u"/raporlar/finans")
        return QStringLiteral("finans");
    if (yol == u"/raporlar/kdv")
        return QStringLiteral("kdv");
    if (yol == u"/raporlar/vergi")
        return QStringLiteral("vergi");
    if (yol == u"/raporlar/nakit-akis")
        return QStringLiteral("nakit");
    if (yol == u"/raporlar/vade-analizi")
        return QStringLiteral("vade");
    return QStringLiteral("genel");
}

QHash<QString, QString> rpRotaSorgusu(const QString &rota) {
    QHash<QString, QString> s;
    const QUrl url(rota);
    if (!url.isValid())
        return s;
    const QUrlQuery q(url);
    // insert replaces, so of a repeated key the last value wins: "yil=2023&yil=2024" leaves 2024.
    for (const auto &[k, v] : q.queryItems(QUrl::FullyDecoded))
        s.insert(k, v);
    return s;
}

QString rpRotaModla(const QString &rota, const QString &mod) {
    if (raporSekmesi(rota) != u"nakit")
        return rota;
    QUrl url(rota);
    QUrlQuery q(url);
    // Without this a second choice would leave two "mod" items in the route.
    q.removeAllQueryItems(QStringLiteral("mod"));
    q.addQueryItem(QStringLiteral("mod"), mod);
    url.setQuery(q);
    return url.toString();
}

std::optional<int> rpRotaYili(const QHash<QString, QString> &sorgu) {
    for (const char *anahtar : {"yil", "year"}) {
        const auto it = sorgu.constFind(QLatin1String(anahtar));
        if (it == sorgu.constEnd())
            continue;
        bool tamam = false;
        const int y = it->trimmed().toInt(&tamam);
        // The first key present decides: with "yil=abc&year=2024" the result is none, not 2024.
        return tamam ? std::optional<int>(y) : std::nullopt;
    }
    return std::nullopt;
}

int rpVergiIlkYili(std::optional<int> yil, const QDate &bugun) {
    // With today in 2025, 2026 is accepted, while 2027 and 1999 both give 2025.
    if (yil && *yil >= 2000 && *yil <= bugun.year() + 1)
        return *yil;
    return bugun.year();
}

} // namespace tarvix
