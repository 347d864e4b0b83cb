#include "app/bildirim/pazaryeri/py_ortam.h"

#include "app/bildirim/ana_pencere_baglantisi.h"
#include "app/bildirim/bildirim_merkezi.h"
#include "app/bildirim/bildirim_tercihleri_notifier.h"
#include "app/bildirim/pazaryeri/py_dosya_deposu.h"
#include "app/bildirim/py_yerli_rota.h"
#include "app/core/siteyi_ac.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDebug>
#include <QDesktopServices>

namespace tarvix {

namespace {

QCoro::Task<> pencereyiOneGetir(Kapsayici *kapsayici) {
    if (PencereYonetimi *yonetim = kapsayici->al<AnaPencereBaglantisi>().yonetim())
        yonetim->oneGetir();
    co_return;
}

} // namespace

bool pyPaneliAc(const QString &rota) {
    const std::optional<QUrl> adres = siteAdresi(rota);
    if (!adres) {
        qWarning().noquote() << "[siparis-bildirim] panel adresi geçersiz:" << rota.left(160);
        return false;
    }
    return QDesktopServices::openUrl(*adres);
}

PyOrtam pyOrtamProvider(Kapsayici &oturum, PyOrtam::Rota rotaGit) {
    Kapsayici *k = &oturum;
    return PyOrtam{
        .depo = pyDosyaDeposuProvider(oturum),
        .merkez = bildirimMerkeziProvider(oturum),
        .baglantiAc = &pyPaneliAc,
        .pencereyiOneGetir = [k] { return pencereyiOneGetir(k); },
        .yerliRota = [k](const QString &rota) { return pyYerliRota(*k, rota); },
        .rotaGit = std::move(rotaGit),
        .ses = [k](const QString &tur) { return turSesiOku(*k, tur); },
        .saat = [] { return QDateTime::currentDateTime(); },
    };
}

} // namespace tarvix
