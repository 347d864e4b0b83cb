/*
 * Turns a receipt into its rows and hands them to the shared line drawing, unchanged.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_fis_cizici.h"

#include "app/ekranlar/kasa/cekirdek/ks_fis_satiri.h"

namespace tarvix {

QImage KasaFisCizici::ciz(const KasaFis &fis, int dpi, int sutun, int kagitMm) {
    return FisCizici::ciz(ksFisSatirlari(fis), dpi, sutun, kagitMm);
}

} // namespace tarvix
