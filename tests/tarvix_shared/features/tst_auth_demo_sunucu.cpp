// The session against the stand-in server: every branch of the sign-in that its demo accounts
// can show, and a restore across a server that comes up late.
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/kapali_port.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_auth_demo_sunucu {

namespace {

std::unique_ptr<demo::DemoSunucu> demoSunucu(quint16 port = 0) {
    demo::DemoSunucuAyarlari ayarlar;
    ayarlar.gunluk = false;
    auto sunucu = std::make_unique<demo::DemoSunucu>(ayarlar);
    QString hata;
    if (!sunucu->baslat(port, &hata))
        qWarning().noquote() << "demo sunucu başlamadı:" << hata;
    return sunucu;
}

} // namespace

class TstAuthDemoSunucu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void girisYollari_data() {
        QTest::addColumn<QString>("eposta");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<int>("durum");     // AuthStatus
        QTest::addColumn<QString>("mesaj"); // empty when signed in
        QTest::addColumn<int>("kod");
        QTest::addColumn<bool>("kasiyer");

        const int girdi = int(AuthStatus::authenticated);
        const int girmedi = int(AuthStatus::unauthenticated);
        QTest::newRow("demo") << QStringLiteral("demo@tarvix.local") << QStringLiteral("Demo1234!") << girdi
                              << QString() << 0 << false;
        QTest::newRow("büyük harfli e-posta")
            << QStringLiteral("DEMO@tarvix.local") << QStringLiteral("Demo1234!") << girdi << QString() << 0
            << false;
        QTest::newRow("kasiyer") << QStringLiteral("kasa@tarvix.local") << QStringLiteral("Kasa1234!")
                                 << girdi << QString() << 0 << true;
        QTest::newRow("yanlış şifre")
            << QStringLiteral("demo@tarvix.local") << QStringLiteral("demo1234!") << girmedi
            << QStringLiteral("E-posta veya şifre hatalı.") << 401 << false;
        QTest::newRow("bilinmeyen hesap")
            << QStringLiteral("yok@tarvix.local") << QStringLiteral("Demo1234!") << girmedi
            << QStringLiteral("E-posta veya şifre hatalı.") << 401 << false;
        QTest::newRow("doğrulanmamış")
            << QStringLiteral("dogrulanmamis@tarvix.local") << QStringLiteral("Demo1234!") << girmedi
            << QStringLiteral("Üyelik doğrulamanız tamamlanmamış. E-posta adresinize "
                              "gönderilen bağlantıyla hesabınızı doğrulayın.")
            << 403 << false;
        QTest::newRow("doğrulanmamış, yanlış şifre")
            << QStringLiteral("dogrulanmamis@tarvix.local") << QStringLiteral("x") << girmedi
            << QStringLiteral("E-posta veya şifre hatalı.") << 401 << false;
    }

    void girisYollari() {
        QFETCH(QString, eposta);
        QFETCH(QString, sifre);
        QFETCH(int, durum);
        QFETCH(QString, mesaj);
        QFETCH(int, kod);
        QFETCH(bool, kasiyer);
        auto sunucu = demoSunucu();
        AuthOrtami o(sunucu->apiAdresi());
        AuthNotifier &n = o.notifier();
        QVERIFY(bekle(n.login(eposta, sifre)));
        QCOMPARE(int(n.state().status), durum);
        if (n.state().status != AuthStatus::authenticated) {
            QCOMPARE(n.state().errorMessage, mesaj);
            QCOMPARE(n.state().errorCode, kod);
            QCOMPARE(o.depo->token(), std::nullopt);
            QCOMPARE(sunucu->oturumlar().sayi(), 0);
            return;
        }
        const MobileUser &user = *n.state().user;
        QCOMPARE(user.isKasaPersoneli, kasiyer);
        QCOMPARE(user.isOwner, !kasiyer);
        QCOMPARE(user.can(QStringLiteral("kasa.view")), kasiyer);
        QVERIFY(o.depo->token());
        QCOMPARE(sunucu->oturumlar().sayi(), 1);
    }

    // Signed in, the next start restores the session; after the sign-out the old token is dead.
    void oturumGeriYuklenirVeCikistaBiter() {
        auto sunucu = demoSunucu();
        QString token;
        {
            AuthOrtami o(sunucu->apiAdresi());
            AuthNotifier &n = o.notifier();
            QVERIFY(bekle(n.login(QStringLiteral("demo@tarvix.local"), QStringLiteral("Demo1234!"))));
            token = *o.depo->token();
        }
        AuthOrtami o(sunucu->apiAdresi());
        o.depo->degerler.insert(TokenStorage::kTokenAnahtari, token);
        AuthNotifier &n = o.notifier();
        QTRY_COMPARE(n.state().status, AuthStatus::authenticated);
        QCOMPARE(n.state().user->email, QStringLiteral("demo@tarvix.local"));

        QVERIFY(bekle(n.logout()));
        QCOMPARE(o.depo->token(), std::nullopt);
        QCOMPARE(sunucu->oturumlar().sayi(), 0);

        AuthOrtami sonraki(sunucu->apiAdresi());
        sonraki.depo->degerler.insert(TokenStorage::kTokenAnahtari, token);
        AuthNotifier &s = sonraki.notifier();
        QTRY_COMPARE(s.state(), AuthState::signedOut());
        QCOMPARE(sonraki.depo->token(), std::nullopt);
    }

    // The server is not running at start: the connections are refused, the login screen comes after
    // the fifth failure, and the session opens by itself once the server is up.
    void sunucuSonradanAcilir() {
        tarvix::test::KapaliPort tutulan;
        const quint16 port = tutulan.port();
        QVERIFY(port != 0);

        AuthOrtami o(tutulan.adres());
        o.depo->degerler.insert(TokenStorage::kTokenAnahtari, QStringLiteral("henuz-gecersiz"));
        AuthNotifier &n = o.notifier();
        QTRY_COMPARE(n.state().status, AuthStatus::unauthenticated);
        QCOMPARE(n.state().errorMessage, AuthNotifier::kSunucuYokMesaji);

        tutulan.birak();
        auto sunucu = demoSunucu(port);
        QVERIFY(sunucu->port() == port);
        o.depo->degerler.insert(TokenStorage::kTokenAnahtari, sunucu->oturumAc(2));
        QTRY_COMPARE(n.state().status, AuthStatus::authenticated);
        QVERIFY(n.state().user->isKasaPersoneli);
    }
};

} // namespace tst_auth_demo_sunucu

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_auth_demo_sunucu::TstAuthDemoSunucu)
#include "tst_auth_demo_sunucu.moc"
