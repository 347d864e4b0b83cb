#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/takvim/hatirlatma_servisi.h"

namespace tarvix {

// The company calendar: its client, rights and reminders. The reminder service runs while the
// main shell is up.
ModulKaydi takvimKaydi() {
    return {.ad = QStringLiteral("takvim"), .kabukHizmetleri = [](Kapsayici &oturum, QObject *kabuk) {
                hatirlatmaServisiniTut(oturum, kabuk);
            }};
}

} // namespace tarvix
