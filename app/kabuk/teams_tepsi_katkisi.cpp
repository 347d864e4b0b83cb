#include "app/kabuk/teams_tepsi_katkisi.h"

#include "app/kabuk/kabuk_durumu.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/teams/teams_okunmamis.h"

namespace tarvix {

namespace {

QCoro::Task<> bos() {
    co_return;
}

} // namespace

TepsiKatkisi teamsTepsiKatkisi(qint64 okunmamis, std::function<void()> teamsAc) {
    if (okunmamis <= 0)
        return {};
    const QString metin =
        QStringLiteral("Teams: ") + QString::number(okunmamis) + QStringLiteral(" okunmamış mesaj");
    TepsiKatkisi k{
        .bekleyenler = {metin}, .ogeler = {tepsiOgesi(QStringLiteral("teams"), metin)}, .dikkat = true};
    k.eylem = [teamsAc = std::move(teamsAc)](const QString &anahtar, const std::function<void()> &oneGetir) {
        if (anahtar == u"teams") {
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
    return teamsTepsiKatkisi(teamsOkunmamisProvider(oturum).deger(), [k] {
        // Opens the team panel and leaves it open when it already is.
        SagPanelDurumu &panel = k->al<SagPanelDurumu>();
        if (panel.deger() != SagPanel::teams)
            panel.degistir(SagPanel::teams);
    });
}

} // namespace tarvix
