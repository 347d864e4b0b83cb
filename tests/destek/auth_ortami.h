#pragma once

// Shared by the session tests: a container wired to a given API address over a protected store
// that can fail or hang for chosen keys.

#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_repository.h"
#include "tests/destek/denetimli_depo.h"

#include <QList>

#include <chrono>
#include <memory>

namespace tarvix::test {

// A container over a DenetimliDepo and an HTTP client for the given API address.
struct AuthOrtami {
    QList<AuthState> durumlar; // first: it outlives the notifier that fills it
    Kapsayici kapsayici;
    DenetimliDepo *depo = nullptr;
    HttpClient *client = nullptr;

    explicit AuthOrtami(const QUrl &api) {
        auto yeni = std::make_unique<DenetimliDepo>();
        depo = yeni.get();
        kapsayici.koy<KorumaliDepo>(std::move(yeni));
        client = &kapsayici.koy(std::make_unique<HttpClient>(kapsayici, api));
    }

    AuthRepository &repo() { return kapsayici.al<AuthRepository>(); }

    // The session notifier with a short restore schedule; it starts restoring at the next turn of
    // the event loop, like the real one. Every state it publishes is kept in durumlar.
    AuthNotifier &notifier(OturumYenilemeTakvimi takvim = kisaTakvim()) {
        AuthNotifier &n = kapsayici.koy(std::make_unique<AuthNotifier>(kapsayici, std::move(takvim)));
        QObject::connect(&n, &AuthNotifier::degisti, &n,
                         [this](const AuthState &durum) { durumlar.append(durum); });
        return n;
    }

    static OturumYenilemeTakvimi kisaTakvim() {
        using std::chrono::milliseconds;
        OturumYenilemeTakvimi takvim;
        takvim.ilkAraliklar = {milliseconds(10), milliseconds(20), milliseconds(30), milliseconds(50)};
        takvim.sonrakiAralik = milliseconds(80);
        return takvim;
    }
};

} // namespace tarvix::test
