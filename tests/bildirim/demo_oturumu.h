#pragma once

// The alert services against the stand-in server in-process, signed in as one of its users, with
// a session's container over the process's one and a notification centre that plays nothing.

#include "app/bildirim/bildirim_merkezi.h"
#include "app/bildirim/bildirim_sesi.h"
#include "app/bildirim/ses_calar.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/tarvix_shared/features/auth_test_destegi.h"

#include <QStringList>
#include <QTest>

#include <memory>

namespace tarvix::test {

struct DemoOturumu {
    explicit DemoOturumu(demo::DemoSunucuAyarlari ayarlar = sessizAyarlar()) : sunucu(std::move(ayarlar)) {}

    GeciciVeriKlasoru gecici;
    demo::DemoSunucu sunucu;
    std::unique_ptr<AuthOrtami> auth;
    std::unique_ptr<BildirimSesi> ses;
    std::unique_ptr<Kapsayici> oturum;
    QStringList istekler; // "GET /api/mobile/…", as the server logs them

    bool kur(qint64 kullanici) {
        if (!sunucu.baslat(0))
            return false;
        QObject::connect(
            &sunucu, &demo::DemoSunucu::istekIslendi,
            [this](const QString &yontem, const QString &yol) { istekler << yontem + ' ' + yol; });
        auth = std::make_unique<AuthOrtami>(sunucu.apiAdresi());
        auth->depo->degerler.insert(TokenStorage::kTokenAnahtari, sunucu.oturumAc(kullanici));
        ses = std::make_unique<BildirimSesi>(std::make_unique<KayitSesCalar>());
        auth->kapsayici.koy(std::make_unique<BildirimMerkezi>(*ses));
        AuthNotifier &n = auth->notifier();
        if (!QTest::qWaitFor([&] { return n.state().status == AuthStatus::authenticated; }, 5000))
            return false;
        oturum = std::make_unique<Kapsayici>(auth->kapsayici, nullptr);
        return true;
    }

    static demo::DemoSunucuAyarlari sessizAyarlar() {
        demo::DemoSunucuAyarlari a;
        a.gunluk = false;
        return a;
    }
};

} // namespace tarvix::test
