#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"
#include "app/yazdirma/fis/escpos.h"

#include <QByteArray>

namespace tarvix {

// Receipts as ESC/POS bytes for printers that take raw data: one buffer per receipt, one raw job.
// The bytes of the lines and the cut come from the printing layer's writer.
class KasaEscPos {
public:
    static constexpr int kVarsayilanKodSayfasi = EscPos::kVarsayilanKodSayfasi;

    // The receipt laid out at sutun characters (32 or 48), cut at the end when kesim is set.
    // kodSayfasi (0–255) selects the printer's character table; the text is always code page 857.
    static QByteArray fis(const KasaFis &fis, int sutun, bool kesim, int kodSayfasi = kVarsayilanKodSayfasi);
    // A stand-alone cut job, for printers that print through their driver but still take a raw cut.
    static QByteArray kes() { return EscPos::kes(); }
};

} // namespace tarvix
