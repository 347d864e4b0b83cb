/*
 * Turns measured cell widths into column settings. The first function folds the rows into one
 * widest width per column, and a list of that shape feeds the other two, which return a changed
 * copy of the columns and pass over those without a genislik.
 */
#include "app/kit/dpx_tablo_olcusu.h"

#include "app/kit/dpx_tablo.h"

#include <algorithm>
#include <cmath>

namespace tarvix {

QList<qreal> dpxSutunIhtiyaclari(const DpxTablo &tablo, const QList<DpxSatir> &satirlar) {
    QList<qreal> l(tablo.sutunlar().size(), 0);
    for (const DpxSatir &satir : satirlar)
        for (int c = 0; c < int(l.size()) && c < int(satir.size()); ++c)
            l[c] = std::max(l[c], tablo.hucreGenisligi(satir.at(c)));
    return l;
}

QList<DpxSutun> dpxPayVerenSutunlar(QList<DpxSutun> sutunlar, const QList<qreal> &olculen) {
    for (int c = 0; c < int(sutunlar.size()) && c < int(olculen.size()); ++c)
        if (DpxSutun &s = sutunlar[c]; s.genislik) {
            // A need of 80.3 widens a column of 60 to 81 and leaves one of 120 alone; verirEnAz
            // keeps the unrounded 80.3.
            s.genislik = std::max(*s.genislik, std::ceil(olculen[c]));
            s.verirEnAz = olculen[c];
        }
    return sutunlar;
}

QList<DpxSutun> dpxOlculenSutunlar(QList<DpxSutun> sutunlar, const QList<qreal> &olculen) {
    for (int c = 0; c < int(sutunlar.size()) && c < int(olculen.size()); ++c)
        if (DpxSutun &s = sutunlar[c]; s.genislik && olculen[c] > 0)
            s.genislik = std::ceil(olculen[c]);
    return sutunlar;
}

} // namespace tarvix
