#pragma once

#include "app/kit/dpx_tablo_modeli.h"

#include <QList>

namespace tarvix {

class DpxTablo;

// The widest of the rows' cells in each of the table's columns, as the table draws them
// (DpxTablo::hucreGenisligi): what a page's fixed columns give way down to (DpxSutun::verirEnAz).
QList<qreal> dpxSutunIhtiyaclari(const DpxTablo &tablo, const QList<DpxSatir> &satirlar);

} // namespace tarvix
