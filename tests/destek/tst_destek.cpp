// The test-support library against real sockets, processes and the build's app.so.
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/program_yolu.h"
#include "tests/destek/test_pencere_yonetimi.h"
#include "tests/destek/uygulama_baslatici.h"

#include "motor/eklenti_kaydedici.h"
#include "motor/motor.h"
#include "platform/bellek_korumali_depo.h"

#include <QtTest>

#include <QElapsedTimer>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <qcoro/qcorotimer.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

using namespace tarvix::test;
namespace tst_destek {

using Json = nlohmann::ordered_json;

namespace {

// What one exchange left behind, copied out of the reply so that it can still be read once the
// reply itself is due for deletion.
struct HttpSonucu {
    QNetworkReply::NetworkError hata = QNetworkReply::NoError;
    int durum = 0; // 0: no HTTP answer came
    QByteArray govde;
    // A lookup has to use lower case. A header that did not come reads as an empty value, which
    // the 204 row of yanitTurleri relies on.
    QHash<QByteArray, QByteArray> basliklar; // lower-case names
    qint64 sureMs = 0;
};

// Starts a request without waiting for it, so that a test can look at the server while the answer
// is still outstanding. The reply must then go to istekBitir, which reads it and disposes of it.
QNetworkReply *istekBaslat(QNetworkAccessManager &nam, const QByteArray &yontem, const QUrl &url,
                           const QByteArray &govde = {}, const Basliklar &basliklar = {},
                           int aktarimSiniriMs = 0) {
    QNetworkRequest istek(url);
    // Qt 6 follows redirects by default. Then a 302 would send the client on to the address in
    // Location, and the test would never see the 302 itself.
    istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto &[ad, deger] : basliklar)
        istek.setRawHeader(ad, deger);
    // Zero sets no limit. The tests that pass one do so to make the client give up before the
    // server answers.
    if (aktarimSiniriMs > 0)
        istek.setTransferTimeout(aktarimSiniriMs);
    // Everything but a plain GET goes out as a custom request, so one path serves any method, with
    // or without a body.
    if (yontem == "GET" && govde.isEmpty())
        return nam.get(istek);
    return nam.sendCustomRequest(istek, yontem, govde);
}

// Waits if the reply is still running, copies what the tests compare and schedules its deletion.
// The pointer must not be used after this call.
HttpSonucu istekBitir(QNetworkReply *yanit, const QElapsedTimer &saat) {
    // A finished reply does not emit finished again, so waiting for the signal then would cost the
    // whole 15 seconds.
    if (!yanit->isFinished()) {
        QSignalSpy bitti(yanit, &QNetworkReply::finished);
        bitti.wait(15000);
    }
    HttpSonucu sonuc;
    sonuc.sureMs = saat.elapsed();
    sonuc.hata = yanit->error();
    // Without a status line the attribute is invalid and toInt gives 0, which is how the tests
    // tell a dropped or hanging exchange from an HTTP error.
    sonuc.durum = yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An aborted reply may already be closed, and reading a closed device makes Qt print a
    // warning. The body then stays empty.
    if (yanit->isOpen())
        sonuc.govde = yanit->readAll();
    for (const auto &[ad, deger] : yanit->rawHeaderPairs())
        sonuc.basliklar.insert(ad.toLower(), deger);
    yanit->deleteLater();
    return sonuc;
}

// Sends and waits in one call. The clock starts before the request does, so sureMs also covers a
// resend that Qt makes on its own.
HttpSonucu gonder(QNetworkAccessManager &nam, const QByteArray &yontem, const QUrl &url,
                  const QByteArray &govde = {}, const Basliklar &basliklar = {}, int aktarimSiniriMs = 0) {
    QElapsedTimer saat;
    saat.start();
    return istekBitir(istekBaslat(nam, yontem, url, govde, basliklar, aktarimSiniriMs), saat);
}

// Both codes are accepted for a transfer cut off by its time limit, so the tests do not depend on
// which of them Qt reports.
bool zamanAsimiHatasi(QNetworkReply::NetworkError hata) {
    return hata == QNetworkReply::OperationCanceledError || hata == QNetworkReply::TimeoutError;
}

// The timer lives in the coroutine's own frame, so it exists for as long as the task is suspended
// on it, even when nobody waits for the task any more.
QCoro::Task<int> sonraDon(int deger, int ms) {
    QTimer sayac;
    sayac.setSingleShot(true);
    sayac.start(ms);
    co_await sayac;
    co_return deger;
}

// Ends without suspending once, so whoever waits for it receives a task that is already finished.
QCoro::Task<int> hemenDon(int deger) {
    co_return deger;
}

// Throws only after it was suspended: the exception arises while the event loop resumes the
// coroutine, far from the caller's stack, and the task has to carry it to the one who waits.
QCoro::Task<> sonraFirlat(int ms) {
    QTimer sayac;
    sayac.setSingleShot(true);
    sayac.start(ms);
    co_await sayac;
    throw std::runtime_error("beklenen hata");
}

// The flag is written when the delay is over, whether or not anybody still waits, so isaret must
// outlive the task and not merely the wait.
QCoro::Task<> sonraIsaretle(bool *isaret, int ms) {
    co_await sonraDon(0, ms);
    *isaret = true;
}

// Used twice: OrtamKorumasi saves and restores these six, and the folder test checks that each
// points to an empty directory below the temporary folder.
const char *const kXdgDegiskenleri[] = {"XDG_DATA_HOME",  "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                        "XDG_STATE_HOME", "TMPDIR",          "XDG_RUNTIME_DIR"};

// Puts the process environment back as the test found it.
class OrtamKorumasi {
public:
    // Whether a variable was set is kept apart from its value, because qgetenv gives an empty
    // array both for an unset variable and for an empty one.
    OrtamKorumasi() {
        for (const char *ad : kXdgDegiskenleri)
            eski_.append({ad, qEnvironmentVariableIsSet(ad), qgetenv(ad)});
    }
    // Runs as well when a failed check returns early from the test function, so a made-up path
    // such as /eski/veri does not reach the tests that follow.
    ~OrtamKorumasi() {
        for (const auto &[ad, vardi, deger] : eski_) {
            if (vardi)
                qputenv(ad, deger);
            else
                qunsetenv(ad);
        }
    }

private:
    struct Deger {
        const char *ad;
        bool vardi;
        QByteArray deger;
    };
    QList<Deger> eski_;
};

// Signal 0 is not delivered, it only asks whether the pid exists. A failure other than ESRCH, such
// as a missing permission, still means that it does, and so does an ended child nobody has waited
// for. The test for pid > 0 comes first because kill takes 0 as the caller's own process group:
// without it a pid of 0 would count as alive.
bool surecYasiyor(qint64 pid) {
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH);
}

} // namespace

// Every test function makes its own server, folder, application or child process. The network
// manager is the only member they share, and it is renewed around each of them.
class TstDestek : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every function and every data row. Kept-alive connections belong
    // to the manager, so a new one means that no test begins on a connection left by the one
    // before.
    void init() { nam_ = std::make_unique<QNetworkAccessManager>(); }
    void cleanup() { nam_.reset(); }

    // --- scripted server: routes and recording
    void adresler();
    void istekKaydi();
    void formGovdesi();
    void yanitTurleri_data();
    void yanitTurleri();
    void bilinmeyenRota();
    void onEkEslesmesi_data();
    void onEkEslesmesi();
    void yanitSirasi();
    void isleyici();
    void istekBekleVeTemizle();

    // --- scripted server: delays and failures
    void gecikme();
    void gecikmeliYanitIstemciGidince();
    void dusurme_data();
    void dusurme();
    void dusurmeYenidenGonderim();
    void askidaKalma();
    void yarimGovde_data();
    void yarimGovde();

    // --- fresh data folder
    void geciciVeriKlasoruOrtami();
    void geciciVeriKlasoruIcIce();

    // --- the application in process
    void anaGirisNoktasi();
    void arkaPlandaBaslama();
    void kapatmaEngeli();
    void bildirimGirisNoktasi();
    void bilinmeyenGirisNoktasi();

    // --- waiting for tasks
    void bekleDeger();
    void bekleHataFirlatir();
    void bekleZamanAsimi();
    void bekleBellekDeposuyla();

    // --- the stand-in server as a process
    void demoSunucuSureci_data();
    void demoSunucuSureci();
    void demoSunucuProgramYok();
    void demoSunucuGercek();

private:
    std::unique_ptr<QNetworkAccessManager> nam_;
};

void TstDestek::adresler() {
    BetikliSunucu sunucu;
    QVERIFY(sunucu.dinliyor());
    const QString kok = QStringLiteral("http://127.0.0.1:%1").arg(sunucu.port());
    // The address carries no path, not even a closing slash, so a path can be appended to it
    // directly.
    QCOMPARE(sunucu.adres().toString(), kok);
    QCOMPARE(sunucu.url(QStringLiteral("/api/mobile/x?a=1&b=2")).toString(), kok + "/api/mobile/x?a=1&b=2");
    // A path without its leading slash must give the same address as one with it.
    QCOMPARE(sunucu.url(QStringLiteral("api/mobile/x")).toString(), kok + "/api/mobile/x");

    // Both servers live at the same time here, so each needs a port of its own.
    BetikliSunucu ikinci;
    QVERIFY(ikinci.port() != sunucu.port());
}

void TstDestek::istekKaydi() {
    BetikliSunucu sunucu;
    sunucu.jsonYanitla("POST", QStringLiteral("/api/mobile/kayit"), 201, Json{{"id", 7}});

    const QByteArray govde = R"({"b":2.0,"a":2,"ad":"Çağrı"})";
    // In the query %C3%A7 is the UTF-8 form of ç and %20 a space, so ara has to come back decoded
    // as "çay bardak", while the recorded path must come without any query.
    const HttpSonucu sonuc = gonder(
        *nam_, "POST", sunucu.url(QStringLiteral("/api/mobile/kayit?sayfa=2&ara=%C3%A7ay%20bardak")), govde,
        {{"Content-Type", "application/json"},
         {"Authorization", "Bearer gizli"},
         {"X-Tarvix-Ozel", "deger"}});
    QCOMPARE(sonuc.hata, QNetworkReply::NoError);
    QCOMPARE(sonuc.durum, 201);
    QCOMPARE(sonuc.govde, QByteArray(R"({"id":7})"));
    QCOMPARE(sonuc.basliklar.value("content-type"), QByteArray("application/json"));

    QCOMPARE(sunucu.istekSayisi(), 1);
    // Asked for in lower case on purpose: the count must find the recorded POST all the same.
    QCOMPARE(sunucu.istekSayisi("post", QStringLiteral("/api/mobile/kayit")), 1);
    QCOMPARE(sunucu.istekSayisi("GET", QStringLiteral("/api/mobile/kayit")), 0);
    const AlinanIstek istek = sunucu.sonIstek();
    QCOMPARE(istek.yontem, QByteArray("POST"));
    QCOMPARE(istek.yol, QStringLiteral("/api/mobile/kayit"));
    QCOMPARE(istek.sorguDegeri(QStringLiteral("sayfa")), QStringLiteral("2"));
    QCOMPARE(istek.sorguDegeri(QStringLiteral("ara")), QStringLiteral("çay bardak"));
    QCOMPARE(istek.baslik("authorization"), QByteArray("Bearer gizli"));
    // Header names have no case in HTTP. This one was sent as X-Tarvix-Ozel and is looked up in
    // capitals.
    QCOMPARE(istek.baslik("X-TARVIX-OZEL"), QByteArray("deger"));
    QVERIFY(istek.baslikVar("Content-Type"));
    QVERIFY(!istek.baslikVar("X-Yok"));
    QVERIFY(istek.baslik("X-Yok").isEmpty());
    QCOMPARE(istek.govde, govde);
    QVERIFY(istek.jsonMu());
    // Key order and 2.0 against 2 survive, as the program's readers expect.
    QCOMPARE(istek.json().dump(), std::string(R"({"b":2.0,"a":2,"ad":"Çağrı"})"));
    QVERIFY(istek.json()["b"].is_number_float());
    QVERIFY(istek.json()["a"].is_number_integer());
}

void TstDestek::formGovdesi() {
    BetikliSunucu sunucu;
    sunucu.yanitla("POST", QStringLiteral("/form"), 200, "{}");
    // Form encoding writes a space as + and a real plus as %2B. So Ali+Veli reads "Ali Veli",
    // %25100 reads "%100" (only %25 is an escape, 100 is text) and %C3%A7%2B1 reads "ç+1".
    // Decoding the plus after the escapes would turn the last one into "ç 1".
    const HttpSonucu sonuc = gonder(*nam_, "POST", sunucu.url(QStringLiteral("/form")),
                                    "ad=Ali+Veli&oran=%25100&bos=&t%C3%BCr=%C3%A7%2B1",
                                    {{"Content-Type", "application/x-www-form-urlencoded"}});
    QCOMPARE(sonuc.durum, 200);
    const AlinanIstek istek = sunucu.sonIstek();
    QCOMPARE(istek.formDegeri(QStringLiteral("ad")), QStringLiteral("Ali Veli"));
    QCOMPARE(istek.formDegeri(QStringLiteral("oran")), QStringLiteral("%100"));
    QCOMPARE(istek.formDegeri(QStringLiteral("tür")), QStringLiteral("ç+1"));
    // A field sent without a value is still a field. The empty text checked next would not show by
    // itself that bos had arrived.
    QVERIFY(istek.form().hasQueryItem(QStringLiteral("bos")));
    QVERIFY(istek.formDegeri(QStringLiteral("bos")).isEmpty());
    QVERIFY(!istek.jsonMu());
    // Asking a body of another type for JSON gives null and does not throw.
    QVERIFY(istek.json().is_null());
}

// Each row holds an answer to serve, then the status, the body and one header that the client has
// to receive for it.
void TstDestek::yanitTurleri_data() {
    QTest::addColumn<Yanit>("yanit");
    QTest::addColumn<int>("durum");
    QTest::addColumn<QByteArray>("govde");
    QTest::addColumn<QByteArray>("baslikAdi");
    QTest::addColumn<QByteArray>("baslikDegeri");

    QTest::newRow("json") << Yanit::json(200, Json{{"a", 1}, {"b", 2.5}}) << 200
                          << QByteArray(R"({"a":1,"b":2.5})") << QByteArray("content-type")
                          << QByteArray("application/json");
    QTest::newRow("başarılı zarf") << Yanit::zarf(200, true, QStringLiteral("Tamam"), Json{{"id", 5}}) << 200
                                   << QByteArray(R"({"success":true,"message":"Tamam","data":{"id":5}})")
                                   << QByteArray("content-type") << QByteArray("application/json");
    // Made without data, the envelope still has its data key, with null in it, so a reader finds
    // the same three keys as in a success.
    QTest::newRow("hata zarfı") << Yanit::zarf(422, false, QStringLiteral("Geçersiz alan")) << 422
                                << QByteArray(R"({"success":false,"message":"Geçersiz alan","data":null})")
                                << QByteArray("content-type") << QByteArray("application/json");
    QTest::newRow("düz metin ve başlık")
        << Yanit::ham(200, "merhaba", {{"Content-Type", "text/plain; charset=utf-8"}, {"X-Deneme", "1"}})
        << 200 << QByteArray("merhaba") << QByteArray("x-deneme") << QByteArray("1");
    QTest::newRow("yönlendirme") << Yanit::yonlendir(302, QStringLiteral("https://ornek.test/giris")) << 302
                                 << QByteArray() << QByteArray("location")
                                 << QByteArray("https://ornek.test/giris");
    // An unregistered status has to pass through unchanged. The length is 2 for the two bytes of
    // the empty object.
    QTest::newRow("alışılmadık durum") << Yanit::json(599, Json::object()) << 599 << QByteArray("{}")
                                       << QByteArray("content-length") << QByteArray("2");
    // With no headers given, none must be added: the lookup of content-type then yields an empty
    // value, which is what the last column expects.
    QTest::newRow("gövdesiz 204") << Yanit::ham(204, {}, {}) << 204 << QByteArray()
                                  << QByteArray("content-type") << QByteArray();
}

void TstDestek::yanitTurleri() {
    QFETCH(Yanit, yanit);
    QFETCH(int, durum);
    QFETCH(QByteArray, govde);
    QFETCH(QByteArray, baslikAdi);
    QFETCH(QByteArray, baslikDegeri);

    BetikliSunucu sunucu;
    sunucu.yanitla("GET", QStringLiteral("/api/mobile/yanit"), yanit);
    const HttpSonucu sonuc = gonder(*nam_, "GET", sunucu.url(QStringLiteral("/api/mobile/yanit")));
    QCOMPARE(sonuc.durum, durum);
    QCOMPARE(sonuc.govde, govde);
    QCOMPARE(sonuc.basliklar.value(baslikAdi), baslikDegeri);
}

void TstDestek::bilinmeyenRota() {
    BetikliSunucu sunucu;
    sunucu.jsonYanitla("GET", QStringLiteral("/a"), 200, Json{{"rota", "a"}});
    const QByteArray zarf404 =
        QStringLiteral(R"({"success":false,"message":"Bulunamadı.","data":null})").toUtf8();

    // The server warns about each request that has no route. An announced message that does not
    // come fails the test in Qt Test, so this line both keeps the log quiet and proves that the
    // warning was given.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("rota yok"));
    HttpSonucu sonuc = gonder(*nam_, "GET", sunucu.url(QStringLiteral("/api/mobile/yok")));
    QCOMPARE(sonuc.durum, 404);
    QCOMPARE(sonuc.govde, zarf404);
    QCOMPARE(sonuc.basliklar.value("content-type"), QByteArray("application/json"));

    // The method is part of the route; the query is not; the path must match exactly.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("rota yok"));
    QCOMPARE(gonder(*nam_, "POST", sunucu.url(QStringLiteral("/a")), "{}").durum, 404);
    QCOMPARE(gonder(*nam_, "GET", sunucu.url(QStringLiteral("/a?x=1"))).govde, QByteArray(R"({"rota":"a"})"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("rota yok"));
    QCOMPARE(gonder(*nam_, "GET", sunucu.url(QStringLiteral("/a/"))).durum, 404);
    // Unknown requests are recorded like the others.
    QCOMPARE(sunucu.istekSayisi(), 4);
}

// The rows run against the three routes set in onEkEslesmesi. An exact path goes before any
// prefix, and of two prefixes that match the longer one wins.
void TstDestek::onEkEslesmesi_data() {
    QTest::addColumn<QString>("yol");
    QTest::addColumn<int>("durum");
    QTest::addColumn<QByteArray>("govde");

    QTest::newRow("kısa önek") << "/api/mobile/urun/5" << 200 << QByteArray("kisa");
    // The star may stand for nothing at all.
    QTest::newRow("önekin kendisi") << "/api/mobile/urun/" << 200 << QByteArray("kisa");
    QTest::newRow("en uzun önek") << "/api/mobile/urun/detay/9" << 200 << QByteArray("uzun");
    QTest::newRow("tam yol önekten önce") << "/api/mobile/urun/ozel" << 200 << QByteArray("tam");
    // It begins with the same letters but has no slash after urun, so it lies outside the prefix.
    QTest::newRow("öneke benzeyen") << "/api/mobile/urunler" << 404 << QByteArray();
}

void TstDestek::onEkEslesmesi() {
    QFETCH(QString, yol);
    QFETCH(int, durum);
    QFETCH(QByteArray, govde);

    BetikliSunucu sunucu;
    // The most general route is set first on purpose: a search that took the first match would
    // answer "kisa" for the longer prefix and for the exact path too.
    sunucu.yanitla("GET", QStringLiteral("/api/mobile/urun/*"), 200, "kisa", {});
    sunucu.yanitla("GET", QStringLiteral("/api/mobile/urun/detay/*"), 200, "uzun", {});
    sunucu.yanitla("GET", QStringLiteral("/api/mobile/urun/ozel"), 200, "tam", {});
    // Announced for this row alone, because in the other rows the warning does not come and
    // waiting for it would fail them.
    if (durum == 404)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("rota yok"));
    const HttpSonucu sonuc = gonder(*nam_, "GET", sunucu.url(yol));
    QCOMPARE(sonuc.durum, durum);
    // The 404 row leaves its body column empty although the server sends its envelope, so only the
    // bodies of found routes are compared.
    if (durum == 200)
        QCOMPARE(sonuc.govde, govde);
    // Recorded under the path that came, not the route's pattern.
    QCOMPARE(sunucu.sonIstek().yol, yol);
}

void TstDestek::yanitSirasi() {
    BetikliSunucu sunucu;
    const QString yol = QStringLiteral("/api/mobile/sira");
    // A list works as a queue: the first request gets the 500, the second n = 1, the third n = 2.
    sunucu.yanitla("POST", yol,
                   QList<Yanit>{Yanit::zarf(500, false, QStringLiteral("Sunucu hatası")),
                                Yanit::json(200, Json{{"n", 1}}), Yanit::json(200, Json{{"n", 2}})});
    QCOMPARE(gonder(*nam_, "POST", sunucu.url(yol), "{}").durum, 500);
    QCOMPARE(gonder(*nam_, "POST", sunucu.url(yol), "{}").govde, QByteArray(R"({"n":1})"));
    QCOMPARE(gonder(*nam_, "POST", sunucu.url(yol), "{}").govde, QByteArray(R"({"n":2})"));
    // The last answer repeats.
    QCOMPARE(gonder(*nam_, "POST", sunucu.url(yol), "{}").govde, QByteArray(R"({"n":2})"));

    // Setting the route again replaces its queue.
    sunucu.jsonYanitla("POST", yol, 200, Json{{"n", 3}});
    QCOMPARE(gonder(*nam_, "POST", sunucu.url(yol), "{}").govde, QByteArray(R"({"n":3})"));

    sunucu.rotaSil("POST", yol);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("rota yok"));
    QCOMPARE(gonder(*nam_, "POST", sunucu.url(yol), "{}").durum, 404);
    // Four requests to the queue, one to the route set anew and one answered with 404 make six.
    // The record goes by method and path, so neither replacing nor removing a route empties it.
    QCOMPARE(sunucu.istekSayisi("POST", yol), 6);
}

void TstDestek::isleyici() {
    BetikliSunucu sunucu;
    int cagri = 0;
    // The function runs for each request as it comes and gets the same record the tests read. What
    // it returns may be a failure as well as an answer, so one route can behave differently from
    // request to request.
    sunucu.isle("POST", QStringLiteral("/yanki"), [&cagri](const AlinanIstek &istek) {
        ++cagri;
        if (istek.sorguDegeri(QStringLiteral("dusur")) == QLatin1String("1"))
            return Yanit::dusur();
        return Yanit::json(200, Json{{"ad", istek.json().value("ad", "")},
                                     {"yetki", istek.baslik("Authorization").toStdString()}});
    });

    HttpSonucu sonuc = gonder(*nam_, "POST", sunucu.url(QStringLiteral("/yanki")), R"({"ad":"Ayşe"})",
                              {{"Authorization", "Bearer t"}});
    QCOMPARE(sonuc.durum, 200);
    QCOMPARE(sonuc.govde, QByteArray(R"({"ad":"Ayşe","yetki":"Bearer t"})"));

    sonuc = gonder(*nam_, "POST", sunucu.url(QStringLiteral("/yanki?dusur=1")), "{}");
    QVERIFY(sonuc.hata != QNetworkReply::NoError);
    QCOMPARE(sonuc.durum, 0);
    // Once per request received, the client's own resend included.
    QCOMPARE(cagri, sunucu.istekSayisi());
}

void TstDestek::istekBekleVeTemizle() {
    BetikliSunucu sunucu;
    QElapsedTimer saat;
    saat.start();
    // Nothing has been sent yet, so the wait has to last its full 100 ms and then report false.
    QVERIFY(!sunucu.istekBekle(1, 100));
    QVERIFY(saat.elapsed() >= 100);
    // With an empty record this gives a request whose fields are empty.
    QVERIFY(sunucu.sonIstek().yontem.isEmpty());

    sunucu.yanitla("GET", QStringLiteral("/x"), 200, "{}");
    sunucu.yanitla("PUT", QStringLiteral("/y"), 200, "{}");
    QElapsedTimer s1, s2;
    s1.start();
    s2.start();
    // Both requests are under way before either is finished, so the wait for two below cannot
    // depend on which arrives first. Each has its own clock because istekBitir measures from the
    // one it is given.
    QNetworkReply *bir = istekBaslat(*nam_, "GET", sunucu.url(QStringLiteral("/x")));
    QNetworkReply *iki = istekBaslat(*nam_, "PUT", sunucu.url(QStringLiteral("/y")), "1");
    QVERIFY(sunucu.istekBekle(2));
    QCOMPARE(istekBitir(bir, s1).durum, 200);
    QCOMPARE(istekBitir(iki, s2).durum, 200);
    QCOMPARE(sunucu.istekler().size(), 2);
    QCOMPARE(sunucu.istekler("PUT", QStringLiteral("/y")).size(), 1);
    QCOMPARE(sunucu.istekler("PUT", QStringLiteral("/y")).constFirst().govde, QByteArray("1"));

    sunucu.temizle();
    QCOMPARE(sunucu.istekSayisi(), 0);
    QVERIFY(sunucu.istekler().isEmpty());
    // Routes outlive the clearing of the record.
    QCOMPARE(gonder(*nam_, "GET", sunucu.url(QStringLiteral("/x"))).durum, 200);
    QCOMPARE(sunucu.istekSayisi(), 1);
}

void TstDestek::gecikme() {
    BetikliSunucu sunucu;
    // The delay holds back the answer only, not the reading or the recording of the request.
    sunucu.yanitla("GET", QStringLiteral("/yavas"), Yanit::json(200, Json{{"tamam", true}}).gecikmeli(400));
    QElapsedTimer saat;
    saat.start();
    QNetworkReply *yanit = istekBaslat(*nam_, "GET", sunucu.url(QStringLiteral("/yavas")));
    // The request is on record while its answer is still held back.
    QVERIFY(sunucu.istekBekle(1, 2000));
    QVERIFY(!yanit->isFinished());
    const HttpSonucu sonuc = istekBitir(yanit, saat);
    QCOMPARE(sonuc.hata, QNetworkReply::NoError);
    QCOMPARE(sonuc.govde, QByteArray(R"({"tamam":true})"));
    // Counted from before the request was sent, so the lower bound of 400 ms holds however long
    // the request took to reach the server.
    QVERIFY2(sonuc.sureMs >= 400, QByteArray::number(sonuc.sureMs).constData());
}

void TstDestek::gecikmeliYanitIstemciGidince() {
    // A client that gives up before a late answer: its socket is gone when the answer is due.
    BetikliSunucu sunucu;
    sunucu.yanitla("GET", QStringLiteral("/yavas"), Yanit::json(200, Json::object()).gecikmeli(300));
    sunucu.yanitla("GET", QStringLiteral("/hizli"), 200, "{}");
    // The client gives up after 100 ms, while the answer falls due after 300.
    const HttpSonucu sonuc = gonder(*nam_, "GET", sunucu.url(QStringLiteral("/yavas")), {}, {}, 100);
    QVERIFY(zamanAsimiHatasi(sonuc.hata));
    // Brings the time since the request to about 500 ms, past the moment of the late answer. The
    // request after it shows that the server survived writing to a client that had left.
    QTest::qWait(400);
    QCOMPARE(gonder(*nam_, "GET", sunucu.url(QStringLiteral("/hizli"))).durum, 200);
}

void TstDestek::dusurme_data() {
    QTest::addColumn<QByteArray>("yontem");
    QTest::addColumn<int>("gecikmeMs");

    QTest::newRow("POST hemen") << QByteArray("POST") << 0;
    // The delay counts before the drop as well: the client must not see its error before 200 ms
    // are over.
    QTest::newRow("POST gecikmeli") << QByteArray("POST") << 200;
    QTest::newRow("GET hemen") << QByteArray("GET") << 0;
}

void TstDestek::dusurme() {
    QFETCH(QByteArray, yontem);
    QFETCH(int, gecikmeMs);

    BetikliSunucu sunucu;
    sunucu.yanitla(yontem, QStringLiteral("/kes"), Yanit::dusur().gecikmeli(gecikmeMs));
    // A GET is sent without a body, since one with a body would go out as a custom request.
    const HttpSonucu sonuc = gonder(*nam_, yontem, sunucu.url(QStringLiteral("/kes")),
                                    yontem == "GET" ? QByteArray() : "{\"a\":1}");
    QCOMPARE(sonuc.hata, QNetworkReply::RemoteHostClosedError);
    QCOMPARE(sonuc.durum, 0);
    QVERIFY(sonuc.govde.isEmpty());
    QVERIFY(sonuc.sureMs >= gecikmeMs);
    // Qt sends the request once more when the connection closes before any byte of the answer,
    // whatever the method; the drop repeats, so the client sees the error.
    const int adet = sunucu.istekSayisi(yontem, QStringLiteral("/kes"));
    QVERIFY2(adet == 1 || adet == 2, QByteArray::number(adet).constData());
    // The total equals this route's count, so nothing arrived under another method or path.
    QCOMPARE(sunucu.istekSayisi(), adet);
    // The request was read in full before the connection went.
    if (yontem == "POST")
        QCOMPARE(sunucu.sonIstek().json()["a"].get<int>(), 1);
}

void TstDestek::dusurmeYenidenGonderim() {
    // One drop on a fresh connection is hidden by Qt's resend: the write arrives twice and the
    // client sees only the second answer. Tests of uncertain writes must count on that.
    BetikliSunucu sunucu;
    const QString yol = QStringLiteral("/api/mobile/yaz");
    // The queue gives each delivery its own outcome: the first is dropped, and the one Qt sends
    // again gets the 200.
    sunucu.yanitla("POST", yol,
                   QList<Yanit>{Yanit::dusur(), Yanit::zarf(200, true, QStringLiteral("Kaydedildi"))});
    const HttpSonucu sonuc = gonder(*nam_, "POST", sunucu.url(yol), R"({"tutar":5})");
    QCOMPARE(sonuc.hata, QNetworkReply::NoError);
    QCOMPARE(sonuc.durum, 200);
    const QList<AlinanIstek> gelenler = sunucu.istekler("POST", yol);
    QCOMPARE(gelenler.size(), 2);
    // The same bytes twice: by the body alone a resend cannot be told from a second write.
    QCOMPARE(gelenler.at(0).govde, gelenler.at(1).govde);
}

void TstDestek::askidaKalma() {
    BetikliSunucu sunucu;
    sunucu.yanitla("GET", QStringLiteral("/asili"), Yanit::askida());
    sunucu.yanitla("GET", QStringLiteral("/hizli"), 200, "{}");
    // The server neither answers nor closes here, so the client's limit of 300 ms is the only
    // thing that ends the exchange.
    const HttpSonucu sonuc = gonder(*nam_, "GET", sunucu.url(QStringLiteral("/asili")), {}, {}, 300);
    QVERIFY2(zamanAsimiHatasi(sonuc.hata), QByteArray::number(sonuc.hata).constData());
    QCOMPARE(sonuc.durum, 0);
    // Qt's transfer timer is coarse: it may fire a little early.
    QVERIFY2(sonuc.sureMs >= 250 && sonuc.sureMs < 5000, QByteArray::number(sonuc.sureMs).constData());
    QCOMPARE(sunucu.istekSayisi("GET", QStringLiteral("/asili")), 1);
    // A hanging route holds only its own connection.
    QCOMPARE(gonder(*nam_, "GET", sunucu.url(QStringLiteral("/hizli"))).durum, 200);
}

void TstDestek::yarimGovde_data() {
    // The second column is the number of body bytes sent before the cut. With 0 only the status
    // line and the headers go out.
    QTest::addColumn<QByteArray>("yontem");
    QTest::addColumn<int>("bayt");

    QTest::newRow("GET, gövdenin başı") << QByteArray("GET") << 10;
    QTest::newRow("POST, yalnız baş") << QByteArray("POST") << 0;
}

void TstDestek::yarimGovde() {
    QFETCH(QByteArray, yontem);
    QFETCH(int, bayt);

    BetikliSunucu sunucu;
    // The body is 212 bytes long: 10 for the opening up to the text's first quote, 200 letters and
    // 2 to close. A cut after 10 bytes thus ends exactly before the first x and leaves JSON that
    // cannot be parsed.
    const Yanit tam = Yanit::json(200, Json{{"metin", std::string(200, 'x')}});
    sunucu.yanitla(yontem, QStringLiteral("/yarim"), tam.yarimKes(bayt));
    const HttpSonucu sonuc =
        gonder(*nam_, yontem, sunucu.url(QStringLiteral("/yarim")), yontem == "GET" ? QByteArray() : "{}");
    QCOMPARE(sonuc.hata, QNetworkReply::RemoteHostClosedError);
    // The status line had arrived before the cut, so a 200 can stand beside an error: a client
    // must look at both.
    QCOMPARE(sonuc.durum, 200);
    // The header announces the whole length, 212, and not what is really sent. By that the client
    // knows that the connection ended too early and that this is no complete short answer.
    QCOMPARE(sonuc.basliklar.value("content-length"), QByteArray::number(tam.govde.size()));
    // An upper bound only, since Qt need not hand over all the bytes it received before the
    // connection broke.
    QVERIFY(sonuc.govde.size() <= bayt);
    // Once the answer has begun Qt does not send again: one delivery, then an error.
    QCOMPARE(sunucu.istekSayisi(), 1);
}

void TstDestek::geciciVeriKlasoruOrtami() {
    // Declared first, so it is destroyed last and puts the real environment back after the folder
    // has restored the values set here.
    OrtamKorumasi koruma;
    // One variable is set and one is unset beforehand, so that the restoring of both kinds is
    // checked at the end.
    qputenv("XDG_DATA_HOME", "/eski/veri");
    qunsetenv("XDG_CACHE_HOME");
    QString yol;
    {
        // Lives in a block of its own, because what its destructor restores and removes can only
        // be checked after it.
        GeciciVeriKlasoru klasor;
        QVERIFY(klasor.gecerli());
        yol = klasor.yol();
        for (const char *ad : kXdgDegiskenleri) {
            const QString deger = qEnvironmentVariable(ad);
            // The slash matters: without it a neighbouring folder whose name merely begins the
            // same way would pass.
            QVERIFY2(deger.startsWith(yol + QLatin1Char('/')), ad);
            QVERIFY2(QFileInfo(deger).isDir(), ad);
            QVERIFY2(QDir(deger).isEmpty(), ad);
        }
        const QFile::Permissions calisma = QFileInfo(qEnvironmentVariable("XDG_RUNTIME_DIR")).permissions();
        const QFile::Permissions sahip = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        const QFile::Permissions baskalari = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                             QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        // Together the two checks ask for mode 0700, which the XDG specification wants for the
        // runtime directory and QStandardPaths looks at. They mask the value because Qt also
        // reports the current user's rights in separate bits, so comparing the whole value with
        // the owner's bits would fail.
        QCOMPARE(calisma & sahip, sahip);
        QCOMPARE(calisma & baskalari, QFile::Permissions());
        // One entry for each of the six variables, hidden ones counted, and nothing besides.
        QCOMPARE(QDir(yol).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 6);

        QCOMPARE(klasor.veriKlasoru(), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                           QStringLiteral("/Tarvix"));
        QVERIFY(klasor.veriKlasoru().startsWith(yol + QLatin1Char('/')));
        // The path is only named at this point. The directory appears when something is written
        // there, as veriDosyasiYaz does in the next test.
        QVERIFY(!QFileInfo::exists(klasor.veriKlasoru()));
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).startsWith(yol));
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).startsWith(yol));
        QVERIFY(QDir::tempPath().startsWith(yol));
    }
    QCOMPARE(qgetenv("XDG_DATA_HOME"), QByteArray("/eski/veri"));
    // Unset has to come back as unset. An empty value left behind would fail here, since the
    // variable would then exist.
    QVERIFY(!qEnvironmentVariableIsSet("XDG_CACHE_HOME"));
    QVERIFY(!QFileInfo::exists(yol));
}

void TstDestek::geciciVeriKlasoruIcIce() {
    OrtamKorumasi koruma;
    GeciciVeriKlasoru dis;
    const QByteArray disVeri = qgetenv("XDG_DATA_HOME");
    // Neither the data folder nor alt exists yet, so writing the file has to create both.
    const QString dosya = dis.veriDosyasiYaz(QStringLiteral("alt/ayarlar.json"), R"({"tema":"koyu"})");
    QCOMPARE(dosya, dis.veriKlasoru() + QStringLiteral("/alt/ayarlar.json"));
    QFile okunan(dosya);
    QVERIFY(okunan.open(QIODevice::ReadOnly));
    QCOMPARE(okunan.readAll(), QByteArray(R"({"tema":"koyu"})"));
    {
        GeciciVeriKlasoru ic;
        QVERIFY(ic.yol() != dis.yol());
        // A fresh folder: nothing of the outer one shows through.
        QVERIFY(!QFileInfo::exists(ic.veriKlasoru()));
        QVERIFY(ic.veriKlasoru() != dis.veriKlasoru());
    }
    // The inner folder puts back what it found, which is the outer folder's path and not the value
    // from before both. Nested folders must therefore end in the reverse order of their making.
    QCOMPARE(qgetenv("XDG_DATA_HOME"), disVeri);
    QVERIFY(QFileInfo::exists(dosya));
}

void TstDestek::anaGirisNoktasi() {
    GeciciVeriKlasoru klasor;
    // Made after the folder and so destroyed before it: the application ends while its data folder
    // still exists.
    UygulamaBaslatici uygulama;
    QVERIFY2(uygulama.baslat(), qPrintable(uygulama.hata()));
    QVERIFY(uygulama.ilkKareyiBekle());
    QVERIFY(uygulama.ilkKareGeldi());

    QWidget *kok = uygulama.kok();
    QVERIFY(kok);
    QCOMPARE(kok->objectName(), QStringLiteral("ZelpaMasaustu"));
    // The root view holds the session gate; the window is set up once the start-up steps ran.
    QTRY_VERIFY(kok->findChild<QWidget *>(QStringLiteral("OturumKapisi")));
    QCOMPARE(kok->window(), uygulama.pencere());
    QCOMPARE(uygulama.pencere()->layout()->contentsMargins(), QMargins());
    QCOMPARE(kok, uygulama.motor()->gorunum());

    // The application found the window-management plug-in and set the window up through it.
    QVERIFY(uygulama.pencereYonetimi());
    // The engine's registry must hold the very object the launcher hands out. Otherwise what a
    // test sets on it would not reach the application.
    QCOMPARE(uygulama.motor()->eklentiler().bul<tarvix::PencereYonetimi>(QStringLiteral("pencere_yonetimi")),
             uygulama.pencereYonetimi());
    QCOMPARE(uygulama.pencere()->windowTitle(), QStringLiteral("Tarvix"));
    QCOMPARE(uygulama.pencere()->minimumSize(), QSize(1100, 700));
    QVERIFY(uygulama.pencere()->isVisible());
    QVERIFY(uygulama.bildirimSunucusu());

    // Ends the engine and the root view with it, but the window object stays and can still be
    // asked whether it is visible.
    uygulama.kapat();
    QVERIFY(!uygulama.motor());
    QVERIFY(!uygulama.kok());
    QVERIFY(!uygulama.pencere()->isVisible());
}

void TstDestek::arkaPlandaBaslama() {
    GeciciVeriKlasoru klasor;
    UygulamaBaslatici uygulama;
    // Begins as true, so the check below also fails when the signal never came.
    bool ilkKaredeGorunur = true;
    // Connected before the start, so the first frame cannot be missed. The visibility is read
    // inside the signal because the window is shown soon afterwards, and a later look could not
    // tell that it was hidden at that moment.
    connect(&uygulama, &UygulamaBaslatici::ilkKareHazir, this,
            [&] { ilkKaredeGorunur = uygulama.pencere()->isVisible(); });
    QVERIFY2(uygulama.baslat(QStringLiteral("main"), {QStringLiteral("--arka-plan")}),
             qPrintable(uygulama.hata()));
    QVERIFY(uygulama.ilkKareyiBekle());
    QCOMPARE(uygulama.kok()->objectName(), QStringLiteral("ZelpaMasaustu"));
    QCOMPARE(uygulama.pencere()->minimumSize(), QSize(1100, 700));
    QVERIFY(!ilkKaredeGorunur);
    // Then the application shows it after all: nobody is signed in, and the offscreen desktop has
    // no tray for the program to wait in.
    QTRY_VERIFY(uygulama.pencere()->isVisible());
}

void TstDestek::kapatmaEngeli() {
    GeciciVeriKlasoru klasor;
    UygulamaBaslatici uygulama;
    QVERIFY2(uygulama.baslat(), qPrintable(uygulama.hata()));
    QVERIFY(uygulama.ilkKareyiBekle());
    TestPencereYonetimi *yonetim = uygulama.pencereYonetimi();
    QSignalSpy istendi(yonetim, &tarvix::PencereYonetimi::kapatmaIstendi);

    yonetim->kapatmayiEngelle(true);
    // The close request reaches kapatmaIstegi, which emits kapatmaIstendi and refuses while the
    // block is on. That is why exactly one signal is counted below.
    QVERIFY(!uygulama.pencere()->close());
    QVERIFY(uygulama.pencere()->isVisible());
    QCOMPARE(istendi.size(), 1);

    yonetim->kapatmayiEngelle(false);
    QVERIFY(uygulama.pencere()->close());
    // Still one: without the block the close goes ahead and no question is asked.
    QCOMPARE(istendi.size(), 1);

    // The close has just hidden the window. It is shown again so that the hiding done by yokEt can
    // be seen.
    uygulama.pencere()->show();
    QSignalSpy yokEtme(yonetim, &TestPencereYonetimi::yokEtmeIstendi);
    yonetim->yokEt();
    QVERIFY(yonetim->yokEdildi());
    QCOMPARE(yokEtme.size(), 1);
    QVERIFY(!uygulama.pencere()->isVisible());
}

void TstDestek::bildirimGirisNoktasi() {
    GeciciVeriKlasoru klasor;
    UygulamaBaslatici uygulama;
    QVERIFY2(uygulama.baslat(QStringLiteral("bildirimPenceresiAna")), qPrintable(uygulama.hata()));
    QVERIFY(uygulama.ilkKareyiBekle());
    QCOMPARE(uygulama.kok()->objectName(), QStringLiteral("BildirimPenceresiUygulamasi"));
    // This entry point gets neither the window plug-in nor the notification server, and its window
    // stays hidden even after the first frame.
    QVERIFY(!uygulama.pencereYonetimi());
    QVERIFY(!uygulama.bildirimSunucusu());
    QVERIFY(!uygulama.pencere()->isVisible());
}

void TstDestek::bilinmeyenGirisNoktasi() {
    UygulamaBaslatici uygulama;
    QVERIFY(!uygulama.baslat(QStringLiteral("yokBoyleBirGiris")));
    QVERIFY(uygulama.hata().contains(QStringLiteral("yokBoyleBirGiris")));
    QVERIFY(!uygulama.motor());
    QVERIFY(!uygulama.kok());
    // No engine was made, so no frame can come, and the short wait has to end with false.
    QVERIFY(!uygulama.ilkKareyiBekle(50));
}

void TstDestek::bekleDeger() {
    QCOMPARE(bekle(sonraDon(7, 50)), 7);
    // This task is finished before bekle sees it. A wait that only listened for an end still to
    // come would hang here until its time-out.
    QCOMPARE(bekle(hemenDon(3)), 3);
    bool isaret = false;
    // For a task without a value the result says whether it ended in time.
    QVERIFY(bekle(sonraIsaretle(&isaret, 20)));
    QVERIFY(isaret);
}

void TstDestek::bekleHataFirlatir() {
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, bekle(sonraFirlat(20)));
}

void TstDestek::bekleZamanAsimi() {
    QElapsedTimer saat;
    saat.start();
    // sinirliBekle gives a time-out back as a value, an empty optional or false for a task without
    // a result, and leaves the judgement to the caller. bekle, tried further down, fails the test
    // instead.
    QCOMPARE(sinirliBekle(sonraDon(1, 300), 50), std::optional<int>());
    // Less than the task's own 300 ms, so it was the limit of 50 ms that ended the wait.
    QVERIFY(saat.elapsed() < 300);

    bool isaret = false;
    QVERIFY(!sinirliBekle(sonraIsaretle(&isaret, 300), 50));
    QVERIFY(!isaret);

    // Applies to the next check made, which is the one inside bekle when its 50 ms run out.
    // Continue lets this function go on after it, and should that check pass after all, Qt Test
    // reports an unexpected pass, which counts as a failure.
    QEXPECT_FAIL("", "a time-out fails the test", Continue);
    const int deger = bekle(sonraDon(1, 300), 50);
    // After a time-out there is no result to return, so bekle gives a zero value.
    QCOMPARE(deger, 0);
    // The abandoned tasks end later without harm.
    QTest::qWait(400);
    // Set by the task given up earlier: a time-out ends the waiting, not the task. The flag is a
    // local variable here, so the function must not return before that task has written to it,
    // which the 400 ms above see to.
    QVERIFY(isaret);
}

void TstDestek::bekleBellekDeposuyla() {
    tarvix::BellekKorumaliDepo depo;
    // A value is written and read back through the store's own coroutines, so bekle is also tried
    // on tasks that were not made for this test.
    QCOMPARE(bekle(depo.yaz(QStringLiteral("anahtar"), QStringLiteral("deger"))), QString());
    const tarvix::KorumaliOkuma okunan = bekle(depo.oku(QStringLiteral("anahtar")));
    QVERIFY(okunan.basarili());
    QCOMPARE(okunan.deger, std::optional<QString>(QStringLiteral("deger")));
}

// Each row is the body of a shell script that plays the server program. A row with an address must
// start, and a row without one must fail with an error that contains the last column.
void TstDestek::demoSunucuSureci_data() {
    QTest::addColumn<QByteArray>("betik");
    QTest::addColumn<int>("ms");
    QTest::addColumn<QString>("adres");
    QTest::addColumn<QString>("hataParcasi");

    // The address stands between two other lines, ends in CR LF and arrives in one write with the
    // line after it, so the reader has to split the output and drop the CR. With exec the sleep
    // takes the shell's place, and the pid checked later is the process that really runs.
    QTest::newRow("adresini bildirir")
        << QByteArray("echo \"$@\" > \"$(dirname \"$0\")/argumanlar\"\n"
                      "echo 'veri yüklendi'\n"
                      "printf 'tarvix-demo-sunucu dinliyor http://127.0.0.1:45678\\r\\nsonraki satir\\n'\n"
                      "exec sleep 30\n")
        << 10000 << "http://127.0.0.1:45678" << QString();
    // The program ends before it gives an address. The error must name the exit code and quote
    // what was printed, as that holds the reason.
    QTest::newRow("erken biter") << QByteArray("echo 'port dolu'\nexit 3\n") << 10000 << QString()
                                 << "çıkış kodu 3); çıktısı: port dolu";
    // The script keeps running without the expected line, so only the limit ends the start, and
    // the error has to name it.
    QTest::newRow("adres bildirmez") << QByteArray("echo 'başka bir şey'\nexec sleep 30\n") << 300
                                     << QString() << "300 ms";
    QTest::newRow("yerel olmayan adres")
        << QByteArray("echo 'tarvix-demo-sunucu dinliyor http://0.0.0.0:80'\nexec sleep 30\n") << 300
        << QString() << "300 ms";
}

void TstDestek::demoSunucuSureci() {
    QFETCH(QByteArray, betik);
    QFETCH(int, ms);
    QFETCH(QString, adres);
    QFETCH(QString, hataParcasi);

    QTemporaryDir dizin;
    QVERIFY(dizin.isValid());
    const QString program = dizin.filePath(QStringLiteral("tarvix-demo-sunucu"));
    QFile dosya(program);
    QVERIFY(dosya.open(QIODevice::WriteOnly));
    dosya.write("#!/bin/sh\n" + betik);
    // The text has to be on disk before the start, and Linux refuses to execute a file that is
    // still open for writing.
    dosya.close();
    QVERIFY(dosya.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    qint64 pid = 0;
    {
        DemoSunucuSureci surec(program);
        const bool basladi = surec.baslat({QStringLiteral("--gecikme"), QStringLiteral("5")}, ms);
        // The failing rows end here. After a failed start neither a running process nor an address
        // may remain.
        if (adres.isEmpty()) {
            QVERIFY(!basladi);
            QVERIFY2(surec.hata().contains(hataParcasi), qPrintable(surec.hata()));
            QVERIFY(!surec.calisiyor());
            QVERIFY(surec.adres().isEmpty());
            return;
        }
        QVERIFY2(basladi, qPrintable(surec.hata()));
        QCOMPARE(surec.adres(), QUrl(adres));
        QCOMPARE(surec.apiAdresi(), QUrl(adres + QStringLiteral("/api/mobile")));
        QVERIFY(surec.calisiyor());
        // Kept in a variable outside the block, because the object is gone when the pid is looked
        // up again.
        pid = surec.pid();
        QVERIFY(surecYasiyor(pid));
        // The script writes this file before it prints the address, so it is complete by the time
        // baslat has returned.
        QFile argumanlar(dizin.filePath(QStringLiteral("argumanlar")));
        QVERIFY(argumanlar.open(QIODevice::ReadOnly));
        // baslat puts its own --port 0 before the caller's arguments. Port 0 conventionally lets
        // the system pick a free one, which is why the address has to be read from the output.
        QCOMPARE(argumanlar.readAll().trimmed(), QByteArray("--port 0 --gecikme 5"));
    }
    // Gone with the object, not left behind.
    QVERIFY(!surecYasiyor(pid));
}

void TstDestek::demoSunucuProgramYok() {
    DemoSunucuSureci surec(QStringLiteral("/yok/boyle/bir/program"));
    QVERIFY(!surec.baslat());
    // The error must name the path that was tried.
    QVERIFY2(surec.hata().contains(QStringLiteral("/yok/boyle/bir/program")), qPrintable(surec.hata()));
    QVERIFY(!surec.calisiyor());
}

void TstDestek::demoSunucuGercek() {
    DemoSunucuSureci surec;
    QCOMPARE(surec.program(), programYolu(QStringLiteral("tarvix-demo-sunucu")));
    // The program is a build target of its own. When it is not there yet the test is skipped
    // rather than failed.
    if (!QFileInfo(surec.program()).isExecutable())
        QSKIP("tarvix-demo-sunucu henüz derlenmedi");
    // A child takes over the environment at the moment it starts, so the folder has to be in place
    // before baslat.
    GeciciVeriKlasoru klasor;
    QVERIFY2(surec.baslat(), qPrintable(surec.hata()));
    QCOMPARE(surec.adres().host(), QStringLiteral("127.0.0.1"));
    // A real port must have been reported, not the 0 that was asked for.
    QVERIFY(surec.adres().port() > 0);
    // Any HTTP answer shows that it listens where it said.
    const HttpSonucu sonuc =
        gonder(*nam_, "GET", surec.apiAdresi().toString() + QStringLiteral("/yok-boyle-bir-uc"));
    QVERIFY2(sonuc.durum > 0, QByteArray::number(sonuc.hata).constData());
}

} // namespace tst_destek

#include "tests/destek/test_kaydi.h"
// With the include above, this line registers the class under the file's base name, tst_destek,
// and defines no main.
QTEST_MAIN(tst_destek::TstDestek)
#include "tst_destek.moc"
