#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"
#include "app/yazdirma/fis/fis_satiri.h"

#include <QList>

namespace tarvix {

// The logical lines of a receipt, in print order; the line itself (KsFisSatiri) belongs to the
// printing layer, which the kitchen's tickets share.
QList<KsFisSatiri> ksFisSatirlari(const KasaFis &fis);

} // namespace tarvix
