/*
 * Looks a code up by linear scan; the first of two equal codes wins.
 */
#include "app/ekranlar/ortak/metin_tablosu.h"

namespace tarvix {

QString tablodakiMetin(const QString &kod, MetinTablosu tablo, const QString &yoksa) {
    for (const auto &[k, metin] : tablo)
        if (kod == k)
            return metin.toString();
    return yoksa;
}

} // namespace tarvix
