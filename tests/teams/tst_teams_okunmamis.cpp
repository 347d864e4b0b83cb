/*
 * Runs the unread counter and the bootstrap provider against a scripted server, plus a small
 * toggle that needs none. A server test builds its own Ortam, which holds the server, the login
 * and a session container; the providers are looked up in that container, so replacing it replaces
 * their state. Replies are scripted before the call that fetches them, then the test waits and
 * checks the value or the number of requests the server saw. The timer is replaced by hooks, so a
 * tick is a plain function call.
 */
#include "app/teams/teams_genis.h"
#include "app/teams/teams_okunmamis.h"
#include "app/teams/teams_provider.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <nlohmann/json.hpp>

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teams_okunmamis {

namespace {

const QString kYol = QStringLiteral("/api/mobile/teams/unread-count");

// Member order matters: auth takes its address from sunucu, and oturum is built on auth.kapsayici.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    std::unique_ptr<Kapsayici> oturum = std::make_unique<Kapsayici>(auth.kapsayici, nullptr);
    // The ticks the counter asked for, called by the test.
    int aralik = 0;
    std::function<void()> tik;
    bool durdu = false;

    // Looked up afresh on each call, so after oturum is replaced this gives the new session's
    // counter.
    TeamsOkunmamis &sayac() { return teamsOkunmamisProvider(*oturum); }
    // Call this before zamanlayiciyiBaslat(); otherwise aralik stays 0 and tik is an empty
    // function, which throws when called.
    void kancala() {
        sayac().kancaAyarla({.baslat =
                                 [this](int ms, std::function<void()> t) {
                                     aralik = ms;
                                     tik = std::move(t);
                                 },
                             .durdur =
                                 [this] {
                                     durdu = true;
                                 }});
    }
    int istekler() const { return sunucu.istekSayisi("GET", kYol); }
};

} // namespace

class TstTeamsOkunmamis : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The first read goes out at once, the next on each 20 s tick; the owner's end stops it.
    void zamanlama() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kYol, 200, true, QString(), Json{{"unread", 7}});
        o.kancala();
        auto sahip = std::make_unique<QObject>();
        // The spy is connected before the start, so the change from 0 to 7 cannot slip past it.
        QSignalSpy degisti(&o.sayac(), &TeamsOkunmamis::degisti);
        o.sayac().zamanlayiciyiBaslat(sahip.get());
        QCOMPARE(o.aralik, 20000);
        QTRY_COMPARE(o.sayac().deger(), 7);
        QCOMPARE(o.istekler(), 1);
        o.tik();
        QTRY_COMPARE(o.istekler(), 2);
        // The same count again tells nobody.
        QTest::qWait(50);
        // One signal for 0 to 7, none for 7 to 7. The wait above matters because the server counts
        // a request before the client has handled its answer.
        QCOMPARE(degisti.count(), 1);
        sahip.reset();
        QVERIFY(o.durdu);
    }

    // What changes the count and what leaves it.
    void yanitlar_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<bool>("basari");
        QTest::addColumn<Json>("veri");
        QTest::addColumn<int>("beklenen");
        QTest::newRow("yeni sayı") << 200 << true << Json{{"unread", 4}} << 4;
        // 9 is the value yanitlar() sets beforehand, so a row expecting 9 means the reply was
        // ignored: 3.7 is neither cut nor rounded, and the text "5" is not parsed.
        QTest::newRow("kesirli") << 200 << true << Json{{"unread", 3.7}} << 9;
        QTest::newRow("metin") << 200 << true << Json{{"unread", "5"}} << 9;
        QTest::newRow("liste") << 200 << true << Json::array({1}) << 9;
        QTest::newRow("success false") << 200 << false << Json{{"unread", 4}} << 9;
        QTest::newRow("500") << 500 << false << Json() << 9;
        // A negative whole number is not ignored like the malformed ones: it is taken as 0.
        QTest::newRow("eksi") << 200 << true << Json{{"unread", -2}} << 0;
    }
    void yanitlar() {
        QFETCH(int, durum);
        QFETCH(bool, basari);
        QFETCH(Json, veri);
        QFETCH(int, beklenen);
        Ortam o;
        o.sayac().ayarla(9);
        o.sunucu.zarfYanitla("GET", kYol, durum, basari, QString(), veri);
        bekle(o.sayac().yenile(), 5000);
        QCOMPARE(o.sayac().deger(), beklenen);
    }

    void baglantiKoparsaKalir() {
        Ortam o;
        o.sayac().ayarla(3);
        o.sunucu.yanitla("GET", kYol, Yanit::dusur());
        bekle(o.sayac().yenile(), 5000);
        QCOMPARE(o.sayac().deger(), 3);
    }

    // Each session has its own count: the next user starts from 0.
    void oturumaAit() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kYol, 200, true, QString(), Json{{"unread", 6}});
        bekle(o.sayac().yenile(), 5000);
        QCOMPARE(o.sayac().deger(), 6);
        o.oturum = std::make_unique<Kapsayici>(o.auth.kapsayici, nullptr);
        QCOMPARE(o.sayac().deger(), 0);
    }

    // The bootstrap is read while watched, shared by its watchers, and read again only when
    // watched again after it was let go.
    void onyukleme() {
        Ortam o;
        const QString yol = QStringLiteral("/api/mobile/teams/bootstrap");
        o.sunucu.zarfYanitla("GET", yol, 200, true, QString(), Json{{"contacts", Json::array()}});
        auto &b = teams::teamsBootstrapProvider(*o.oturum);
        {
            auto a = b.izle();
            auto c = b.izle();
            QTRY_VERIFY(a.durum().deger.has_value());
            // No polling for the second watcher: it sees the same loaded value as the first.
            QVERIFY(c.durum().deger.has_value());
            QCOMPARE(o.sunucu.istekSayisi("GET", yol), 1);
        }
        QTest::qWait(20);
        // With both watchers gone, a refresh must not send a request; the waits around it give the
        // release and a stray request time to happen.
        b.yenile();
        QTest::qWait(50);
        QCOMPARE(o.sunucu.istekSayisi("GET", yol), 1);
        auto d = b.izle();
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", yol), 2);
        teams::teamsStatusProvider(*o.oturum).ayarla(QStringLiteral("busy"));
        QCOMPARE(teams::teamsStatusProvider(*o.oturum).deger(), QStringLiteral("busy"));
    }

    void genis() {
        TeamsGenis g;
        QCOMPARE(g.degistir(), true);
        QCOMPARE(g.degistir(), false);
    }
};

} // namespace tst_teams_okunmamis

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teams_okunmamis::TstTeamsOkunmamis)
#include "tst_teams_okunmamis.moc"
