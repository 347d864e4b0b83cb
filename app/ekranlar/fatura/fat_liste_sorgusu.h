#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// The filter of the incoming and outgoing invoice lists: read from the route once (rotadan),
// written back as a route (rotaya) and sent to the server (sorgu). An immutable value with value
// equality, so a change that yields an equal query neither reloads nor rebuilds the list.
class FatListeSorgusu {
public:
    // The changes kopya may make; a field left unset keeps its value.
    struct Degisiklik {
        std::optional<qint64> cariId{};
        std::optional<QString> donem{}, durum{}, faturaBas{}, faturaBit{}, faturaNo{}, kaynak{},
            olusturmaBas{}, olusturmaBit{}, onay{}, q{}, senaryo{}, siralama{}, tip{}, tipCipi{}, vkn{};
    };

    QString yon = QStringLiteral("gelen");
    QString q, faturaNo, vkn, tip, senaryo, tipCipi, durum, onay, kaynak;
    qint64 cariId = 0;
    QString donem = QStringLiteral("bu_ay");
    QString faturaBas, faturaBit, olusturmaBas, olusturmaBit;
    QString siralama = QStringLiteral("olusturma_azalan");

    // yolKalani: the path after "/faturalar/"; sorgu: the route's decoded query.
    static FatListeSorgusu rotadan(const QString &yolKalani, const QHash<QString, QString> &sorgu);
    QString rotaya() const;
    // The server's query of GET "/faturalar", in order; bugun: the day the period counts from.
    Json sorgu(int sayfa, int limit, bool sayac, bool toplam,
               const QDate &bugun = QDate::currentDate()) const;
    std::pair<QString, QString> faturaAraligi(const QDate &bugun = QDate::currentDate()) const;
    FatListeSorgusu kopya(const Degisiklik &d) const;
    FatListeSorgusu temiz() const;
    bool filtreVar() const;
    bool operator==(const FatListeSorgusu &) const = default;

    // The period presets and sort orders (key, label), in the order the filter bar offers them.
    static const QList<std::pair<QString, QString>> &donemler();
    static const QList<std::pair<QString, QString>> &siralamalar();
    // The trimmed text when it has the shape of an ISO date, else "".
    static QString tarih(const QString &metin);
};

size_t qHash(const FatListeSorgusu &s, size_t seed = 0) noexcept;

} // namespace tarvix
