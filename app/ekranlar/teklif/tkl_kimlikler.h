#pragma once

// The ids of a page's records, in order, for a list's selection.

#include <QList>
#include <QtGlobal>

namespace tarvix {

template <class Kayit> QList<qint64> tklKimlikler(const QList<Kayit> &kayitlar) {
    QList<qint64> l;
    l.reserve(kayitlar.size());
    for (const Kayit &k : kayitlar)
        l.append(k.id);
    return l;
}

} // namespace tarvix
