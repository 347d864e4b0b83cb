#include "app/ekranlar/modul_kaydi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/teams/teams_genis.h"
#include "app/teams/teams_okunmamis.h"
#include "app/teams/teams_paneli.h"

#include <QPointer>
#include <QTimer>

namespace tarvix {

namespace {

QWidget *paneliKur(Kapsayici &oturum, std::function<void()> kapat, QWidget *ust) {
    return new teams::TeamsPaneli(oturum, std::move(kapat), teams::varsayilanTeamsSaati(), ust);
}

void kapanmadanSor(QWidget *panel, std::function<void()> devam) {
    QPointer<teams::TeamsPaneli> p(qobject_cast<teams::TeamsPaneli *>(panel));
    if (p)
        p->kapanmadanSor(std::move(devam));
    else
        devam();
}

} // namespace

// The team workspace reaches the shell through its record alone: the panel of the right-hand
// region, the unread count on the top bar's pill and the tray's line, and that count's poll.
ModulKaydi teamsKaydi() {
    return {
        .ad = QStringLiteral("teams"),
        // The count: asked right after the shell's first turn, then every 20 s while it is up.
        .kabukHizmetleri =
            [](Kapsayici &oturum, QObject *kabuk) {
                TeamsOkunmamis &okunmamis = teamsOkunmamisProvider(oturum);
                QTimer::singleShot(0, kabuk, [&okunmamis, kabuk] { okunmamis.zamanlayiciyiBaslat(kabuk); });
            },
        .kabukHizmetleriUstCubukta = true,
        .rozetler = {{.yer = QStringLiteral("teamsDugmesi"),
                      .deger = [](Kapsayici &oturum) -> std::optional<qint64> {
                          return teamsOkunmamisProvider(oturum).deger();
                      },
                      .izle =
                          [](Kapsayici &oturum, QObject *baglam, std::function<void()> degisti) {
                              QObject::connect(&teamsOkunmamisProvider(oturum), &TeamsOkunmamis::degisti,
                                               baglam, [degisti = std::move(degisti)] { degisti(); });
                          }}},
        .teamsPaneli = {.kur = paneliKur,
                        .kapanmadanSor = kapanmadanSor,
                        .genis = [](Kapsayici &oturum) { return teamsGenisProvider(oturum).deger(); },
                        .genisIzle =
                            [](Kapsayici &oturum, QObject *baglam, std::function<void()> degisti) {
                                QObject::connect(&teamsGenisProvider(oturum), &TeamsGenis::degisti, baglam,
                                                 [degisti = std::move(degisti)] { degisti(); });
                            }},
    };
}

} // namespace tarvix
