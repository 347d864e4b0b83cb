#include "app/ekranlar/cikis_yap.h"

#include "app/ekranlar/menu_durumu.h"
#include "app/ekranlar/secili_rota.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <QPointer>

#include <algorithm>
#include <vector>

namespace tarvix {

namespace {

// What closes first at every sign-out of the process.
class CikisOncesi {
public:
    void ekle(QObject *sahip, std::function<void()> kapat) {
        if (sahip && kapat)
            kapatlar_.push_back({sahip, std::move(kapat)});
    }

    void kapat() {
        std::erase_if(kapatlar_, [](const Kapat &k) { return !k.sahip; });
        // A copy: closing may register or let go of others.
        const std::vector<Kapat> kapatlar = kapatlar_;
        for (const Kapat &k : kapatlar)
            if (k.sahip)
                k.kapat();
    }

private:
    struct Kapat {
        QPointer<QObject> sahip;
        std::function<void()> kapat;
    };
    std::vector<Kapat> kapatlar_;
};

} // namespace

QCoro::Task<> cikisYap(Kapsayici &kapsayici) {
    QPointer<Kapsayici> kap(&kapsayici);
    // The route is the process's: a shell's session container may be gone by the time the
    // sign-out completes (the gate drops the shell on the signed-out state), and the next user
    // must still start on "/dashboard".
    QPointer<SeciliRota> rota(&kapsayici.al<SeciliRota>());
    kapsayici.al<CikisOncesi>().kapat();
    co_await kapsayici.al<AuthNotifier>().logout();
    if (rota)
        rota->sifirla();
    if (!kap)
        co_return;
    if (kap->var<MenuDurumu>())
        kap->al<MenuDurumu>().kullaniciAyarla(std::nullopt);
}

void cikistaKapat(Kapsayici &kapsayici, QObject *sahip, std::function<void()> kapat) {
    kapsayici.al<CikisOncesi>().ekle(sahip, std::move(kapat));
}

} // namespace tarvix
