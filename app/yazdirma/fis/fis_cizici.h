#pragma once

#include "app/yazdirma/fis/fis_satiri.h"

#include <QImage>
#include <QList>

namespace tarvix {

// Draws laid-out lines as one picture for printers driven through their driver: the same rows as
// the ESC/POS path, in a monospaced font sized so that the column count fills the printable
// width, a large line at twice the size on half the columns. Runs on the UI thread.
class FisCizici {
public:
    FisCizici() = delete;

    // The whole paper width in pixels and the side margin.
    struct Olcu {
        int genislik = 0;
        int kenar = 0;
    };

    static QImage ciz(const QList<KsFisSatiri> &satirlar, int dpi, int sutun, int kagitMm);
    // The printable width in mm: 72 on paper wider than 58 mm, else 48.
    static int basilabilirMm(int kagitMm) { return kagitMm > 58 ? 72 : 48; }
    static Olcu olcu(int dpi, int kagitMm);
};

} // namespace tarvix
