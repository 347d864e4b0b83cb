#pragma once

#include "app/kit/dpx_tablo_modeli.h"

#include <QList>

namespace tarvix {

class DpxTablo;

// The widest of the rows' cells in each of the table's columns, as the table draws them
// (DpxTablo::hucreGenisligi): what a page's fixed columns give way down to (DpxSutun::verirEnAz).
QList<qreal> dpxSutunIhtiyaclari(const DpxTablo &tablo, const QList<DpxSatir> &satirlar);

// The columns with each fixed one at least as wide as what its cells were measured to need
// (olculen, column by column, as dpxSutunIhtiyaclari gives it) and giving its room down to that
// while the shared columns' cells are drawn shortened: a wide window keeps the columns as drawn, a
// narrow one keeps every cell of the fixed columns whole and gives the rest to the shared ones.
QList<DpxSutun> dpxPayVerenSutunlar(QList<DpxSutun> sutunlar, const QList<qreal> &olculen);

// The columns with each fixed one as wide as what its cells were measured to need (its caption's
// word the table keeps itself; one with no cells measured keeps its width): all the room the
// fixed columns' cells don't need goes to the shared ones, whatever the window.
QList<DpxSutun> dpxOlculenSutunlar(QList<DpxSutun> sutunlar, const QList<qreal> &olculen);

// The width the table's column needs for its whole caption on one line, inner space included: a
// shared column given it as its least width (DpxSutun::enAz) never breaks its caption in two.
qreal dpxBaslikGenisligi(const DpxTablo &tablo, int sutun);

} // namespace tarvix
