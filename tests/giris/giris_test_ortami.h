#pragma once

// Shared by the login tests: a container over an in-memory protected store and the scripted
// server, a short-time-out link for the HTTP client, and the sign-in answers.

#include "app/tarvix_shared/core/api/http_interceptor.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"

#include <chrono>

namespace tarvix::test {

inline const QString kGirisYolu = QStringLiteral("/api/mobile/auth/login");

// Every request gives up after a short silence: a server that never answers is a time-out in
// a fraction of a second.
class KisaSureler final : public HttpInterceptor {
public:
    QCoro::Task<HttpIstek> onRequest(HttpIstek istek) override {
        using namespace std::chrono_literals;
        istek.sureler = {.baglanti = 3s, .gonderim = 3s, .alim = 300ms};
        co_return istek;
    }
};

inline Yanit girisYaniti() {
    return Yanit::zarf(
        200, true, QStringLiteral("Giriş başarılı."),
        Json{{"token", "tok-1"},
             {"user", Json{{"id", 7}, {"company_id", 1}, {"email", "demo@tarvix.local"}, {"name", "Demo"}}}});
}

inline Yanit kimlikHatasi() {
    return Yanit::zarf(401, false, QStringLiteral("E-posta veya şifre hatalı."));
}

} // namespace tarvix::test
