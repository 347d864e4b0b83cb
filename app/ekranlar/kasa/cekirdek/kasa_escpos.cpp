/*
 * Turns a receipt into its printed lines, then hands those to the ESC/POS writer.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_escpos.h"

#include "app/ekranlar/kasa/cekirdek/ks_fis_satiri.h"

namespace tarvix {

QByteArray KasaEscPos::fis(const KasaFis &fis, int sutun, bool kesim, int kodSayfasi) {
    return EscPos::satirlar(ksFisSatirlari(fis), sutun, kesim, kodSayfasi);
}

} // namespace tarvix
