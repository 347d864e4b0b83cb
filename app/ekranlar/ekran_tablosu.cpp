/*
 * Both kinds of row share one vector, so coz asks them in the order they were added.
 */
#include "app/ekranlar/ekran_tablosu.h"

namespace tarvix {

EkranTablosu &EkranTablosu::yol(QStringList yollar, RotaFabrikasi fabrika) {
    // A row with no paths would match every route, as fabrika's rows do.
    Q_ASSERT(!yollar.isEmpty());
    satirlar_.push_back({std::move(yollar), std::move(fabrika)});
    return *this;
}

EkranTablosu &EkranTablosu::fabrika(RotaFabrikasi fabrika) {
    satirlar_.push_back({{}, std::move(fabrika)});
    return *this;
}

EkranKurucu EkranTablosu::coz(const RotaParcalari &rota) const {
    for (const Satir &satir : satirlar_) {
        if (!satir.yollar.isEmpty() && !satir.yollar.contains(rota.yol))
            continue;
        // A matching path does not end the search: after an empty answer the later rows are still
        // asked.
        if (EkranKurucu kurucu = satir.fabrika(rota))
            return kurucu;
    }
    return {};
}

} // namespace tarvix
