#pragma once

// The pieces the finance lists' queries share: the filters that are set, and the page asked for.

#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

namespace tarvix {

// Appends each named text that is set, in the order given; an empty one is left out of the query.
inline void finDoluMetinleriEkle(QList<std::pair<QString, QString>> &sorgu,
                                 std::initializer_list<std::pair<const char *, const QString *>> alanlar) {
    for (const auto &[ad, deger] : alanlar)
        if (!deger->isEmpty())
            sorgu.append({QLatin1String(ad), *deger});
}

// A list's query for one page: its filters (what the export sends) with the page and its size.
inline QList<std::pair<QString, QString>> finSayfaSorgusu(QList<std::pair<QString, QString>> filtreler,
                                                          int sayfa, int limit) {
    filtreler.append({QStringLiteral("sayfa"), QString::number(sayfa)});
    filtreler.append({QStringLiteral("limit"), QString::number(limit)});
    return filtreler;
}

} // namespace tarvix
