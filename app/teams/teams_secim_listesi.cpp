/*
 * Creates a bordered scroll area under ust and a separate page with its column; the page has no
 * parent, so the caller owns it until it gives it to the area.
 */
#include "app/teams/teams_secim_listesi.h"

#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix::teams {

TeamsSecimListesi teamsSecimListesi(QWidget *ust) {
    auto *alan = new QScrollArea(ust);
    alan->setWidgetResizable(true);
    alan->setStyleSheet(QStringLiteral("QScrollArea{border:1px solid %1;border-radius:8px;background:%2;}")
                            .arg(Tema::stilRengi(Tema::Palet::gri200), Tema::stilRengi(Tema::Palet::beyaz)));
    auto *sayfa = new QWidget;
    return {alan, sayfa, dpxDikeyDuzen(sayfa, 0, {4, 4, 4, 4})};
}

} // namespace tarvix::teams
