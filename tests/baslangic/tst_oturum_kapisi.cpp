#include "app/baslangic/oturum_kapisi.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QtTest>

#include "tests/destek/sanitizer_altinda.h"

#include <malloc.h>

using namespace tarvix;
using namespace tarvix::test;

Q_DECLARE_METATYPE(tarvix::KapiSayfasi)
Q_DECLARE_METATYPE(tarvix::AuthStatus)

namespace tst_oturum_kapisi {

namespace {

const QString kGiris = QStringLiteral("/api/mobile/auth/login");
const QString kBen = QStringLiteral("/api/mobile/auth/me");

Json kullanici(bool kasaPersoneli) {
    Json k{{"id", 7}, {"company_id", 1}, {"email", "k@tarvix.local"}, {"name", "K"}};
    if (kasaPersoneli)
        k["access"] = Json{{"version", 2}, {"is_kasa_personeli", true}};
    return k;
}

constexpr int kDegisimSayisi = 2000;

// Bytes the program holds from the allocator now; 0 where it cannot tell (under the address
// sanitizer, whose own allocator and leak check take over).
size_t kullanilanBellek() {
    if (sanitizerAltinda())
        return 0;
    return mallinfo2().uordblks;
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
    void sayfaDegisimiIzBirakmaz();
    void eskiSayfaYenisindenOnceGizlenir();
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
    sunucu.zarfYanitla("POST", kGiris, 200, true, QString(),
                       Json{{"token", "t1"}, {"user", kullanici(false)}});
    AuthOrtami ortam(sunucu.url(QStringLiteral("/api/mobile")));
    AuthNotifier &auth = ortam.notifier();
    bool tutuluyor = false;
    QList<KapiSayfasi> kurulan;
    OturumKapisi kapi(
        auth, [&] { return tutuluyor; },
        [&](KapiSayfasi sayfa, QWidget *ust) {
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
    OturumKapisi kapi(
        auth, [] { return false; }, [](KapiSayfasi, QWidget *ust) { return new QLabel(ust); });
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

// Every page change hands the old page's layout item back to the gate; over a long day of sign-ins
// and sign-outs neither items nor pages may pile up.
void TstOturumKapisi::sayfaDegisimiIzBirakmaz() {
    AuthOrtami ortam(QUrl(QStringLiteral("http://127.0.0.1:9/api/mobile")));
    // The stored token is never read, so the session stays "checking": the hold flag alone turns
    // the gate between the splash and the login page.
    ortam.depo->askidaOneki = TokenStorage::kTokenAnahtari;
    bool tutuluyor = false;
    OturumKapisi kapi(
        ortam.notifier(), [&] { return tutuluyor; },
        [](KapiSayfasi, QWidget *ust) { return new QWidget(ust); });
    auto degistir = [&](int kez) {
        for (int i = 0; i < kez; ++i) {
            tutuluyor = !tutuluyor;
            kapi.yenile();
            // As the event loop would between two sign-ins: the old page goes, and the queue of
            // posted events stays short (its capacity would otherwise grow with the count).
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };
    degistir(50); // warm-up: whatever Qt caches on first use
    const size_t once = kullanilanBellek();
    degistir(kDegisimSayisi);
    const size_t sonra = kullanilanBellek();

    QCOMPARE(kapi.layout()->count(), 1);
    QCOMPARE(kapi.layout()->itemAt(0)->widget(), kapi.sayfa());
    QCOMPARE(kapi.findChildren<QWidget *>(Qt::FindDirectChildrenOnly), QList<QWidget *>{kapi.sayfa()});
    // A lost item per change would be a few dozen bytes each: thousands of them show.
    if (once != 0 || sonra != 0)
        QVERIFY2(sonra < once + kDegisimSayisi * 8,
                 qPrintable(QStringLiteral("%1 bayt arttı").arg(qint64(sonra) - qint64(once))));
    if (__lsan_do_recoverable_leak_check)
        QCOMPARE(__lsan_do_recoverable_leak_check(), 0);
}

// A hidden page lets its pictures go (the login screen's background and transition halves): the
// old page is hidden before the new one is built, so the two are never whole in memory at once.
void TstOturumKapisi::eskiSayfaYenisindenOnceGizlenir() {
    AuthOrtami ortam(QUrl(QStringLiteral("http://127.0.0.1:9/api/mobile")));
    ortam.depo->askidaOneki = TokenStorage::kTokenAnahtari;
    bool tutuluyor = false;
    QPointer<QWidget> onceki;
    QList<bool> kurulurkenGorunur;
    QWidget pencere;
    OturumKapisi *kapi = nullptr;
    kapi = new OturumKapisi(
        ortam.notifier(), [&] { return tutuluyor; },
        [&](KapiSayfasi, QWidget *ust) {
            if (onceki)
                kurulurkenGorunur << onceki->isVisible();
            return onceki = new QWidget(ust);
        },
        &pencere);
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    QVERIFY(onceki && onceki->isVisible());
    tutuluyor = true;
    kapi->yenile();
    tutuluyor = false;
    kapi->yenile();
    QCOMPARE(kurulurkenGorunur, (QList<bool>{false, false}));
    QVERIFY(kapi->sayfa()->isVisible());
}

} // namespace tst_oturum_kapisi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_oturum_kapisi::TstOturumKapisi)
#include "tst_oturum_kapisi.moc"
