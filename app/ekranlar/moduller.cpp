/*
 * Turns each TARVIX_MODULLER row into a call, M(kasa) giving kasaKaydi(), in row order.
 */
#include "app/ekranlar/moduller.h"

namespace tarvix {

std::vector<ModulKaydi> moduller() {
#define TARVIX_MODUL_SATIRI(ad) ad##Kaydi(),
    return {TARVIX_MODULLER(TARVIX_MODUL_SATIRI)};
#undef TARVIX_MODUL_SATIRI
}

} // namespace tarvix
