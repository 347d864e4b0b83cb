#include "app/ekranlar/cari/cari_liste_eylemleri.h"

namespace tarvix {

void cariListeEylemleriniBagla(Kapsayici &, CariListeDenetleyici &, QWidget *) {}

} // namespace tarvix
