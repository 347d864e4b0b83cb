/*
 * Fetches one month's board: pano wraps the single request _birKez in the shared read retry, and
 * _birKez checks the envelope before parsing its data.
 */
#include "app/ekranlar/pazaryeri/pzm_kar_istemci.h"

#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

KpIstemci::KpIstemci(Kapsayici &oturum) : istemci_(pzmIstemciProvider(oturum)), bekle_(pzmTekrarBekle) {}

QCoro::Task<KpPano> KpIstemci::_birKez(PzmIstemci istemci, QString ay) {
    PzmIstemci::Sorgu sorgu;
    if (!ay.isEmpty())
        sorgu.append({QStringLiteral("ay"), ay});
    const QString yol = QStringLiteral("/pazaryeri/kar-panosu");
    // The client is a by-value parameter, so the coroutine's own frame keeps it alive across the
    // wait.
    const Json zarf = co_await istemci._getirZarf(yol, std::move(sorgu), kSure);
    // The hub's envelope rule lets an answer without "success" through; the board wants it said.
    if (!zarf.is_object() || zarf.value("success", Json()) != Json(true))
        throw PzmHata::yanittan(200, zarf);
    co_return KpPano::json(azAlan(zarf, "data"));
}

QCoro::Task<KpPano> KpIstemci::pano(QString ay) const {
    const PzmIstemci istemci = istemci_;
    const PzmBekleme bekle = bekle_;
    // The retry gets a function, not a task, since a task runs once and each attempt needs a fresh
    // request.
    std::function<QCoro::Task<KpPano>()> islem = [istemci, ay] {
        return _birKez(istemci, ay);
    };
    co_return co_await pzmOkumaTekrarli<KpPano>(std::move(islem), bekle);
}

KpIstemci &kpIstemciProvider(Kapsayici &oturum) {
    return oturum.al<KpIstemci>();
}

} // namespace tarvix
