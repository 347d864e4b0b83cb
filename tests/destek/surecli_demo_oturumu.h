#pragma once

// A bench's session against the stand-in program run as a child process: a fresh data folder,
// the program started with its arguments (a large data set, say) and the process's container
// signed in as one of its users (the demo user unless told), as a user signs in. What failed is
// said on stderr.

#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QStringList>

#include <cstdio>
#include <functional>
#include <memory>

namespace tarvix::test {

struct SurecliDemoOturumu {
    // Fills the process's container before the sign-in (the module list a screen reads, say).
    using Hazirlik = std::function<void(Kapsayici &)>;

    GeciciVeriKlasoru gecici; // first: the child and the container use its folders
    DemoSunucuSureci sunucu;
    std::unique_ptr<AuthOrtami> auth;
    QString eposta = QStringLiteral("demo@tarvix.local"); // the stand-in's user to sign in as

    // Starts the program with ekArgumanlar, waiting up to baslamaMs for it, and signs in.
    bool kur(const QStringList &ekArgumanlar, int baslamaMs, const Hazirlik &hazirlik = {}) {
        if (!sunucu.baslat(ekArgumanlar, baslamaMs)) {
            std::fprintf(stderr, "demo sunucusu başlamadı: %s\n", qPrintable(sunucu.hata()));
            return false;
        }
        auth = std::make_unique<AuthOrtami>(sunucu.apiAdresi());
        if (hazirlik)
            hazirlik(auth->kapsayici);
        AuthNotifier &n = auth->notifier();
        QCoro::Task<> giris = n.login(eposta, QStringLiteral("Demo1234!"));
        if (!bekle(std::move(giris), 20000)) {
            std::fprintf(stderr, "giriş olmadı\n");
            return false;
        }
        return true;
    }
};

} // namespace tarvix::test
