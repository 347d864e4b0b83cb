#pragma once

// A session against the stand-in server run in this process: the server on a free port, the
// process's container over a store that holds the token the server issued for one of its users,
// the session notifier signed in, and a session's container over the process's one. A test that
// needs more (a window, a client, data changed before the sign-in) builds on it.

#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

namespace tarvix::test {

struct DemoOturumu {
    // Fills the process's container before the session notifier starts (a stand-in for a service
    // the sign-in would make).
    using Hazirlik = std::function<void(Kapsayici &)>;

    explicit DemoOturumu(demo::DemoSunucuAyarlari ayarlar = sessizAyarlar()) : sunucu(std::move(ayarlar)) {
        QObject::connect(
            &sunucu, &demo::DemoSunucu::istekIslendi, &sunucu,
            [this](const QString &yontem, const QString &yol) { istekler << yontem + ' ' + yol; });
    }

    GeciciVeriKlasoru gecici; // first: the server and the containers use its folders
    QStringList istekler;     // "GET /api/mobile/…", as the server logs them; it outlives the server
    demo::DemoSunucu sunucu;
    std::unique_ptr<AuthOrtami> auth;  // the process's container, its store and its client
    std::unique_ptr<Kapsayici> oturum; // the session's container over auth->kapsayici

    // Starts the server and signs in as the user.
    bool kur(qint64 kullanici = 1, const Hazirlik &hazirlik = {}) {
        return baslat() && girisYap(kullanici, hazirlik);
    }

    bool baslat() { return sunucu.baslat(0); }

    // Signs in as the user on the started server; a session before it goes first, as a sign-out
    // leaves nothing of it.
    bool girisYap(qint64 kullanici, const Hazirlik &hazirlik = {}) {
        oturum.reset();
        auth = tokenli(kullanici);
        if (hazirlik)
            hazirlik(auth->kapsayici);
        return girisiTamamla();
    }

    // A process's container whose store holds a token the server issued for the user, as a sign-in
    // leaves it; no session notifier has read it yet.
    std::unique_ptr<AuthOrtami> tokenli(qint64 kullanici) {
        auto a = std::make_unique<AuthOrtami>(sunucu.apiAdresi());
        a->depo->degerler.insert(TokenStorage::kTokenAnahtari, sunucu.oturumAc(kullanici));
        return a;
    }

    // Starts auth's session notifier; true once it is signed in and the session's container made.
    bool girisiTamamla() {
        AuthNotifier &n = auth->notifier();
        // Woken by every event: the stand-in answers from this thread (QTest::qWaitFor would let
        // each of the sign-in's requests wait up to 10 ms twice).
        if (!kosulBekle([&] { return n.state().status == AuthStatus::authenticated; }, 5000))
            return false;
        oturum = std::make_unique<Kapsayici>(auth->kapsayici, nullptr);
        return true;
    }

    Kapsayici &k() { return auth->kapsayici; }

    static demo::DemoSunucuAyarlari sessizAyarlar() {
        demo::DemoSunucuAyarlari a;
        a.gunluk = false;
        return a;
    }

    // The day the test program runs on, read once, so that rows naming days (made in _data
    // functions, before any stand-in exists) and a stand-in started with ogleAyarlari() agree on
    // it even when midnight passes meanwhile.
    static QDate testGunu() {
        static const QDate gun = QDate::currentDate();
        return gun;
    }

    // The quiet settings with the stand-in's clock started at noon of testGunu(): the day, and so
    // what the stand-in makes of it, is still the run's own, but no midnight falls inside the
    // test. The test takes "today" from there (or from the stand-in's clock, demo::demoBugun()).
    static demo::DemoSunucuAyarlari ogleAyarlari() {
        demo::DemoSunucuAyarlari a = sessizAyarlar();
        a.bugun = QDateTime(testGunu(), QTime(12, 0));
        return a;
    }

    // The quiet settings with a warehouse catalogue of 300 cards instead of 3,000: most of a
    // stand-in's start, for a test that starts one per row and touches a few cards.
    static demo::DemoSunucuAyarlari kucukDepoAyarlari() {
        demo::DemoSunucuAyarlari a = sessizAyarlar();
        a.depoUrunSayisi = 300;
        return a;
    }
};

} // namespace tarvix::test
