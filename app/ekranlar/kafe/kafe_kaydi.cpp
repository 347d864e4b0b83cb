#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/kafe/kafe_menu_eklemesi.h"
#include "app/ekranlar/kafe/kafe_rotalari.h"

namespace tarvix {

ModulKaydi kafeKaydi() {
    return {
        .ad = QStringLiteral("kafe"), .rotaFabrikasi = kafeEkraniUret, .menuEklemesi = kafeMenuyeSalonEkle};
}

} // namespace tarvix
