/*
 * Builds the content of the right-hand region and links it to the container's SagPanelDurumu. The
 * team panel is not known here by type: it comes from the module record that fills teamsPaneli,
 * and each function that needs it looks that record up again. The assistant's panel is constructed
 * directly, and both panels close through SagPanelDurumu::kapat.
 */
#include "app/kabuk/sag_paneller.h"

#include "app/asistan/asistan_paneli.h"
#include "app/asistan/asistan_paneli_acici.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

namespace tarvix {

namespace {

// The team workspace's panel as its record gives it; none without that record.
const TeamsPaneliPayi *teamsPaneliPayi(Kapsayici &kapsayici) {
    // The first module in list order with a kur function wins; later ones are ignored.
    for (const ModulKaydi &modul : modulListesi(kapsayici).moduller())
        if (modul.teamsPaneli.kur)
            return &modul.teamsPaneli;
    return nullptr;
}

} // namespace

QWidget *sagPanelKur(Kapsayici &kapsayici, SagPanel hangisi, QWidget *ust) {
    if (hangisi == SagPanel::teams) {
        const TeamsPaneliPayi *pay = teamsPaneliPayi(kapsayici);
        // The caller still gets a widget to place, just an empty one.
        if (!pay)
            return new QWidget(ust);
        QWidget *panel = pay->kur(
            kapsayici, [&kapsayici] { kapsayici.al<SagPanelDurumu>().kapat(); }, ust);
        // Esc, Ctrl+T and the top bar's buttons ask as the panel's own close does.
        if (pay->kapanmadanSor) {
            // The guard can be asked after the panel has been destroyed; devam then runs at once,
            // so a missing panel never holds up the closing.
            QPointer<QWidget> p(panel);
            kapsayici.al<SagPanelDurumu>().kapanisBekcisiKur(
                SagPanel::teams, panel, [p, sor = pay->kapanmadanSor](std::function<void()> devam) {
                    if (p)
                        sor(p, std::move(devam));
                    else
                        devam();
                });
        }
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
    const TeamsPaneliPayi *pay = teamsPaneliPayi(kapsayici);
    // Without a record or without its genis function the answer is false, the normal width.
    return pay && pay->genis && pay->genis(kapsayici);
}

void teamsGenisIzle(Kapsayici &kapsayici, QObject *baglam, std::function<void()> degisince) {
    if (const TeamsPaneliPayi *pay = teamsPaneliPayi(kapsayici); pay && pay->genisIzle)
        pay->genisIzle(kapsayici, baglam, std::move(degisince));
}

} // namespace tarvix
