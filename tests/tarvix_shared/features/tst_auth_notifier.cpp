/*
 * Runs the real sign-in notifier against a scripted HTTP server and follows a session through
 * restore, sign-in, expiry and sign-out. A test scripts the server's answers, puts a token into
 * the store if a saved session is wanted, and then calls notifier(), which starts the restore;
 * seeding the store after that call would be too late. Results arrive through the event loop, so
 * the tests wait for requests or state changes, and the environment collects the state changes in
 * durumlar for comparing their order and number. Late answers are staged with delays, and a fixed
 * wait longer than the delay then shows that nothing more happened.
 */
#include "app/tarvix_shared/core/api/api_hata_turu.h"
#include "app/tarvix_shared/core/api/unauthorized_signal.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/security/app_lock_notifier.h"
#include "app/tarvix_shared/features/security/security_storage.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/yakalanan_hata.h"
#include "tests/destek/kapali_port.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_auth_notifier {

namespace {

// The server matches full paths, while requests sent through the client name the part after the
// base address: "/liste" there is "/api/mobile/liste" here.
const QString kGiris = QStringLiteral("/api/mobile/auth/login");
const QString kBen = QStringLiteral("/api/mobile/auth/me");
const QString kCikis = QStringLiteral("/api/mobile/auth/logout");
// Shown on the login screen while the restore goes on retrying. The comparison is exact, so a
// change of wording in the notifier must be made here too.
const QString kSunucuYok =
    QStringLiteral("Sunucuya bağlanılamadı. Bağlantı gelince oturumunuz otomatik açılır.");

// company_id has to be present, since a user without it is rejected and the sign-in would fail for
// the wrong reason.
Json kullaniciJson(int id) {
    return Json{{"id", id}, {"company_id", 1}, {"email", "k@tarvix.local"}, {"name", "K"}};
}

// A sign-in needs both token and user under "data"; the last rows of girisHatalari_data show what
// happens when one is absent.
Yanit girisYaniti(const QString &token, int id) {
    return Yanit::zarf(200, true, QString(),
                       Json{{"token", token.toStdString()}, {"user", kullaniciJson(id)}});
}

// No token in this answer: a restore goes on with the one already stored.
Yanit benYaniti(int id) {
    return Yanit::zarf(200, true, QString(), Json{{"user", kullaniciJson(id)}});
}

// A 503 says nothing about the token, so a restore keeps it and tries again, whereas a 401 ends
// the session.
Yanit sunucuYok() {
    return Yanit::zarf(503, false, QStringLiteral("Bakımdayız"));
}

// Reduces states to their status, so that a sequence can be compared without spelling out users
// and messages.
QList<AuthStatus> durumlari(const QList<AuthState> &durumlar) {
    QList<AuthStatus> sonuc;
    for (const AuthState &d : durumlar)
        sonuc.append(d.status);
    return sonuc;
}

// A request to this address ends as a network error, with no HTTP status to report.
QUrl kapaliAdres() {
    return tarvix::test::kapaliApiAdresi();
}

// Every message of the process while it lives, Qt's own debug categories included.
struct GunlukYakalayici {
    // Static because Qt takes a plain function pointer as message handler, so the lambda cannot
    // capture an object. Two catchers alive at once would therefore share, and clear, the same
    // list.
    static inline QStringList satirlar;
    QtMessageHandler onceki;

    GunlukYakalayici() {
        // Drops the lines of an earlier catcher, which outlive it in the static list.
        satirlar.clear();
        // The scripted server is the other end: it prints what it receives, the header included.
        QLoggingCategory::setFilterRules(
            QStringLiteral("*.debug=true\nqt.httpserver*=false\nqt.qpa.*=false"));
        onceki =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &baglam, const QString &mesaj) {
                // The category is put in front of the text, so that a failing line shows which
                // logger wrote it.
                satirlar.append(QString::fromLatin1(baglam.category ? baglam.category : "") +
                                QLatin1Char(' ') + mesaj);
            });
    }
    ~GunlukYakalayici() {
        // Without this, messages written after the catcher is gone would still be diverted into
        // the list.
        qInstallMessageHandler(onceki);
        QLoggingCategory::setFilterRules(QString());
    }
};

} // namespace

// Each test builds its own server and environment, so no token or scripted answer carries over.
// The server is declared first: locals are destroyed in reverse order, so the notifier and its
// client are gone before the server they talk to.
class TstAuthNotifier : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // --- session restore ---

    void tokenYoksaTekDegisim() {
        BetikliSunucu sunucu;
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        AuthNotifier &n = o.notifier();
        // The restore has not finished when notifier() returns; the outcome comes later through
        // the event loop, hence the wait on the next line.
        QCOMPARE(n.state(), AuthState::checking());
        QTRY_COMPARE(o.durumlar.size(), 1);
        QCOMPARE(o.durumlar[0], AuthState::signedOut());
        // Gives a second change time to appear. Counting again at once would prove nothing.
        QTest::qWait(50);
        QCOMPARE(o.durumlar.size(), 1);
        // With no token there is nothing to restore, so the server is not asked at all.
        QCOMPARE(sunucu.istekSayisi(), 0);
    }

    void kayitliOturumGeriYuklenir() {
        BetikliSunucu sunucu;
        sunucu.yanitla("GET", kBen, benYaniti(4));
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        // Must come before notifier(), which starts the restore that reads this token.
        o.depo->degerler.insert(TokenStorage::kTokenAnahtari, QStringLiteral("tok-4"));
        AuthNotifier &n = o.notifier();
        QTRY_COMPARE(o.durumlar.size(), 1);
        QCOMPARE(n.state().status, AuthStatus::authenticated);
        // The user is an optional. The status check above guards this access, because a failed
        // QCOMPARE leaves the test function.
        QCOMPARE(n.state().user->id, 4);
        QCOMPARE(sunucu.sonIstek().baslik("Authorization"), QByteArray("Bearer tok-4"));
    }

    // The splash stays through four failures, the fifth shows the login screen with its message, the
    // retries go on at the schedule's pace and sign the user in when the server is back.
    void sunucuKapaliykenDenemeSurer() {
        BetikliSunucu sunucu;
        // Answers are handed out in this order, one per request: six failures and then the user.
        // The 502 with an HTML body shows that a failure without a JSON envelope is retried like
        // the others.
        sunucu.yanitla("GET", kBen,
                       {sunucuYok(), sunucuYok(), Yanit::ham(502, "<html>bad gateway</html>", {}),
                        sunucuYok(), sunucuYok(), sunucuYok(), benYaniti(4)});
        QList<qint64> zamanlar;
        QElapsedTimer saat;
        saat.start();
        // Noted when the server receives a request, so the gaps hold the answer's travel time as
        // well as the wait, and can exceed the schedule.
        connect(&sunucu, &BetikliSunucu::istekAlindi, &sunucu, [&] { zamanlar.append(saat.elapsed()); });
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        o.depo->degerler.insert(TokenStorage::kTokenAnahtari, QStringLiteral("tok-4"));
        AuthNotifier &n = o.notifier();

        QVERIFY(sunucu.istekBekle(5, 3000));
        // The fifth request has arrived but its failure has not yet reached the notifier, so four
        // failures are all it knows of.
        QCOMPARE(o.durumlar.size(), 0); // four failures and the fifth request: still the splash
        QTRY_COMPARE(o.durumlar.size(), 1);
        QCOMPARE(o.durumlar[0].status, AuthStatus::unauthenticated);
        QCOMPARE(o.durumlar[0].errorMessage, kSunucuYok);
        // The login screen is up, yet the restore is still running; the two are separate facts,
        // and the status alone does not tell them apart.
        QVERIFY(n.geriYuklemeSuruyor());

        QTRY_COMPARE(o.durumlar.size(), 2);
        QCOMPARE(n.state().status, AuthStatus::authenticated);
        QCOMPARE(n.state().user->id, 4);
        QCOMPARE(n.state().errorMessage, std::nullopt);
        QCOMPARE(sunucu.istekSayisi("GET", kBen), 7);
        QVERIFY(!n.geriYuklemeSuruyor());
        // The waits between the attempts follow the schedule: 10, 20, 30, 50, then 80 ms.
        const QList<int> enAz = {10, 20, 30, 50, 80, 80};
        // Seven requests leave six gaps, each checked from below only, as a busy machine can
        // stretch a gap. The 2 ms of slack allow for a timer that fires slightly early: a wait of
        // 10 ms passes from 8 ms on.
        for (int i = 0; i < enAz.size(); ++i)
            QVERIFY2(
                zamanlar[i + 1] - zamanlar[i] >= enAz[i] - 2,
                qPrintable(QStringLiteral("deneme %1: %2 ms").arg(i + 1).arg(zamanlar[i + 1] - zamanlar[i])));
        // Longer than the longest wait of 80 ms, so a retry left running would show up in the
        // count.
        QTest::qWait(150);
        QCOMPARE(sunucu.istekSayisi("GET", kBen), 7); // no retry after success
    }

    // A refused token is final, unlike a 503: it is deleted, no retry follows, and the signed-out
    // state carries no error although the server sent a message.
    void geriYukleme401OturumuKapatir() {
        BetikliSunucu sunucu;
        sunucu.zarfYanitla("GET", kBen, 401, false, QStringLiteral("Oturum süresi doldu."));
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        o.depo->degerler.insert(TokenStorage::kTokenAnahtari, QStringLiteral("tok-eski"));
        o.notifier();
        QTRY_COMPARE(o.durumlar.size(), 1);
        QCOMPARE(o.durumlar[0], AuthState::signedOut());
        QCOMPARE(o.depo->token(), std::nullopt);
        // The first retry would come after 10 ms, so 100 ms is ample to catch one.
        QTest::qWait(100);
        QCOMPARE(sunucu.istekSayisi("GET", kBen), 1);
    }

    // Both first answers report success but hold no user, one without data and one with an empty
    // object. They count as failed attempts and not as a lost session, so the token is kept and
    // the third request succeeds.
    void yanlisBicimliYanitYenidenDenenir() {
        BetikliSunucu sunucu;
        sunucu.yanitla("GET", kBen,
                       {Yanit::zarf(200, true, QString()), Yanit::zarf(200, true, QString(), Json::object()),
                        benYaniti(4)});
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        o.depo->degerler.insert(TokenStorage::kTokenAnahtari, QStringLiteral("tok-4"));
        AuthNotifier &n = o.notifier();
        QTRY_COMPARE(n.state().status, AuthStatus::authenticated);
        QCOMPARE(sunucu.istekSayisi("GET", kBen), 3);
        // Two failures are below the limit of five, so nothing was shown before the sign-in.
        QCOMPARE(o.durumlar.size(), 1);
    }

    // A sign-in while the restore request is under way: its late answer is dropped.
    void elleGirisGecYanitiBirakir() {
        BetikliSunucu sunucu;
        sunucu.yanitla("GET", kBen, benYaniti(1).gecikmeli(300));
        sunucu.yanitla("POST", kGiris, girisYaniti(QStringLiteral("tok-b"), 2));
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        o.depo->degerler.insert(TokenStorage::kTokenAnahtari, QStringLiteral("tok-a"));
        AuthNotifier &n = o.notifier();
        // Makes sure that the restore request is already at the server; otherwise the sign-in
        // might come before it and no late answer would exist.
        QVERIFY(sunucu.istekBekle(1));
        QVERIFY(bekle(n.login(QStringLiteral("b@tarvix.local"), QStringLiteral("123456"))));
        QCOMPARE(n.state().user->id, 2);
        // The answer for user 1 is held for 300 ms, so by the end of this wait it has arrived and
        // would have replaced user 2 if it were accepted.
        QTest::qWait(450);
        QCOMPARE(n.state().status, AuthStatus::authenticated);
        QCOMPARE(n.state().user->id, 2);
        QCOMPARE(sunucu.istekSayisi("GET", kBen), 1);
        QVERIFY(!n.geriYuklemeSuruyor());
    }

    // Once the login screen is up after a sign-out or a failed sign-in, the restore that was
    // retrying must not sign the previous user back in when the server returns, not even with the
    // answer to a request it sent before.
    void cikisVeGirisGeriYuklemeyiDurdurur_data() {
        QTest::addColumn<bool>("cikis"); // false: a sign-in the server refuses
        QTest::newRow("çıkış") << true;
        QTest::newRow("başarısız giriş") << false;
    }

    void cikisVeGirisGeriYuklemeyiDurdurur() {
        QFETCH(bool, cikis);
        BetikliSunucu sunucu;
        // Down for five attempts; the sixth reaches the server as it comes back, and is answered late.
        sunucu.yanitla(
            "GET", kBen,
            {sunucuYok(), sunucuYok(), sunucuYok(), sunucuYok(), sunucuYok(), benYaniti(1).gecikmeli(300)});
        // Not a 401: the client's 401 handling would delete the stored token and hide the fault.
        sunucu.zarfYanitla("POST", kGiris, 422, false, QStringLiteral("E-posta geçersiz."));
        sunucu.zarfYanitla("POST", kCikis, 200, true, QString());
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        o.depo->degerler.insert(TokenStorage::kTokenAnahtari, QStringLiteral("tok-onceki"));
        AuthNotifier &n = o.notifier();
        QTRY_COMPARE(n.state().errorMessage, kSunucuYok); // the login screen is shown, retries go on
        QVERIFY(n.geriYuklemeSuruyor());
        // The sixth request is now waiting for its delayed answer, so the next step has both a
        // retry loop and a pending answer to stop.
        QVERIFY(sunucu.istekBekle(6));

        if (cikis)
            QVERIFY(bekle(n.logout()));
        else
            QVERIFY(bekle(n.login(QStringLiteral("b@tarvix.local"), QStringLiteral("123456"))));
        QVERIFY(!n.geriYuklemeSuruyor());
        // A refused sign-in leaves an error message in the state and a sign-out does not, so the
        // later comparison uses this snapshot instead of a fixed value.
        const AuthState sonra = n.state();
        QCOMPARE(sonra.status, AuthStatus::unauthenticated);

        // Covers the 300 ms delay of the pending answer plus one longest wait of 80 ms, so both a
        // late answer and a further retry would be seen.
        QTest::qWait(500);
        QCOMPARE(n.state(), sonra);
        QCOMPARE(sunucu.istekSayisi("GET", kBen), 6);
    }

    // --- 401 during a session ---

    void ortusen401lerBirKezCikarir() {
        BetikliSunucu sunucu;
        sunucu.yanitla("POST", kGiris, girisYaniti(QStringLiteral("tok-1"), 1));
        sunucu.yanitla("GET", QStringLiteral("/api/mobile/liste"),
                       Yanit::zarf(401, false, QStringLiteral("Oturum süresi doldu.")).gecikmeli(30));
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        AuthNotifier &n = o.notifier();
        QVERIFY(bekle(n.login(QStringLiteral("a@tarvix.local"), QStringLiteral("123456"))));
        QCOMPARE(n.state().status, AuthStatus::authenticated);
        // Drops the changes made by the sign-in, so that the list below holds just what the 401s
        // cause.
        o.durumlar.clear();

        // The three requests are started before any is awaited, and the 30 ms delay keeps them
        // open together. Awaiting them one by one would end the session before the second was
        // sent.
        auto a = hatasi(o.client->gonder(HttpIstek{.yol = QStringLiteral("/liste")}));
        auto b = hatasi(o.client->gonder(HttpIstek{.yol = QStringLiteral("/liste")}));
        auto c = hatasi(o.client->gonder(HttpIstek{.yol = QStringLiteral("/liste")}));
        QVERIFY(!bekle(std::move(a)));
        QVERIFY(!bekle(std::move(b)));
        QVERIFY(!bekle(std::move(c)));
        // Each of the three answers raises the signal, but the first one already ends the session.
        // The other two find nobody signed in and change nothing, which leaves one recorded state.
        QCOMPARE(o.kapsayici.al<UnauthorizedSignal>().deger(), 3);
        QCOMPARE(o.durumlar, QList<AuthState>({AuthState::signedOut()}));
        QCOMPARE(o.depo->token(), std::nullopt);
    }

    // Signed in as A, a request with A's token is answered late with 401 after the user has
    // signed in anew as B: B's session and token stay.
    void oncekiOturumunGec401iYeniOturumuKapatmaz() {
        BetikliSunucu sunucu;
        // The first sign-in takes the first answer and the second sign-in the other, so token and
        // user change together from tok-a and 1 to tok-b and 2.
        sunucu.yanitla(
            "POST", kGiris,
            QList<Yanit>{girisYaniti(QStringLiteral("tok-a"), 1), girisYaniti(QStringLiteral("tok-b"), 2)});
        sunucu.yanitla("GET", QStringLiteral("/api/mobile/liste"),
                       Yanit::zarf(401, false, QStringLiteral("Oturum süresi doldu.")).gecikmeli(300));
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        AuthNotifier &n = o.notifier();
        QVERIFY(bekle(n.login(QStringLiteral("a@tarvix.local"), QStringLiteral("123456"))));
        QCOMPARE(n.state().user->id, 1);

        auto gec = hatasi(o.client->gonder(HttpIstek{.yol = QStringLiteral("/liste")}));
        // The count includes the sign-in, so two means that the list request has arrived. Signing
        // in again earlier could let that request go out with the new token and the test would
        // lose its point.
        QVERIFY(sunucu.istekBekle(2));
        QCOMPARE(sunucu.sonIstek().baslik("Authorization"), QByteArray("Bearer tok-a"));
        QVERIFY(bekle(n.login(QStringLiteral("b@tarvix.local"), QStringLiteral("123456"))));
        QCOMPARE(n.state().user->id, 2);
        QCOMPARE(o.depo->token(), QStringLiteral("tok-b"));
        o.durumlar.clear();

        QVERIFY(!bekle(std::move(gec))); // the 401 reaches its caller as an answer
        QCOMPARE(o.depo->token(), QStringLiteral("tok-b"));
        // The outdated 401 does not even raise the signal. It is sorted out before the notifier
        // hears of it, by the token the request carried and not by the status alone.
        QCOMPARE(o.kapsayici.al<UnauthorizedSignal>().deger(), 0);
        QCOMPARE(n.state().status, AuthStatus::authenticated);
        QCOMPARE(n.state().user->id, 2);
        QVERIFY(o.durumlar.isEmpty());
    }

    // The same for the restore's own request: its late 401 to the old token must not delete the
    // token of the sign-in made meanwhile.
    void geriYuklemeninGec401iYeniGirisinTokeniniSilmez() {
        // The order is: request with tok-a, sign-in that stores tok-b, then the 401 to the first
        // request. Deleting whatever token is stored at that moment would remove tok-b, so the
        // deletion has to depend on which token was refused.
        BetikliSunucu sunucu;
        sunucu.yanitla("GET", kBen,
                       Yanit::zarf(401, false, QStringLiteral("Oturum süresi doldu.")).gecikmeli(300));
        sunucu.yanitla("POST", kGiris, girisYaniti(QStringLiteral("tok-b"), 2));
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        o.depo->degerler.insert(TokenStorage::kTokenAnahtari, QStringLiteral("tok-a"));
        AuthNotifier &n = o.notifier();
        QVERIFY(sunucu.istekBekle(1));
        QVERIFY(bekle(n.login(QStringLiteral("b@tarvix.local"), QStringLiteral("123456"))));
        QCOMPARE(n.state().user->id, 2);
        QTest::qWait(500); // the late 401 and whatever the restore does with it
        QCOMPARE(o.depo->token(), QStringLiteral("tok-b"));
        QCOMPARE(n.state().status, AuthStatus::authenticated);
        QCOMPARE(n.state().user->id, 2);
    }

    // A 401 while the session is being restored, or while signed out, changes nothing.
    void oturumYokken401Yoksayilir() {
        BetikliSunucu sunucu;
        // The delay holds the notifier in its checking state long enough for the first signal to
        // fall into it.
        sunucu.yanitla("GET", kBen, benYaniti(4).gecikmeli(100));
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        o.depo->degerler.insert(TokenStorage::kTokenAnahtari, QStringLiteral("tok-4"));
        AuthNotifier &n = o.notifier();
        QVERIFY(sunucu.istekBekle(1));
        // The signal is raised by hand, with no 401 from the server, so the notifier's reaction is
        // seen apart from the client's token handling.
        o.kapsayici.al<UnauthorizedSignal>().bump(); // while checking
        QCOMPARE(n.state(), AuthState::checking());
        QTRY_COMPARE(n.state().status, AuthStatus::authenticated);
        // The signal during the check was not kept for later: the restore still ended in a single
        // change, to signed in.
        QCOMPARE(o.durumlar.size(), 1);

        o.kapsayici.al<UnauthorizedSignal>().bump(); // while signed in: signed out
        // Compared without waiting, so the notifier has to react within the bump() call itself.
        QCOMPARE(n.state(), AuthState::signedOut());
        QCOMPARE(o.durumlar.size(), 2);
        o.kapsayici.al<UnauthorizedSignal>().bump(); // while signed out
        QCOMPARE(o.durumlar.size(), 2);
    }

    // --- sign-in ---

    void basariliGiris() {
        BetikliSunucu sunucu;
        sunucu.yanitla("POST", kGiris, girisYaniti(QStringLiteral("tok-1"), 1));
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        // Leftovers of failed PIN entries on this device. A sign-in with the password has to reset
        // them, or the user would meet the old count or lock again.
        o.depo->degerler.insert(SecurityStorage::kPinFailCount, QStringLiteral("3"));
        o.depo->degerler.insert(SecurityStorage::kPinLockUntil, QStringLiteral("1767225600000"));
        AuthNotifier &n = o.notifier();
        // Waits for the restore to finish first, so that the sequence checked below has a fixed
        // beginning.
        QTRY_COMPARE(o.durumlar.size(), 1); // no token: signed out
        QList<AppLockState> kilitler;
        // The notifier is the context object, so the connection ends with it and the lambda is not
        // called afterwards.
        connect(&o.kapsayici.al<AppLockNotifier>(), &AppLockNotifier::degisti, &n,
                [&](const AppLockState &d) { kilitler.append(d); });

        QVERIFY(bekle(n.login(QStringLiteral("a@tarvix.local"), QStringLiteral("123456"))));
        QCOMPARE(durumlari(o.durumlar), QList<AuthStatus>({AuthStatus::unauthenticated, AuthStatus::checking,
                                                           AuthStatus::authenticated}));
        QCOMPARE(n.state(), AuthState::signedIn(MobileUser::fromJson(kullaniciJson(1))));
        QCOMPARE(o.depo->token(), QStringLiteral("tok-1"));
        // The two entries are cleared differently: the count is written as "0", while the lock
        // time is removed from the store.
        QCOMPARE(o.depo->deger(SecurityStorage::kPinFailCount), QStringLiteral("0"));
        QVERIFY(!o.depo->degerler.contains(SecurityStorage::kPinLockUntil));
        QVERIFY(o.kapsayici.al<AppLockNotifier>().state().initialized);
        QVERIFY(!kilitler.isEmpty()); // told before the session counted as signed in
    }

    // The rows fall into two groups. When the answer itself reports a failure or is no envelope,
    // the state has a kind and a code but no detail. When the envelope reports success but its
    // content cannot be used, there is neither kind nor code; the reason is appended to a fixed
    // opening and errorDetail is set.
    void girisHatalari_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("tur"); // ApiErrorKind, or -1 for none
        QTest::addColumn<int>("kod"); // -1: none
        QTest::addColumn<bool>("ayrinti");

        const auto tur = [](ApiErrorKind k) {
            return int(k);
        };
        // The server's own message wins; the next row has the same status without a message and
        // gets the built-in text for an ended session.
        QTest::newRow("yanlış şifre")
            << 401 << QByteArray(R"({"success":false,"message":"E-posta veya şifre hatalı."})")
            << QStringLiteral("E-posta veya şifre hatalı.") << tur(ApiErrorKind::unauthorized) << 401
            << false;
        QTest::newRow("401 mesajsız") << 401 << QByteArray(R"({"success":false})")
                                      << QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın.")
                                      << tur(ApiErrorKind::unauthorized) << 401 << false;
        // The specific verification text replaces the general one for a 403, which the next row
        // shows. Kind and code are the same for both.
        QTest::newRow("doğrulama") << 403
                                   << QByteArray(
                                          R"({"success":false,"data":{"verification_required":"  email "}})")
                                   << QStringLiteral("Üyelik doğrulamanız tamamlanmamış.")
                                   << tur(ApiErrorKind::forbidden) << 403 << false;
        QTest::newRow("403") << 403 << QByteArray(R"({"success":false,"message":""})")
                             << QStringLiteral("Bu işlem için yetkiniz bulunmuyor.")
                             << tur(ApiErrorKind::forbidden) << 403 << false;
        QTest::newRow("422") << 422 << QByteArray(R"({"success":false,"message":" E-posta geçersiz. "})")
                             << QStringLiteral("E-posta geçersiz.") << tur(ApiErrorKind::validation) << 422
                             << false;
        QTest::newRow("429") << 429 << QByteArray(R"({"success":false})")
                             << QStringLiteral(
                                    "Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin.")
                             << tur(ApiErrorKind::rateLimited) << 429 << false;
        // The body cannot be parsed, so the status decides and a 502 becomes a server error. The
        // 407 further down also has an HTML body but is reported as an invalid response.
        QTest::newRow("502 html") << 502 << QByteArray("<html>Bad gateway</html>")
                                  << QStringLiteral(
                                         "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.")
                                  << tur(ApiErrorKind::server) << 502 << false;
        // An HTTP 200 is not enough: success must be true in the envelope, and the code still
        // reports 200.
        QTest::newRow("başarısız zarf")
            << 200 << QByteArray(R"({"success":false})") << QStringLiteral("İşlem tamamlanamadı.")
            << tur(ApiErrorKind::unknown) << 200 << false;
        QTest::newRow("vekil 407") << 407 << QByteArray("<html>Proxy</html>")
                                   << QStringLiteral("Sunucudan geçersiz yanıt alındı.")
                                   << tur(ApiErrorKind::invalidResponse) << 407 << false;
        QTest::newRow("liste") << 200 << QByteArray("[]")
                               << QStringLiteral("Sunucudan geçersiz yanıt alındı.")
                               << tur(ApiErrorKind::invalidResponse) << 200 << false;
        // The token is there but the user is not. The sign-in fails as a whole, and the test body
        // checks that this token was not stored even briefly.
        QTest::newRow("kullanıcı yok")
            << 200 << QByteArray(R"({"success":true,"data":{"token":"tok-x"}})")
            << QStringLiteral("Giriş tamamlanamadı: kullanıcı kaydı bir nesne değil") << -1 << -1 << true;
        QTest::newRow("data nesne değil")
            << 200 << QByteArray(R"({"success":true,"data":[]})")
            << QStringLiteral("Giriş tamamlanamadı: giriş yanıtında \"data\" bir nesne değil") << -1 << -1
            << true;
        QTest::newRow("token yok")
            << 200 << QByteArray(R"({"success":true,"data":{"user":{"id":1,"company_id":1}}})")
            << QStringLiteral("Giriş tamamlanamadı: giriş yanıtında \"token\" yok ya da metin değil") << -1
            << -1 << true;
    }

    void girisHatalari() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, mesaj);
        QFETCH(int, tur);
        QFETCH(int, kod);
        QFETCH(bool, ayrinti);
        BetikliSunucu sunucu;
        // An HTML body goes out with its own content type, as a proxy or gateway would send it;
        // the other bodies are labelled as JSON.
        sunucu.yanitla("POST", kGiris, durum, govde,
                       govde.startsWith('<') ? Basliklar{{"Content-Type", "text/html"}} : jsonBasliklari());
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        AuthNotifier &n = o.notifier();
        // Login completes normally even when it is refused. The failure is reported through the
        // state and not as an exception, so success here says nothing about the outcome.
        QVERIFY(bekle(n.login(QStringLiteral("a@tarvix.local"), QStringLiteral("123456"))));
        const AuthState &s = n.state();
        QCOMPARE(s.status, AuthStatus::unauthenticated);
        QCOMPARE(s.user, std::nullopt);
        QCOMPARE(s.errorMessage, mesaj);
        // The data table has no empty value for an int column, so -1 stands for "no kind" and is
        // turned into an empty optional. The line below does the same for the code.
        QCOMPARE(s.errorKind, tur < 0 ? std::nullopt : std::optional<ApiErrorKind>(ApiErrorKind(tur)));
        QCOMPARE(s.errorCode, kod < 0 ? std::nullopt : std::optional<int>(kod));
        QCOMPARE(s.errorDetail.has_value(), ayrinti);
        QCOMPARE(o.depo->token(), std::nullopt);
        // The store keeps a list of its operations. Looking there shows that the token was not
        // written at any point, while the check above would also pass if it had been written and
        // then deleted.
        QVERIFY(!o.depo->islemler.join(QLatin1Char('\n')).contains(QStringLiteral("yaz tvx_auth_token")));
    }

    // No response arrived, so there is a kind but no code; code that shows the number must cope
    // with an empty one.
    void sunucuyaUlasilamazsa() {
        AuthOrtami o(kapaliAdres());
        AuthNotifier &n = o.notifier();
        QVERIFY(bekle(n.login(QStringLiteral("a@tarvix.local"), QStringLiteral("123456"))));
        QCOMPARE(n.state().errorMessage,
                 QStringLiteral("Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin."));
        QCOMPARE(n.state().errorKind, ApiErrorKind::network);
        QCOMPARE(n.state().errorCode, std::nullopt);
    }

    // The app-lock step fails after the token was stored: the sign-in is shown as failed, so the
    // token must go too, or the next start would restore a session the user saw fail.
    void kilitAdimiBasarisizsaTokenGeriAlinir() {
        BetikliSunucu sunucu;
        sunucu.yanitla("POST", kGiris, girisYaniti(QStringLiteral("tok-1"), 1));
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        // Makes the store fail for keys that start with this prefix. The token's key starts
        // differently, so the token is still stored and the failure comes in the later app-lock
        // step.
        o.depo->hataOneki = QStringLiteral("sec_");
        AuthNotifier &n = o.notifier();
        QVERIFY(bekle(n.login(QStringLiteral("a@tarvix.local"), QStringLiteral("123456"))));
        QCOMPARE(n.state().status, AuthStatus::unauthenticated);
        QCOMPARE(n.state().errorMessage, QStringLiteral("Giriş tamamlanamadı: anahtar zinciri kilitli"));
        QCOMPARE(n.state().errorDetail, QStringLiteral("anahtar zinciri kilitli"));
        QCOMPARE(n.state().errorKind, std::nullopt);
        // Proves that the token was written first. Without this line the test would also pass if
        // the sign-in had failed before reaching the store.
        QVERIFY(o.depo->islemler.contains(QStringLiteral("yaz tvx_auth_token=tok-1")));
        QCOMPARE(o.depo->token(), std::nullopt);

        // The next start finds no session.
        AuthOrtami sonraki(sunucu.url(QStringLiteral("/api/mobile")));
        // A second environment with the remaining contents of the first store plays the part of a
        // restart.
        sonraki.depo->degerler = o.depo->degerler;
        sonraki.notifier();
        QTRY_COMPARE(sonraki.durumlar.size(), 1);
        QCOMPARE(sonraki.durumlar[0], AuthState::signedOut());
        // No request for the user means that the restore found no token, not that the server
        // refused one.
        QCOMPARE(sunucu.istekSayisi("GET", kBen), 0);
    }

    // --- sign-out ---

    void cikis() {
        BetikliSunucu sunucu;
        sunucu.yanitla("POST", kGiris, girisYaniti(QStringLiteral("tok-1"), 1));
        sunucu.zarfYanitla("POST", kCikis, 200, true, QString());
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        AuthNotifier &n = o.notifier();
        QVERIFY(bekle(n.login(QStringLiteral("a@tarvix.local"), QStringLiteral("123456"))));
        QVERIFY(bekle(n.logout()));
        QCOMPARE(n.state(), AuthState::signedOut());
        QCOMPARE(o.depo->token(), std::nullopt);
        // The sign-out request still carries the token, so it has to be sent before the token is
        // deleted from the store. Swapping the two steps would leave the server unable to tell
        // which session to end.
        QCOMPARE(sunucu.sonIstek().baslik("Authorization"), QByteArray("Bearer tok-1"));
    }

    void cikisSunucuYanitsizkenSinirliSurer() {
        BetikliSunucu sunucu;
        sunucu.yanitla("POST", kGiris, girisYaniti(QStringLiteral("tok-1"), 1));
        // This request gets no answer, so the sign-out can end only through its own time limit.
        sunucu.yanitla("POST", kCikis, Yanit::askida());
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        AuthNotifier &n = o.notifier();
        QVERIFY(bekle(n.login(QStringLiteral("a@tarvix.local"), QStringLiteral("123456"))));
        // Shortens the sign-out limit to 200 ms to keep the test quick; the device-info limit
        // stays long so that it plays no part.
        o.repo().sinirlariAyarla({.cihazBilgisi = 15s, .cikis = 200ms});
        QElapsedTimer saat;
        saat.start();
        QVERIFY(bekle(n.logout(), 3000));
        // Well above the 200 ms limit to allow for a slow machine, and well below the 3000 ms the
        // test is ready to wait, so an ending by the outer timeout does not count.
        QVERIFY(saat.elapsed() < 1500);
        QCOMPARE(n.state(), AuthState::signedOut());
        QCOMPARE(o.depo->token(), std::nullopt);
    }

    void cikisDepoHatasindaDaOturumuKapatir() {
        BetikliSunucu sunucu;
        sunucu.yanitla("POST", kGiris, girisYaniti(QStringLiteral("tok-1"), 1));
        sunucu.zarfYanitla("POST", kCikis, 200, true, QString());
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        AuthNotifier &n = o.notifier();
        QVERIFY(bekle(n.login(QStringLiteral("a@tarvix.local"), QStringLiteral("123456"))));
        // Set after the sign-in, which has to write this very key. From here on the store fails
        // for the token, and the sign-out must still close the session in memory.
        o.depo->hataOneki = TokenStorage::kTokenAnahtari;
        QVERIFY(bekle(n.logout()));
        QCOMPARE(n.state(), AuthState::signedOut());
    }

    // --- secrets ---

    // A whole session, from a failed and a good sign-in through a restore and a 401 to the
    // sign-out, writes neither the token nor a password to any log, Qt's own debug output included.
    void gizlilerGunlugeYazilmaz() {
        // Long and unusual texts, so that finding one in a log line cannot be a coincidence.
        const QString token = QStringLiteral("GIZLI-TOKEN-5e1d0c9a");
        const QString sifre = QStringLiteral("Parola-Cok-Gizli-77");
        const QString yanlisSifre = QStringLiteral("Yanlis-Parola-Gizli-11");
        BetikliSunucu sunucu;
        // The answer depends on the password received, so the same path serves the refused and the
        // accepted sign-in. The lambda refers to locals declared before the server, which
        // therefore outlive it.
        sunucu.isle("POST", kGiris, [&](const AlinanIstek &istek) {
            if (istek.json()["password"] != Json(sifre.toStdString()))
                return Yanit::zarf(401, false, QStringLiteral("E-posta veya şifre hatalı."));
            return girisYaniti(token, 1);
        });
        // One failure before the answer, so that the messages of a retry are written and checked
        // too.
        sunucu.yanitla("GET", kBen, {sunucuYok(), benYaniti(1)});
        sunucu.yanitla("GET", QStringLiteral("/api/mobile/liste"), Yanit::zarf(401, false, QString()));
        sunucu.zarfYanitla("POST", kCikis, 200, true, QString());

        // Created before the environments, so their start-up messages are caught as well.
        GunlukYakalayici gunluk;
        {
            AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
            AuthNotifier &n = o.notifier();
            QTRY_COMPARE(n.state(), AuthState::signedOut());
            QVERIFY(bekle(n.login(QStringLiteral("a@tarvix.local"), yanlisSifre)));
            QCOMPARE(n.state().status, AuthStatus::unauthenticated);
            QVERIFY(bekle(n.login(QStringLiteral("a@tarvix.local"), sifre)));
            QCOMPARE(n.state().status, AuthStatus::authenticated);
            QVERIFY(bekle(n.logout()));
        }
        {
            // The next start restores the session after one failure; then the server ends it.
            AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
            // A new environment stands for the next start, which here finds the token already
            // stored.
            o.depo->degerler.insert(TokenStorage::kTokenAnahtari, token);
            AuthNotifier &n = o.notifier();
            QTRY_COMPARE(n.state().status, AuthStatus::authenticated);
            QVERIFY(!bekle(hatasi(o.client->gonder(HttpIstek{.yol = QStringLiteral("/liste")}))));
            QCOMPARE(n.state(), AuthState::signedOut());
        }
        // Read after both environments are gone, so the messages of their destruction are
        // included. The loop runs over this copy, which stays unchanged if more messages arrive
        // meanwhile.
        const QStringList satirlar = GunlukYakalayici::satirlar;
        // Guards against an empty pass: had the session logged nothing, the loop below would
        // succeed without having checked anything.
        QVERIFY2(!satirlar.filter(QStringLiteral("[oturum]")).isEmpty(),
                 "the session wrote nothing to check");
        for (const QString &satir : satirlar) {
            QVERIFY2(!satir.contains(token), qPrintable(satir));
            QVERIFY2(!satir.contains(sifre), qPrintable(satir));
            QVERIFY2(!satir.contains(yanlisSifre), qPrintable(satir));
        }
    }
};

} // namespace tst_auth_notifier

#include "tests/destek/test_kaydi.h"
// Runs on a QCoreApplication, whose event loop serves the network, the timers and the waits in the
// tests; no display is needed.
QTEST_GUILESS_MAIN(tst_auth_notifier::TstAuthNotifier)
#include "tst_auth_notifier.moc"
