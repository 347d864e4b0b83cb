#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/kafe/kafe_menu_eklemesi.h"
#include "app/ekranlar/yer_tutucu_fabrikalar.h"

namespace tarvix {

ModulKaydi kafeKaydi() {
    return {
        .ad = QStringLiteral("kafe"), .rotaFabrikasi = kafeYerTutucusu, .menuEklemesi = kafeMenuyeSalonEkle};
}

} // namespace tarvix
