#pragma once

#include "app/yazdirma/fis/fis_satiri.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace tarvix {

// Laid-out lines as ESC/POS bytes for printers that take raw data: one buffer per receipt or
// ticket, sent as one raw job.
class EscPos {
public:
    EscPos() = delete;

    static constexpr int kVarsayilanKodSayfasi = 13;

    // The lines at sutun characters (32 or 48), cut at the end when kesim is set. kodSayfasi
    // (0–255) selects the printer's character table; the text is always code page 857.
    static QByteArray satirlar(const QList<KsFisSatiri> &satirlar, int sutun, bool kesim,
                               int kodSayfasi = kVarsayilanKodSayfasi);
    // A stand-alone cut job, for printers that print through their driver but still take a raw cut.
    static QByteArray kes();
};

// Text as code page 857 (Turkish): "₺" as "TL", the 41 letters and signs above 127 that the
// page holds, "?" for any other. Control characters are dropped, so text from the server or a
// customer can never carry a printer command (open the drawer, cut) into the bytes.
QByteArray ksCp857(const QString &metin);

} // namespace tarvix
