#include "app/baslangic/oturum_kapisi.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/tarvix_shared/features/auth_test_destegi.h"

#include <QLabel>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

Q_DECLARE_METATYPE(tarvix::KapiSayfasi)
Q_DECLARE_METATYPE(tarvix::AuthStatus)

namespace {

const QString kGiris = QStringLiteral("/api/mobile/auth/login");
const QString kBen = QStringLiteral("/api/mobile/auth/me");

Json kullanici(bool kasaPersoneli) {
    Json k{{"id", 7}, {"company_id", 1}, {"email", "k@tarvix.local"}, {"name", "K"}};
    if (kasaPersoneli)
        k["access"] = Json{{"version", 2}, {"is_kasa_personeli", true}};
    return k;
}

} // namespace

class TstOturumKapisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sayfaSecimi_data();
    void sayfaSecimi();
    void girisTutulurkenKabukGelmez();
    void kasaPersoneliKasaKabugunuGorur();
    void pencereBasligi();
};

void TstOturumKapisi::sayfaSecimi_data() {
    QTest::addColumn<AuthStatus>("durum");
    QTest::addColumn<int>("kullanici"); // -1 none, 0 staff, 1 cashier-only
    QTest::addColumn<bool>("tutuluyor");
    QTest::addColumn<KapiSayfasi>("beklenen");
    QTest::newRow("denetleniyor") << AuthStatus::checking << -1 << false << KapiSayfasi::acilis;
    QTest::newRow("denetlenirken tutuluyor") << AuthStatus::checking << -1 << true << KapiSayfasi::giris;
    QTest::newRow("çıkmış") << AuthStatus::unauthenticated << -1 << false << KapiSayfasi::giris;
    QTest::newRow("girmiş") << AuthStatus::authenticated << 0 << false << KapiSayfasi::ana;
    QTest::newRow("girmiş ama geçiş sürüyor") << AuthStatus::authenticated << 0 << true << KapiSayfasi::giris;
    QTest::newRow("kasa personeli") << AuthStatus::authenticated << 1 << false << KapiSayfasi::kasa;
    QTest::newRow("kullanıcısız oturum") << AuthStatus::authenticated << -1 << false << KapiSayfasi::ana;
}

void TstOturumKapisi::sayfaSecimi() {
    QFETCH(AuthStatus, durum);
    QFETCH(int, kullanici);
    QFETCH(bool, tutuluyor);
    QFETCH(KapiSayfasi, beklenen);
    AuthState s{.status = durum};
    if (kullanici >= 0) {
        MobileUser u;
        u.isKasaPersoneli = kullanici == 1;
        s.user = u;
    }
    QCOMPARE(kapiSayfasi(s, tutuluyor), beklenen);
}

// A sign-in under the hold flag: the login screen stays through the request and the transition,
// then the main shell is built once.
void TstOturumKapisi::girisTutulurkenKabukGelmez() {
    BetikliSunucu sunucu;
    sunucu.zarfYanitla("POST", kGiris, 200, true, QString(), Json{{"token", "t1"}, {"user", kullanici(false)}});
    AuthOrtami ortam(sunucu.url(QStringLiteral("/api/mobile")));
    AuthNotifier &auth = ortam.notifier();
    bool tutuluyor = false;
    QList<KapiSayfasi> kurulan;
    OturumKapisi kapi(auth, [&] { return tutuluyor; }, [&](KapiSayfasi sayfa, QWidget *ust) {
        kurulan.append(sayfa);
        return new QLabel(ust);
    });
    QCOMPARE(kapi.gosterilen(), KapiSayfasi::acilis);
    QTRY_COMPARE(kapi.gosterilen(), KapiSayfasi::giris); // no token: signed out

    QWidget *girisSayfasi = kapi.sayfa();
    tutuluyor = true;
    kapi.yenile();
    QVERIFY(bekle(auth.login(QStringLiteral("k@tarvix.local"), QStringLiteral("gizli12"))));
    QCOMPARE(auth.state().status, AuthStatus::authenticated);
    QCOMPARE(kapi.gosterilen(), KapiSayfasi::giris);
    QCOMPARE(kapi.sayfa(), girisSayfasi); // never rebuilt, what was typed stays

    tutuluyor = false;
    kapi.yenile();
    QCOMPARE(kapi.gosterilen(), KapiSayfasi::ana);
    kapi.yenile();
    QCOMPARE(kurulan, (QList<KapiSayfasi>{KapiSayfasi::acilis, KapiSayfasi::giris, KapiSayfasi::ana}));
}

void TstOturumKapisi::kasaPersoneliKasaKabugunuGorur() {
    BetikliSunucu sunucu;
    sunucu.zarfYanitla("GET", kBen, 200, true, QString(), Json{{"user", kullanici(true)}});
    AuthOrtami ortam(sunucu.url(QStringLiteral("/api/mobile")));
    ortam.depo->degerler.insert(TokenStorage::kTokenAnahtari, QStringLiteral("t1"));
    AuthNotifier &auth = ortam.notifier();
    OturumKapisi kapi(auth, [] { return false; }, [](KapiSayfasi, QWidget *ust) { return new QLabel(ust); });
    QTRY_COMPARE(kapi.gosterilen(), KapiSayfasi::kasa);
}

// The main shell names the window after its screen; the login screen after a sign-out and the
// till's own shell are titled "Tarvix", not with the last screen's caption.
void TstOturumKapisi::pencereBasligi() {
    BetikliSunucu sunucu;
    sunucu.zarfYanitla("GET", kBen, 200, true, QString(), Json{{"user", kullanici(false)}});
    sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/auth/logout"), 200, true, QString());
    AuthOrtami ortam(sunucu.url(QStringLiteral("/api/mobile")));
    ortam.depo->degerler.insert(TokenStorage::kTokenAnahtari, QStringLiteral("t1"));
    AuthNotifier &auth = ortam.notifier();
    const auto kurucu = [](KapiSayfasi sayfa, QWidget *ust) {
        if (sayfa == KapiSayfasi::ana)
            ust->window()->setWindowTitle(QStringLiteral("Ana Sayfa — Tarvix"));
        return new QLabel(ust);
    };
    QWidget pencere;
    auto *kapi = new OturumKapisi(
        auth, [] { return false; }, kurucu, &pencere);
    QTRY_COMPARE(kapi->gosterilen(), KapiSayfasi::ana);
    QCOMPARE(pencere.windowTitle(), QStringLiteral("Ana Sayfa — Tarvix"));
    QVERIFY(bekle(auth.logout()));
    QCOMPARE(kapi->gosterilen(), KapiSayfasi::giris);
    QCOMPARE(pencere.windowTitle(), QStringLiteral("Tarvix"));

    // A cashier-only user signs in next: the till's shell keeps the product's name.
    sunucu.zarfYanitla("POST", kGiris, 200, true, QString(),
                       Json{{"token", "t2"}, {"user", kullanici(true)}});
    pencere.setWindowTitle(QStringLiteral("Ana Sayfa — Tarvix"));
    QVERIFY(bekle(auth.login(QStringLiteral("k@tarvix.local"), QStringLiteral("gizli12"))));
    QCOMPARE(kapi->gosterilen(), KapiSayfasi::kasa);
    QCOMPARE(pencere.windowTitle(), QStringLiteral("Tarvix"));
}

QTEST_MAIN(TstOturumKapisi)
#include "tst_oturum_kapisi.moc"
