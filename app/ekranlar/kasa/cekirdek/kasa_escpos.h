#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"

#include <QByteArray>
#include <QString>

namespace tarvix {

// Receipts as ESC/POS bytes for printers that take raw data: one buffer per receipt, one raw job.
class KasaEscPos {
public:
    static constexpr int kVarsayilanKodSayfasi = 13;

    // The receipt laid out at sutun characters (32 or 48), cut at the end when kesim is set.
    // kodSayfasi (0–255) selects the printer's character table; the text is always code page 857.
    static QByteArray fis(const KasaFis &fis, int sutun, bool kesim, int kodSayfasi = kVarsayilanKodSayfasi);
    // A stand-alone cut job, for printers that print through their driver but still take a raw cut.
    static QByteArray kes();
};

// Text as code page 857 (Turkish): "₺" as "TL", the 41 letters and signs above 127 that the
// page holds, "?" for any other. Control characters are dropped, so text from the server or a
// customer can never carry a printer command (open the drawer, cut) into the bytes.
QByteArray ksCp857(const QString &metin);

} // namespace tarvix
