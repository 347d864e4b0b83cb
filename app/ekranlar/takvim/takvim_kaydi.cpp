#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/takvim/hatirlatma_servisi.h"
#include "app/ekranlar/takvim/tepsi_hatirlatma_baglantisi.h"

namespace tarvix {

// The company calendar: its client, rights and reminders. The reminder service, and the tray's
// share of the reminders, run while the main shell is up.
ModulKaydi takvimKaydi() {
    return {.ad = QStringLiteral("takvim"), .kabukHizmetleri = [](Kapsayici &oturum, QObject *kabuk) {
                hatirlatmaServisiniTut(oturum, kabuk);
                tepsiHatirlatmalariniBagla(oturum, kabuk);
            }};
}

} // namespace tarvix
