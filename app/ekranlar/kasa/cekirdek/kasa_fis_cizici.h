#pragma once

#include "app/yazdirma/fis/fis_cizici.h"

#include <QImage>

namespace tarvix {

struct KasaFis;

// Draws a receipt as a picture for printers driven through their driver: the same rows as the
// ESC/POS path, drawn by the printing layer's line drawing. Runs on the UI thread.
class KasaFisCizici {
public:
    KasaFisCizici() = delete;

    // The whole paper width in pixels and the side margin.
    using Olcu = FisCizici::Olcu;

    static QImage ciz(const KasaFis &fis, int dpi, int sutun, int kagitMm);
    // The printable width in mm: 72 on paper wider than 58 mm, else 48.
    static int basilabilirMm(int kagitMm) { return FisCizici::basilabilirMm(kagitMm); }
    static Olcu olcu(int dpi, int kagitMm) { return FisCizici::olcu(dpi, kagitMm); }
};

} // namespace tarvix
