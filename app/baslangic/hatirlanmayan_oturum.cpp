#include "app/baslangic/hatirlanmayan_oturum.h"

#include "app/core/yerel_ayar.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_repository.h"

#include <QDebug>

#include <exception>

namespace tarvix {

QCoro::Task<> hatirlanmayanOturumuKapat(Kapsayici &kapsayici) {
    if (YerelAyar::instance().beniHatirla())
        co_return;
    TokenStorage &tokenlar = kapsayici.al<TokenStorage>();
    std::optional<QString> token;
    try {
        token = co_await tokenlar.readToken();
    } catch (const std::exception &hata) {
        qWarning().noquote() << "[oturum] token okunamadı: " + QString::fromUtf8(hata.what());
        co_return;
    }
    if (!token || token->isEmpty())
        co_return;
    // The repository bounds the request by the sign-out limit (4 s) and deletes the token
    // whatever the server does; only the store itself can still fail here.
    try {
        co_await kapsayici.al<AuthRepository>().logout();
    } catch (const std::exception &hata) {
        qWarning().noquote() << "[oturum] token silinemedi: " + QString::fromUtf8(hata.what());
    }
}

} // namespace tarvix
