#include "app/kit/dpx_tablo_olcusu.h"

#include "app/kit/dpx_tablo.h"

#include <algorithm>

namespace tarvix {

QList<qreal> dpxSutunIhtiyaclari(const DpxTablo &tablo, const QList<DpxSatir> &satirlar) {
    QList<qreal> l(tablo.sutunlar().size(), 0);
    for (const DpxSatir &satir : satirlar)
        for (int c = 0; c < int(l.size()) && c < int(satir.size()); ++c)
            l[c] = std::max(l[c], tablo.hucreGenisligi(satir.at(c)));
    return l;
}

} // namespace tarvix
