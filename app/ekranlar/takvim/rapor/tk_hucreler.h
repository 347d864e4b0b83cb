#pragma once

// Cell pieces the report tables share: the colour dot, the amber count pill, the grey dash and
// the detail chevron that opens the row.

#include "app/kit/dpx_hucre.h"

#include <functional>

namespace tarvix {

DpxParca tkRenkNoktasi(quint32 renk, qreal cap = 9);
DpxParca tkAmberPil(const QString &metin, const QString &ipucu = {});
DpxHucre tkGriTire();
// A date-time text as the calendar writes it, grey when there is none.
DpxHucre tkZamanHucresi(const QString &metin);
DpxHucre tkDetayHucresi(const QString &ipucu, std::function<void()> ac);

} // namespace tarvix
