#pragma once

#include "app/ekranlar/ekran_kurucu.h"

#include <QStringList>

#include <vector>

namespace tarvix {

// An ordered table from routes to screens: rows of exact paths and route factories that are
// asked in turn; the first that answers wins. Modules put their screens in by adding a row.
class EkranTablosu {
public:
    // Paths compared exactly (case included, no trailing-slash folding) with the route's path.
    EkranTablosu &yol(QStringList yollar, RotaFabrikasi fabrika);
    // A factory asked for every route that reaches it.
    EkranTablosu &fabrika(RotaFabrikasi fabrika);

    // The screen of the first row that answers; empty when none does.
    EkranKurucu coz(const RotaParcalari &rota) const;

private:
    struct Satir {
        QStringList yollar; // empty: the factory is asked for any path
        RotaFabrikasi fabrika;
    };
    std::vector<Satir> satirlar_;
};

} // namespace tarvix
