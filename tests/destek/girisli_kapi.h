#pragma once

// The program's session gate over the stand-in server run in this process, signed in as one of
// its users: the login page is a label, the signed-in page the main shell on a session's
// container (the till's own shell for cashier-only staff), as the program builds them. A test
// links what it puts in: the shells' libraries (app_kabuk_ana, app_baslangic), its modules and
// the stand-in's kit (tarvix_demo_sunucu_kit).

#include "app/baslangic/oturum_kapisi.h"
#include "app/baslangic/oturum_kapsami.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/kabuk/ana_kabuk.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/bekle.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

namespace tarvix::test {

// Surec: the process's container for an API address, made once the server is up. It is built
// from that address and has the members `kapsayici` and `depo` (the protected store it holds).
template <class Surec> struct GirisliKapi {
    demo::DemoSunucu sunucu{[] {
        demo::DemoSunucuAyarlari a;
        a.gunluk = false;
        return a;
    }()};
    std::unique_ptr<Surec> surec; // goes after the window, before the server
    QWidget pencere;
    OturumKapisi *kapi = nullptr;
    QPointer<Kapsayici> oturum; // the shown shell's session

    // Starts the server, keeps a token it issued for the user in the store, puts the modules'
    // records into the process's container and waits until the gate shows a shell in an active
    // window of 1400×860.
    bool kur(qint64 kullanici, std::vector<ModulKaydi> moduller) {
        if (!sunucu.baslat(0))
            return false;
        surec = std::make_unique<Surec>(sunucu.apiAdresi());
        if (!bekle(surec->depo->yaz(TokenStorage::kTokenAnahtari, sunucu.oturumAc(kullanici))).isEmpty())
            return false;
        Kapsayici &k = surec->kapsayici;
        modulListesiniKoy(k, std::move(moduller));
        kapi = new OturumKapisi(
            k.al<AuthNotifier>(), [] { return false; },
            [this, &k](KapiSayfasi sayfa, QWidget *ust) -> QWidget * {
                if (sayfa != KapiSayfasi::ana && sayfa != KapiSayfasi::kasa)
                    return new QLabel(QStringLiteral("giriş"), ust);
                oturum = oturumKapsayicisiKur(k);
                QWidget *kabuk = sayfa == KapiSayfasi::kasa
                                     ? modulListesi(k).kabuk(QStringLiteral("kasa"), *oturum, ust)
                                     : new AnaKabuk(*oturum, ust);
                oturumuKabugaBagla(kabuk, oturum);
                return kabuk;
            },
            &pencere);
        pencere.resize(1400, 860);
        kapi->resize(pencere.size());
        pencere.show();
        pencere.activateWindow();
        // Woken by every event: the stand-in answers the sign-in from this thread.
        return QTest::qWaitForWindowActive(&pencere) &&
               kosulBekle(
                   [&] {
                       return kapi->gosterilen() == KapiSayfasi::ana ||
                              kapi->gosterilen() == KapiSayfasi::kasa;
                   },
                   5000);
    }

    // The main shell on show; none while the gate shows another page.
    AnaKabuk *kabuk() const { return qobject_cast<AnaKabuk *>(kapi->sayfa()); }
};

} // namespace tarvix::test
