/*
 * Turns the unread count of the team messages into a tray share with a tooltip line, a row and its
 * action. The session overload reads the count from the badge and passes it to the other one.
 */
#include "app/kabuk/teams_tepsi_katkisi.h"

#include "app/kabuk/kabuk_durumu.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

QCoro::Task<> bos() {
    co_return;
}

} // namespace

TepsiKatkisi teamsTepsiKatkisi(qint64 okunmamis, std::function<void()> teamsAc) {
    // Zero or less gives an empty share; 12 gives "Teams: 12 okunmamış mesaj" as both tooltip line
    // and row.
    if (okunmamis <= 0)
        return {};
    const QString metin =
        QStringLiteral("Teams: ") + QString::number(okunmamis) + QStringLiteral(" okunmamış mesaj");
    TepsiKatkisi k{
        .bekleyenler = {metin}, .ogeler = {tepsiOgesi(QStringLiteral("teams"), metin)}, .dikkat = true};
    k.eylem = [teamsAc = std::move(teamsAc)](const QString &anahtar, const std::function<void()> &oneGetir) {
        if (anahtar == u"teams") {
            // The window comes forward before the panel opens in it.
            oneGetir();
            if (teamsAc)
                teamsAc();
        }
        return bos();
    };
    return k;
}

TepsiKatkisi teamsTepsiKatkisi(Kapsayici &oturum) {
    Kapsayici *k = &oturum;
    const ModulRozeti *rozet = modulListesi(oturum).rozet(QStringLiteral("teamsDugmesi"));
    // A missing badge, a badge without deger and an empty result all count as 0.
    const qint64 okunmamis = rozet && rozet->deger ? rozet->deger(oturum).value_or(0) : 0;
    return teamsTepsiKatkisi(okunmamis, [k] {
        // Opens the team panel and leaves it open when it already is.
        SagPanelDurumu &panel = k->al<SagPanelDurumu>();
        if (panel.deger() != SagPanel::teams)
            panel.degistir(SagPanel::teams);
    });
}

} // namespace tarvix
