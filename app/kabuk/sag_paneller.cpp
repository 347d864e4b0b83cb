#include "app/kabuk/sag_paneller.h"

#include "app/asistan/asistan_paneli.h"
#include "app/asistan/asistan_paneli_acici.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/teams/teams_genis.h"
#include "app/teams/teams_paneli.h"

#include <QPointer>

namespace tarvix {

QWidget *sagPanelKur(Kapsayici &kapsayici, SagPanel hangisi, QWidget *ust) {
    if (hangisi == SagPanel::teams) {
        auto *panel = new teams::TeamsPaneli(
            kapsayici, [&kapsayici] { kapsayici.al<SagPanelDurumu>().kapat(); },
            teams::varsayilanTeamsSaati(), ust);
        // Esc, Ctrl+T and the top bar's buttons ask as the panel's own close does.
        QPointer<teams::TeamsPaneli> p(panel);
        kapsayici.al<SagPanelDurumu>().kapanisBekcisiKur(SagPanel::teams, panel,
                                                         [p](std::function<void()> devam) {
                                                             if (p)
                                                                 p->kapanmadanSor(std::move(devam));
                                                             else
                                                                 devam();
                                                         });
        return panel;
    }
    return new AsistanPaneli(
        kapsayici, [&kapsayici] { kapsayici.al<SagPanelDurumu>().kapat(); }, ust);
}

void asistanAcmaIstekleriniIzle(Kapsayici &kapsayici, QObject *baglam) {
    QObject::connect(&kapsayici.al<AsistanPaneliAcici>(), &AsistanPaneliAcici::acIstendi, baglam,
                     [&kapsayici] {
                         SagPanelDurumu &durum = kapsayici.al<SagPanelDurumu>();
                         if (durum.deger() != SagPanel::asistan)
                             durum.degistir(SagPanel::asistan);
                     });
}

bool teamsGenisMi(Kapsayici &kapsayici) {
    return teamsGenisProvider(kapsayici).deger();
}

void teamsGenisIzle(Kapsayici &kapsayici, QObject *baglam, std::function<void()> degisince) {
    QObject::connect(&teamsGenisProvider(kapsayici), &TeamsGenis::degisti, baglam,
                     [degisince = std::move(degisince)] { degisince(); });
}

} // namespace tarvix
