#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/takvim/hatirlatma_servisi.h"
#include "app/ekranlar/takvim/tepsi_hatirlatma_baglantisi.h"
#include "app/ekranlar/takvim/tepsi_hatirlatma_katkisi.h"
#include "app/ekranlar/takvim/ust/hatirlatma_zili.h"
#include "app/ekranlar/takvim/ust/mini_takvim_dugmesi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

// The company calendar: its client, rights and reminders. The reminder service, and what the tray
// shows of the reminders, run while the main shell is up; the top bar shows the mini calendar's
// button and the reminder bell.
ModulKaydi takvimKaydi() {
    return {.ad = QStringLiteral("takvim"),
            .kabukHizmetleri =
                [](Kapsayici &oturum, QObject *kabuk) {
                    hatirlatmaServisiniTut(oturum, kabuk);
                    tepsiHatirlatmalariniBagla(oturum, kabuk);
                },
            .tepsi = {.katki = [](Kapsayici &oturum) { return hatirlatmaTepsiKatkisi(oturum); },
                      .izle =
                          [](Kapsayici &oturum, QObject *baglam, std::function<void()> degisti) {
                              QObject::connect(&oturum.al<TepsiHatirlatmalari>(),
                                               &TepsiHatirlatmalari::degisti, baglam, std::move(degisti));
                          }},
            .ustCubukDugmeleri = [](Kapsayici &oturum, QWidget *ust) {
                return QList<QWidget *>{new MiniTakvimDugmesi(oturum, ust), new HatirlatmaZili(oturum, ust)};
            }};
}

} // namespace tarvix
