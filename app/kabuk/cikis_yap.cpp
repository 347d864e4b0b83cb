#include "app/kabuk/cikis_yap.h"

#include "app/kabuk/kabuk_durumu.h"
#include "app/kabuk/menu_durumu.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <QPointer>

namespace tarvix {

QCoro::Task<> cikisYap(Kapsayici &kapsayici) {
    QPointer<Kapsayici> kap(&kapsayici);
    kapsayici.al<SagPanelDurumu>().kapat();
    co_await kapsayici.al<AuthNotifier>().logout();
    if (!kap)
        co_return;
    kap->al<SeciliRota>().sifirla();
    if (kap->var<MenuDurumu>())
        kap->al<MenuDurumu>().kullaniciAyarla(std::nullopt);
}

} // namespace tarvix
