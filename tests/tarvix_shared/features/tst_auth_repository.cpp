/*
 * Runs the auth repository's sign-in, user lookup and sign-out against a local scripted server and
 * checks what is sent, what is stored and which error comes out. A test scripts a reply, builds
 * the environment on the server's address, prepares the token store if needed, then waits for the
 * repository's asynchronous result. The store plays both sides: it supplies the token and the
 * device id, and it can be told to delay, hang or fail on a chosen key. Sign-in depends on the
 * device id being read first, while lookup and sign-out depend on the token already stored.
 */
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/features/auth/auth_repository.h"
#include "app/tarvix_shared/features/auth/device_info_helper.h"
#include "app/tarvix_shared/features/auth/login_verification_required.h"
#include "app/tarvix_shared/features/auth/yanit_bicimi_hatasi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/yakalanan_hata.h"
#include "tests/destek/kapali_port.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_auth_repository {

namespace {

// Full paths as the server sees them: the environment gets a base address ending in "/api/mobile",
// and the repository adds the rest.
const QString kGiris = QStringLiteral("/api/mobile/auth/login");
const QString kBen = QStringLiteral("/api/mobile/auth/me");
const QString kCikis = QStringLiteral("/api/mobile/auth/logout");

// User object as the server sends it. The "permissions" list inside "access" is what user.can()
// answers from, so "orders.view" has to stay in it for the sign-in test.
Json kullaniciJson(int id = 7) {
    return Json{{"id", id},
                {"company_id", 1},
                {"email", "demo@tarvix.local"},
                {"name", "Demo"},
                {"access", {{"version", 2}, {"permissions", {"orders.view"}}}}};
}

// A complete successful sign-in reply. The token can be changed so that a second sign-in can be
// told from the first, as with "tok-2".
Yanit girisYaniti(const QString &token = QStringLiteral("tok-7f3a"), int id = 7) {
    return Yanit::zarf(200, true, QStringLiteral("Giriş başarılı."),
                       Json{{"token", token.toStdString()}, {"user", kullaniciJson(id)}});
}

// An address where nothing listens: every request is refused at once.
QUrl kapaliAdres() {
    return tarvix::test::kapaliApiAdresi();
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the one
// with the same name. Each test builds its own objects, so none relies on what another left
// behind.
class TstAuthRepository : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void girisTokenVeCihazKimliginiSaklar() {
        // Declared before the environment and therefore destroyed after it, so the client side
        // goes away while the server still exists.
        BetikliSunucu sunucu;
        sunucu.yanitla("POST", kGiris, girisYaniti());
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));

        // The blanks around the password are deliberate: they show that it is not trimmed on the
        // way to the server.
        const MobileUser user =
            bekle(o.repo().login(QStringLiteral("demo@tarvix.local"), QStringLiteral(" Şifre 1! ")));
        QCOMPARE(user.id, 7);
        QVERIFY(user.can(QStringLiteral("orders.view")));
        QCOMPARE(o.depo->token(), QStringLiteral("tok-7f3a"));
        const std::optional<QString> kimlik = o.depo->deger(TokenStorage::kCihazAnahtari);
        QVERIFY(kimlik);
        // Lower-case version 4 UUID without braces: the third group starts with 4, the fourth with
        // 8, 9, a or b. "3f2b8c1e-9d47-4a6f-8b12-5c7e0d9a1f34" matches; the same text in braces or
        // capitals does not.
        static const QRegularExpression v4(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        QVERIFY2(v4.match(*kimlik).hasMatch(), qPrintable(*kimlik));

        QCOMPARE(sunucu.istekSayisi("POST", kGiris), 1);
        const AlinanIstek istek = sunucu.sonIstek();
        // Sign-in must go out without a bearer token, unlike the lookup and sign-out requests
        // below.
        QVERIFY(!istek.baslikVar("Authorization"));
        QVERIFY(istek.baslik("Content-Type").startsWith("application/json"));
        // The whole body is compared, so an added field fails the test just as a missing one does.
        // The device id comes from the store, which ties the value sent to the value kept.
        const Json beklenen = {{"email", "demo@tarvix.local"},
                               {"password", " Şifre 1! "}, // as typed, blanks kept
                               {"device_uid", kimlik->toStdString()},
                               {"device_name", DeviceInfoHelper::cihazAdi().toStdString()},
                               {"platform", "windows"},
                               {"app_version", TARVIX_SURUM}};
        // Compared as text so that a mismatch prints both bodies.
        QCOMPARE(QString::fromStdString(istek.json().dump()), QString::fromStdString(beklenen.dump()));

        // The device id is made once and sent again at the next sign-in.
        sunucu.yanitla("POST", kGiris, girisYaniti(QStringLiteral("tok-2")));
        bekle(o.repo().login(QStringLiteral("demo@tarvix.local"), QStringLiteral("x")));
        QCOMPARE(o.depo->deger(TokenStorage::kCihazAnahtari), kimlik);
        QCOMPARE(sunucu.sonIstek().json()["device_uid"].get<std::string>(), kimlik->toStdString());
        QCOMPARE(o.depo->token(), QStringLiteral("tok-2"));
    }

    void kayitliCihazKimligiKullanilir() {
        BetikliSunucu sunucu;
        sunucu.yanitla("POST", kGiris, girisYaniti());
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        // An id already in the store is used as it is, with no check of its form: this one is not
        // a UUID and is still sent and left unchanged.
        o.depo->degerler.insert(TokenStorage::kCihazAnahtari, QStringLiteral("kayitli-kimlik"));
        bekle(o.repo().login(QStringLiteral("a@b.co"), QStringLiteral("123456")));
        QCOMPARE(sunucu.sonIstek().json()["device_uid"], Json("kayitli-kimlik"));
        QCOMPARE(o.depo->deger(TokenStorage::kCihazAnahtari), QStringLiteral("kayitli-kimlik"));
    }

    // Two sign-ins at once on a new computer still make one device id.
    void ortusenGirislerTekKimlik() {
        BetikliSunucu sunucu;
        // One scripted reply serves both requests. Its delay keeps the first sign-in open while
        // the second runs.
        sunucu.yanitla("POST", kGiris, girisYaniti().gecikmeli(50));
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        o.depo->yavasOneki = TokenStorage::kCihazAnahtari; // both read "none" before either writes
        // Held without waiting, so that the second sign-in starts before this one is finished. An
        // empty result from hatasi means that no error was thrown.
        auto birinci = hatasi(o.repo().login(QStringLiteral("a@b.co"), QStringLiteral("123456")));
        QVERIFY(!bekle(hatasi(o.repo().login(QStringLiteral("a@b.co"), QStringLiteral("123456")))));
        QVERIFY(!bekle(std::move(birinci)));
        const QList<AlinanIstek> istekler = sunucu.istekler("POST", kGiris);
        QCOMPARE(istekler.size(), 2);
        // Had each sign-in made its own id, the two random values would differ here.
        QCOMPARE(istekler[0].json()["device_uid"], istekler[1].json()["device_uid"]);
    }

    // A store that hangs must not hang the sign-in: reading the device id has its own time limit,
    // and passing it ends the attempt before the server is contacted.
    void cihazBilgisiZamanindaOkunamazsa() {
        BetikliSunucu sunucu;
        sunucu.yanitla("POST", kGiris, girisYaniti());
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        o.depo->askidaOneki = TokenStorage::kCihazAnahtari;
        // Both limits are set together, so the sign-out limit is repeated at its usual 4 s while
        // only the device limit is shortened.
        o.repo().sinirlariAyarla({.cihazBilgisi = 100ms, .cikis = 4s});

        QElapsedTimer saat;
        saat.start();
        const auto hata = istisna<ApiException>(
            bekle(hatasi(o.repo().login(QStringLiteral("a@b.co"), QStringLiteral("123456")))));
        // Far above the 100 ms limit, to allow for a slow machine, yet low enough to show that the
        // shortened limit was the one applied.
        QVERIFY(saat.elapsed() < 2000);
        QVERIFY(hata);
        // The message is fixed text: it says 15 sn even though the limit here is 100 ms.
        QCOMPARE(hata->message(),
                 QStringLiteral("Giriş başlatılamadı (cihaz bilgisi 15 sn içinde okunamadı)."));
        QCOMPARE(hata->kind(), ApiErrorKind::unknown);
        QCOMPARE(hata->kod(), std::nullopt);
        QVERIFY(hata->cause());
        // A good reply was scripted, so a request sent in spite of the timeout would have signed
        // in and left a token.
        QCOMPARE(sunucu.istekSayisi(), 0);
        QCOMPARE(o.depo->token(), std::nullopt);
    }

    // Unlike the timeout, a store that reports an error has its own text passed on twice: at the
    // end of the message and alone as the cause.
    void cihazBilgisiOkunamazsa() {
        BetikliSunucu sunucu;
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        o.depo->hataOneki = TokenStorage::kCihazAnahtari;
        const auto hata = istisna<ApiException>(
            bekle(hatasi(o.repo().login(QStringLiteral("a@b.co"), QStringLiteral("123456")))));
        QVERIFY(hata);
        QCOMPARE(hata->message(),
                 QStringLiteral("Giriş başlatılamadı (cihaz bilgisi okunamadı): anahtar zinciri kilitli"));
        QCOMPARE(hata->cause(), QStringLiteral("anahtar zinciri kilitli"));
        QCOMPARE(hata->kind(), ApiErrorKind::unknown);
        QCOMPARE(sunucu.istekSayisi(), 0);
    }

    // Whatever in the reply cannot be used, no token of it is kept.
    void kullanilamayanYanitTokenBirakmaz_data() {
        QTest::addColumn<QByteArray>("govde");
        QTest::newRow("kullanıcı yok") << QByteArray(R"({"success":true,"data":{"token":"tok-x"}})");
        // The id is text here. It is not converted to a number, so "7" is refused where 7 would be
        // accepted.
        QTest::newRow("kullanıcı id metin")
            << QByteArray(R"({"success":true,"data":{"token":"tok-x","user":{"id":"7","company_id":1}}})");
        QTest::newRow("token sayı") << QByteArray(
            R"({"success":true,"data":{"token":5,"user":{"id":7,"company_id":1}}})");
        QTest::newRow("token boş") << QByteArray(
            R"({"success":true,"data":{"token":"","user":{"id":7,"company_id":1}}})");
        QTest::newRow("data liste") << QByteArray(R"({"success":true,"data":[]})");
    }

    // Status and success flag are good in every row, so the refusal comes from reading the data
    // and not from the server's verdict.
    void kullanilamayanYanitTokenBirakmaz() {
        QFETCH(QByteArray, govde);
        BetikliSunucu sunucu;
        sunucu.yanitla("POST", kGiris, 200, govde);
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        // A token from an earlier sign-in. The last check only rules out the token of the bad
        // reply; it accepts the old one being kept or removed.
        o.depo->degerler.insert(TokenStorage::kTokenAnahtari, QStringLiteral("onceki"));
        const YakalananHata hata =
            bekle(hatasi(o.repo().login(QStringLiteral("a@b.co"), QStringLiteral("123456"))));
        QVERIFY(istisna<YanitBicimiHatasi>(hata));
        // Error texts tend to end up in logs, so the token must not be quoted in them. Only the
        // first two rows carry "tok-x"; for the others this holds trivially.
        QVERIFY(
            !QString::fromUtf8(istisna<YanitBicimiHatasi>(hata)->what()).contains(QStringLiteral("tok-x")));
        QVERIFY(o.depo->token() != QStringLiteral("tok-x"));
    }

    void tokenSaklanamazsaGeriAlinir() {
        BetikliSunucu sunucu;
        sunucu.yanitla("POST", kGiris, girisYaniti());
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        // Only writing the token fails; the device id is still stored normally, so the sign-in
        // gets as far as the server's reply.
        o.depo->yazmaHataOneki = TokenStorage::kTokenAnahtari;
        const YakalananHata hata =
            bekle(hatasi(o.repo().login(QStringLiteral("a@b.co"), QStringLiteral("123456"))));
        QVERIFY(istisna<KorumaliDepoHatasi>(hata));
        // The store records its operations by name and key. This entry shows that the token key
        // was deleted, so that a failed write leaves nothing behind to sign in with later.
        QVERIFY(o.depo->islemler.contains(QStringLiteral("sil tvx_auth_token")));
    }

    // A 403 carrying "verification_required" becomes its own exception type instead of a general
    // API error. The value is recognised with blanks around it, and the empty server message is
    // replaced by a default text.
    void dogrulamaGerekenHesap() {
        BetikliSunucu sunucu;
        sunucu.jsonYanitla(
            "POST", kGiris, 403,
            Json{{"success", false}, {"message", ""}, {"data", {{"verification_required", " email "}}}});
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        const YakalananHata hata =
            bekle(hatasi(o.repo().login(QStringLiteral("a@b.co"), QStringLiteral("123456"))));
        const auto dogrulama = istisna<LoginVerificationRequired>(hata);
        QVERIFY(dogrulama);
        QCOMPARE(dogrulama->message(), QStringLiteral("Üyelik doğrulamanız tamamlanmamış."));
        QCOMPARE(o.depo->token(), std::nullopt);
    }

    void benTokenYoksaIstekYok() {
        BetikliSunucu sunucu;
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        QCOMPARE(bekle(o.repo().me()), std::nullopt);
        // The key now exists but holds empty text, which counts as having no token. The request
        // count below covers both calls.
        o.depo->degerler.insert(TokenStorage::kTokenAnahtari, QString());
        QCOMPARE(bekle(o.repo().me()), std::nullopt);
        QCOMPARE(sunucu.istekSayisi(), 0);
    }

    void benKullaniciyiVerir() {
        BetikliSunucu sunucu;
        sunucu.zarfYanitla("GET", kBen, 200, true, QString(), Json{{"user", kullaniciJson(9)}});
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        o.depo->degerler.insert(TokenStorage::kTokenAnahtari, QStringLiteral("tok-9"));
        const std::optional<MobileUser> user = bekle(o.repo().me());
        QVERIFY(user);
        QCOMPARE(user->id, 9);
        QCOMPARE(sunucu.sonIstek().baslik("Authorization"), QByteArray("Bearer tok-9"));
    }

    // An expired session is a normal outcome, not an error: the caller gets no user, and the token
    // is removed so that it is not sent again.
    void ben401TokenSiler() {
        BetikliSunucu sunucu;
        sunucu.zarfYanitla("GET", kBen, 401, false, QStringLiteral("Oturum süresi doldu."));
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        o.depo->degerler.insert(TokenStorage::kTokenAnahtari, QStringLiteral("tok-eski"));
        QCOMPARE(bekle(o.repo().me()), std::nullopt);
        QCOMPARE(o.depo->token(), std::nullopt);
    }

    // Covers a failing status, a 200 whose envelope is unsuccessful or incomplete, and a body that
    // is not JSON. None of them says that the token is invalid.
    void benHatalari_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::newRow("503") << 503 << QByteArray(R"({"success":false,"message":"Bakım"})");
        QTest::newRow("başarısız zarf") << 200 << QByteArray(R"({"success":false})");
        QTest::newRow("data yok") << 200 << QByteArray(R"({"success":true})");
        QTest::newRow("kullanıcı yok") << 200 << QByteArray(R"({"success":true,"data":{}})");
        QTest::newRow("html") << 200 << QByteArray("<html></html>");
    }

    // Failures other than 401 throw, so that the restore tries again; the token stays.
    void benHatalari() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        BetikliSunucu sunucu;
        sunucu.yanitla("GET", kBen, durum, govde);
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        o.depo->degerler.insert(TokenStorage::kTokenAnahtari, QStringLiteral("tok-1"));
        QVERIFY(bekle(hatasi(o.repo().me())));
        QCOMPARE(o.depo->token(), QStringLiteral("tok-1"));
    }

    void cikisTokenSiler() {
        BetikliSunucu sunucu;
        sunucu.zarfYanitla("POST", kCikis, 200, true, QString());
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        o.depo->degerler.insert(TokenStorage::kTokenAnahtari, QStringLiteral("tok-1"));
        // The token must be read before it is deleted, because the request still has to carry it.
        QVERIFY(bekle(o.repo().logout()));
        QCOMPARE(sunucu.sonIstek().baslik("Authorization"), QByteArray("Bearer tok-1"));
        QCOMPARE(o.depo->token(), std::nullopt);
    }

    // The server's refusal does not count: sign-out still reports success, since the local token
    // is gone.
    void cikisSunucuHatasindaDaSiler() {
        BetikliSunucu sunucu;
        sunucu.zarfYanitla("POST", kCikis, 500, false, QStringLiteral("Hata"));
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        o.depo->degerler.insert(TokenStorage::kTokenAnahtari, QStringLiteral("tok-1"));
        QVERIFY(bekle(o.repo().logout()));
        QCOMPARE(o.depo->token(), std::nullopt);
    }

    void cikisSunucuYoksaSiler() {
        AuthOrtami o(kapaliAdres());
        o.depo->degerler.insert(TokenStorage::kTokenAnahtari, QStringLiteral("tok-1"));
        // The wait is longer than the 4 s sign-out limit, so the repository's limit would run out
        // before the test's.
        QVERIFY(bekle(o.repo().logout(), 5000));
        QCOMPARE(o.depo->token(), std::nullopt);
    }

    // A server that takes the request and never answers holds the sign-out at most 4 s.
    void cikisYanitsizSunucudaSinirlidir() {
        BetikliSunucu sunucu;
        sunucu.yanitla("POST", kCikis, Yanit::askida());
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        QCOMPARE(o.repo().sinirlar().cikis, 4000ms);
        o.depo->degerler.insert(TokenStorage::kTokenAnahtari, QStringLiteral("tok-1"));
        QElapsedTimer saat;
        saat.start();
        QVERIFY(bekle(o.repo().logout(), 8000));
        const qint64 gecen = saat.elapsed();
        // The lower bound shows that the server was given time to answer, the upper one that the
        // limit ended the wait. Around 4000 is expected; 50 or 8000 would fail.
        QVERIFY2(gecen >= 3000 && gecen < 5000, qPrintable(QString::number(gecen)));
        QCOMPARE(o.depo->token(), std::nullopt);
        // One request means that the timeout does not lead to another attempt.
        QCOMPARE(sunucu.istekSayisi("POST", kCikis), 1);
    }

    // Server failures are swallowed at sign-out but store failures are not: the token may still be
    // there, so the caller has to be told.
    void cikistaDepoHatasiBildirilir() {
        BetikliSunucu sunucu;
        sunucu.zarfYanitla("POST", kCikis, 200, true, QString());
        AuthOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
        o.depo->hataOneki = TokenStorage::kTokenAnahtari;
        QVERIFY(istisna<KorumaliDepoHatasi>(bekle(hatasi(o.repo().logout()))));
    }
};

} // namespace tst_auth_repository

#include "tests/destek/test_kaydi.h"
// Runs with an event loop but no GUI. The .moc include below is needed because the Q_OBJECT class
// is defined in a .cpp, and it must come after the class.
QTEST_GUILESS_MAIN(tst_auth_repository::TstAuthRepository)
#include "tst_auth_repository.moc"
