#include "app/kabuk/cikis_yap.h"

#include "app/kabuk/kabuk_durumu.h"
#include "app/kabuk/menu_durumu.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <QPointer>

namespace tarvix {

QCoro::Task<> cikisYap(Kapsayici &kapsayici) {
    QPointer<Kapsayici> kap(&kapsayici);
    // The route is the process's: a shell's session container may be gone by the time the
    // sign-out completes (the gate drops the shell on the signed-out state), and the next user
    // must still start on "/dashboard".
    QPointer<SeciliRota> rota(&kapsayici.al<SeciliRota>());
    kapsayici.al<SagPanelDurumu>().kapat();
    co_await kapsayici.al<AuthNotifier>().logout();
    if (rota)
        rota->sifirla();
    if (!kap)
        co_return;
    if (kap->var<MenuDurumu>())
        kap->al<MenuDurumu>().kullaniciAyarla(std::nullopt);
}

} // namespace tarvix
