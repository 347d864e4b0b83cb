/*
 * Registers a module whose callback creates two top bar buttons under the given parent, the mini
 * calendar first, then the reminder bell.
 */
#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/takvim_ust/hatirlatma_zili.h"
#include "app/ekranlar/takvim_ust/mini_takvim_dugmesi.h"

namespace tarvix {

ModulKaydi takvim_ustKaydi() {
    return {.ad = QStringLiteral("takvim_ust"), .ustCubukDugmeleri = [](Kapsayici &oturum, QWidget *ust) {
                return QList<QWidget *>{new MiniTakvimDugmesi(oturum, ust), new HatirlatmaZili(oturum, ust)};
            }};
}

} // namespace tarvix
