#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/kafe/kafe_menu_eklemesi.h"
#include "app/ekranlar/kafe/kafe_rotalari.h"
#include "app/ekranlar/kafe/kafe_yazici_servisi.h"

namespace tarvix {

// The cafe: its routes, its menu entry and, while the main shell is up, the kitchen-ticket
// printing of this computer.
ModulKaydi kafeKaydi() {
    return {.ad = QStringLiteral("kafe"),
            .rotaFabrikasi = kafeEkraniUret,
            .menuEklemesi = kafeMenuyeSalonEkle,
            .kabukHizmetleri = [](Kapsayici &oturum, QObject *kabuk) {
                kafeFisYazicisiniTut(oturum, kabuk);
            }};
}

} // namespace tarvix
