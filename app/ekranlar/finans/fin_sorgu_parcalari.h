#pragma once

// The piece the finance lists' queries share beside the filters that are set: the page asked for.

#include <QList>
#include <QString>

#include <utility>

namespace tarvix {

// A list's query for one page: its filters (what the export sends) with the page and its size.
inline QList<std::pair<QString, QString>> finSayfaSorgusu(QList<std::pair<QString, QString>> filtreler,
                                                          int sayfa, int limit) {
    filtreler.append({QStringLiteral("sayfa"), QString::number(sayfa)});
    filtreler.append({QStringLiteral("limit"), QString::number(limit)});
    return filtreler;
}

} // namespace tarvix
