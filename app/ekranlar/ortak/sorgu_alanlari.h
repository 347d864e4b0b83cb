#pragma once

// The filters of a read's query that are set: each named text goes in only when it is not empty,
// so a cleared filter leaves the query instead of sending an empty value the server would apply.

#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

namespace tarvix {

// Appends each named text that is not empty, in the order given. The names are Latin letters.
inline void doluAlanlariEkle(QList<std::pair<QString, QString>> &sorgu,
                             std::initializer_list<std::pair<const char *, QString>> alanlar) {
    for (const auto &[ad, deger] : alanlar)
        if (!deger.isEmpty())
            sorgu.append({QLatin1String(ad), deger});
}

} // namespace tarvix
