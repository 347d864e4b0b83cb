#pragma once

#include "app/kit/dpx_secici.h"

#include <QList>
#include <QString>

#include <utility>

namespace tarvix {

// The choices of a picker from (value, label) pairs, in their order.
template <class T> QList<DpxSecenek<T>> djSecenekler(const QList<std::pair<T, QString>> &l) {
    QList<DpxSecenek<T>> s;
    s.reserve(l.size());
    for (const auto &[deger, etiket] : l)
        s << DpxSecenek<T>{deger, etiket};
    return s;
}

} // namespace tarvix
