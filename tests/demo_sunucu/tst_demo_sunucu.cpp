/*
 * Tests the demo server over real HTTP on the loopback address. Before each test init() builds a
 * fresh server with its own data store, adds routes under /test that show how a request was
 * matched and parsed, and starts it on a free port; cleanup() tears it down. Tests send requests
 * through istemci_, turn the server's switches with ayarla(), and look into the server object to
 * see what a request really wrote. Server and client share one thread, so waiting for an
 * in-process answer must keep the event loop running. The last tests check the command line and
 * the built program as a child process.
 */
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/komut_satiri.h"
#include "tests/destek/program_yolu.h"
#include "tests/destek/bekle.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <qcoro/qcoronetworkreply.h>
#include <qcoro/qcorotask.h>

#include <stdexcept>

using namespace tarvix::demo;

namespace tst_demo_sunucu {

namespace {

using Basliklar = QList<QPair<QByteArray, QByteArray>>;

// The exact text of a 401 for a missing or unknown session; the rows of oturumGerekenYol() compare
// with it.
const QString kOturumMesaji = QStringLiteral("Oturum süresi doldu. Lütfen tekrar giriş yapın.");

// Holds enough to tell three outcomes apart: no result within the wait (geldi false), a reply that
// failed without an HTTP answer (geldi true, durum 0, hata set), and an answer with a status.
struct Cevap {
    bool geldi = false; // false: the test's own wait ran out
    int durum = 0;      // 0: no HTTP answer at all
    QNetworkReply::NetworkError hata = QNetworkReply::NoError;
    QByteArray icerikTuru;
    // The bytes as received, kept beside the parsed body for answers that are not JSON, for the
    // check that nothing arrived, and for failure messages.
    QByteArray ham;
    Json govde; // discarded when the body is not JSON
    Basliklar basliklar;
};

// As the coroutine outlives the call that starts it, the request's data is passed by value and
// kept in its frame; the manager behind nam must stay alive until the reply ends.
QCoro::Task<Cevap> gonderGorevi(QNetworkAccessManager *nam, QByteArray yontem, QUrl adres, QByteArray govde,
                                Basliklar basliklar) {
    QNetworkRequest istek(adres);
    // Shorter than the 20 seconds bekle() waits by default, so a server that stops answering gives
    // a reply with an error instead of a result without any information.
    istek.setTransferTimeout(15000);
    for (const auto &[ad, deger] : basliklar)
        istek.setRawHeader(ad, deger);
    std::unique_ptr<QNetworkReply> yanit(nam->sendCustomRequest(istek, yontem, govde));
    // Resumes when the reply has finished, whether well or with an error. An error status such as
    // 503 is still an answer here, with its status and body readable below.
    co_await yanit.get();
    Cevap c;
    c.geldi = true;
    c.durum = yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    c.hata = yanit->error();
    c.icerikTuru = yanit->rawHeader("Content-Type");
    // readAll() empties the reply, so the bytes are stored first and the JSON is parsed from that
    // copy.
    c.ham = yanit->readAll();
    c.govde = jsonOku(c.ham);
    c.basliklar = yanit->rawHeaderPairs();
    co_return c;
}

// Moves the task's result to a place the test can poll. The shared pointer is held in the
// coroutine's frame, so the target still exists when the answer comes after the test has dropped
// its Beklenen.
QCoro::Task<> sonucaYaz(QCoro::Task<Cevap> gorev, std::shared_ptr<std::optional<Cevap>> hedef) {
    hedef->emplace(co_await gorev);
}

// A request in flight; the test may look at the server before it ends. Waited for with an event
// loop woken by every event: the server answers from this thread, and QTest::qWaitFor's 10 ms
// sleeps would hold each request.
struct Beklenen {
    // Empty until the answer is in. Copies of a Beklenen share it, so any copy sees the same
    // result.
    std::shared_ptr<std::optional<Cevap>> sonuc = std::make_shared<std::optional<Cevap>>();
    bool bitti() const { return sonuc->has_value(); }
    // Returns at once when the answer is already there, and can be called more than once. When the
    // time runs out it gives a default Cevap, recognisable by geldi being false.
    Cevap bekle(int ms = 20000) const {
        return tarvix::test::kosulBekle([this] { return bitti(); }, ms) ? **sonuc : Cevap();
    }
};

// The test's HTTP client. One network manager serves all requests of a test, so connections can be
// reused between them; tests that check that a connection stays usable rely on this.
class Istemci {
public:
    // Loopback requests must not go through a proxy configured on the machine.
    Istemci() { nam_.setProxy(QNetworkProxy::NoProxy); }

    // Sends the request and returns before the answer. The task object is dropped on purpose: a
    // QCoro task starts at once and runs on without it, and the result reaches the test through
    // the shared b.sonuc.
    Beklenen baslat(const QByteArray &yontem, const QUrl &adres, const QByteArray &govde = {},
                    const Basliklar &basliklar = {}) {
        Beklenen b;
        sonucaYaz(gonderGorevi(&nam_, yontem, adres, govde, basliklar), b.sonuc);
        return b;
    }
    // The usual case: send, then run the event loop until the answer is there.
    Cevap gonder(const QByteArray &yontem, const QUrl &adres, const QByteArray &govde = {},
                 const Basliklar &basliklar = {}) {
        return baslat(yontem, adres, govde, basliklar).bekle();
    }

private:
    QNetworkAccessManager nam_;
};

QString metin(const Json &j) {
    return jsonMetni(j);
}

Basliklar jsonTuru() {
    return {{"Content-Type", "application/json"}};
}

Basliklar bearer(const QString &token) {
    return {{"Authorization", "Bearer " + token.toLatin1()}};
}

// Checks the order of the keys as well as their presence: success, message, data, with extra keys
// allowed only after them. This relies on Json keeping keys in the order they were written.
bool zarfMi(const Json &g) {
    if (!g.is_object() || g.size() < 3)
        return false;
    auto it = g.begin();
    // The size check above keeps the two increments inside the object, and && runs them from left
    // to right, one key at a time.
    return it.key() == "success" && (++it).key() == "message" && (++it).key() == "data" &&
           g["success"].is_boolean() && g["message"].is_string();
}

// Creates the parent folders first, so a name like kasa/urunler.json works in an empty folder. A
// short write counts as a failure. The file is closed on return, so the server reads it complete.
bool dosyaYaz(const QString &yol, const QByteArray &icerik) {
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    return f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size();
}

} // namespace

// Qt Test runs the private slots in the order declared, with init() and cleanup() around each test
// and each data row. No switch, session or written record carries over from one to the next.
class TstDemoSunucu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void zarfVeYonlendirme_data();
    void zarfVeYonlendirme();
    void saglikFirmayiGosterir();
    void zarfYardimcilari();
    void hamYanit();

    void oturumGerekenYol_data();
    void oturumGerekenYol();
    void oturumKapatma();
    void tokenBicimi();

    void yolYakalama_data();
    void yolYakalama();
    void yonlendiriciOnceligiKayitSirasindanBagimsiz();
    void istekAyrintilari();
    void ertelenenYuklemeIlkIstekte();
    void govdeCozumleme_data();
    void govdeCozumleme();

    void gecikmeAnahtari();
    void gecikmedeYazimHemenOlur();
    void hataAnahtariOnekVeSayiyla();
    void hataAnahtariAyarYolunuKesmez();
    void hataDurumlari_data();
    void hataDurumlari();
    void ayarBicimleri();
    void hataliAyarHicbirSeyiDegistirmez_data();
    void hataliAyarHicbirSeyiDegistirmez();
    void yazVeDusur();
    void yazVeDusurProgramIstemcisinde();
    void yazVeBozukGovde();
    void saatAnahtari();

    void veriKlasoru();
    void veriKlasoruHatalari_data();
    void veriKlasoruHatalari();
    void varsayilanVeri();

    void komutSatiri_data();
    void komutSatiri();
    void surecOlarakCalisir();
    void surecHatadaBiter_data();
    void surecHatadaBiter();

private:
    QUrl api(const QString &yol) const;
    Cevap ayarla(const QByteArray &govde);

    std::unique_ptr<DemoSunucu> sunucu_;
    std::unique_ptr<Istemci> istemci_;
    // How often the handlers of /test/:ad and /test/:ad/:alt ran. It tells an answer made by a
    // switch from one made by a handler.
    int isleyiciSayaci_ = 0;
};

// The routes are added before baslat(), so they are in place for the first request. A failed check
// in here keeps Qt Test from running the test function itself.
void TstDemoSunucu::init() {
    DemoSunucuAyarlari ayarlar;
    ayarlar.gunluk = false;
    sunucu_ = std::make_unique<DemoSunucu>(ayarlar);
    isleyiciSayaci_ = 0;

    // A plain pointer for the lambda that needs the server. The server owns its routes, so the
    // captured pointer does not outlive the object it points to.
    DemoSunucu *s = sunucu_.get();
    // Stands before the fixed /test/urun/ara on purpose: that path fits both, so a router that
    // took the first match would answer "urun" instead of "ara".
    s->yol(
        "GET", "/test/urun/:id",
        [](const DemoIstek &i) {
            return zarfBasari({{"kural", "urun"}, {"id", std8(i.parametre(QStringLiteral("id")))}});
        },
        Yetki::Acik);
    s->yol(
        "GET", "/test/urun/ara",
        [](const DemoIstek &) {
            return zarfBasari({{"kural", "ara"}});
        },
        Yetki::Acik);
    s->yol(
        "GET", "/test/urun/:id/fiyat/:para",
        [](const DemoIstek &i) {
            return zarfBasari({{"kural", "fiyat"},
                               {"id", std8(i.parametre(QStringLiteral("id")))},
                               {"para", std8(i.parametre(QStringLiteral("para")))}});
        },
        Yetki::Acik);
    // Sends back the request as the handler got it, after decoding and body parsing. The header is
    // asked for in lower case although the test sends it in mixed case.
    s->yol(
        "POST", "/test/yanki",
        [](const DemoIstek &i) {
            return zarfBasari({{"yontem", std8(i.yontem)},
                               {"yol", std8(i.yol)},
                               {"q", std8(i.sorguDegeri(QStringLiteral("q")))},
                               {"baslik", i.baslik("x-demo-baslik").toStdString()},
                               {"govde", i.govdeJson}});
        },
        Yetki::Acik);
    // A write: counts in the data store, as a module's write would change it.
    s->yol(
        "POST", "/test/sayac",
        [s](const DemoIstek &) {
            // belge() gives a reference into the store, so the assignment below is the write
            // itself. Before the first call the document holds no integer, and the count starts at
            // 1; the next call makes it 2.
            Json &sayac = s->veri().belge(QStringLiteral("test_sayac"));
            sayac = sayac.is_number_integer() ? sayac.get<int>() + 1 : 1;
            return zarfBasari(sayac);
        },
        Yetki::Acik);
    // Catches one segment, such as /test/a or /test/ab; the route after it catches two, such as
    // /test/a/alt. Together they cover the paths of the error switch's prefix test.
    s->yol(
        "GET", "/test/:ad",
        [this](const DemoIstek &) {
            ++isleyiciSayaci_;
            return zarfBasari();
        },
        Yetki::Acik);
    s->yol(
        "GET", "/test/:ad/:alt",
        [this](const DemoIstek &) {
            ++isleyiciSayaci_;
            return zarfBasari();
        },
        Yetki::Acik);
    // The return type is spelled out because a lambda that only throws would be deduced as void
    // and would not fit the handler's type. The text of the exception must not reach the client:
    // the test expects the general 500 message.
    s->yol(
        "GET", "/test/ozel/istisna",
        [](const DemoIstek &) -> DemoYanit { throw std::runtime_error("bozuk kayıt"); }, Yetki::Acik);
    // Also fits /test/:ad/:alt, registered earlier; the fixed segments win here too. The answer
    // bypasses the envelope and carries its own content type and header.
    s->yol(
        "GET", "/test/ozel/ham",
        [](const DemoIstek &) {
            return DemoYanit::ham(QByteArrayLiteral("<p>Merhaba</p>"), "text/html; charset=utf-8")
                .baslikEkle("X-Demo", "1");
        },
        Yetki::Acik);
    s->yol(
        "DELETE", "/test/ozel/bos", [](const DemoIstek &) { return DemoYanit::json(nullptr, 204); },
        Yetki::Acik);

    QString hata;
    // Port 0 asks the system for a free port, so tests running side by side do not collide; port()
    // then gives the real one.
    QVERIFY2(sunucu_->baslat(0, &hata), qPrintable(hata));
    QVERIFY(sunucu_->port() != 0);
    istemci_ = std::make_unique<Istemci>();
}

// The client goes first, so that its open requests and connections end while the server still
// exists.
void TstDemoSunucu::cleanup() {
    istemci_.reset();
    sunucu_.reset();
}

// The address is joined as text because the tests write paths already encoded. setPath() takes
// decoded text and would turn the percent sign of %2F into %25; it would also swallow a query into
// the path.
QUrl TstDemoSunucu::api(const QString &yol) const {
    return QUrl(sunucu_->apiAdresi().toString() + yol, QUrl::StrictMode);
}

// The switches' path lies at the server's root, outside /api/mobile, so it is built from adres()
// and not with api(). A good answer carries the state of the switches in "data".
Cevap TstDemoSunucu::ayarla(const QByteArray &govde) {
    QUrl adres = sunucu_->adres();
    adres.setPath(QStringLiteral("/_demo/ayar"));
    return istemci_->gonder("POST", adres, govde, jsonTuru());
}

// --- envelope and routing ---

void TstDemoSunucu::zarfVeYonlendirme_data() {
    QTest::addColumn<QByteArray>("yontem");
    QTest::addColumn<QString>("yol");
    QTest::addColumn<int>("durum");
    QTest::addColumn<QString>("mesaj");

    // For the 200 rows the expected message is empty, as it is in an answer without a text of its
    // own.
    QTest::newRow("sağlık") << QByteArray("GET") << "/api/mobile/saglik" << 200 << "";
    // A slash at the end leads to the same route and does not make an empty last segment.
    QTest::newRow("sondaki eğik çizgi") << QByteArray("GET") << "/api/mobile/saglik/" << 200 << "";
    QTest::newRow("bilinmeyen yol") << QByteArray("GET") << "/api/mobile/yok/boyle" << 404 << "Bulunamadı.";
    QTest::newRow("api kökü") << QByteArray("GET") << "/api/mobile" << 404 << "Bulunamadı.";
    QTest::newRow("api dışı") << QByteArray("GET") << "/index.html" << 404 << "Bulunamadı.";
    // The API prefix has to end at a segment border; comparing only the first characters would let
    // /api/mobilex through.
    QTest::newRow("önek gibi ama değil")
        << QByteArray("GET") << "/api/mobilex/saglik" << 404 << "Bulunamadı.";
    // The path exists for GET, so the answer is 405 and not 404.
    QTest::newRow("yanlış yöntem") << QByteArray("DELETE") << "/api/mobile/saglik" << 405
                                   << "Bu istek yöntemi desteklenmiyor.";
    QTest::newRow("işleyici istisnası")
        << QByteArray("GET") << "/api/mobile/test/ozel/istisna" << 500 << "Sunucu hatası.";
}

// The same checks hold for good and bad answers: even a 404 outside the API prefix and a 500 from
// an exception come as JSON in the envelope, with "data" null.
void TstDemoSunucu::zarfVeYonlendirme() {
    QFETCH(QByteArray, yontem);
    QFETCH(QString, yol);
    QFETCH(int, durum);
    QFETCH(QString, mesaj);

    QUrl adres = sunucu_->adres();
    // The rows hold whole paths, some outside the API, so the path replaces the one of the root
    // address.
    adres.setPath(yol);
    const Cevap c = istemci_->gonder(yontem, adres);
    QVERIFY(c.geldi);
    QCOMPARE(c.durum, durum);
    QCOMPARE(c.icerikTuru, QByteArray("application/json; charset=utf-8"));
    QVERIFY2(zarfMi(c.govde), c.ham.constData());
    QCOMPARE(c.govde["success"].get<bool>(), durum == 200);
    QCOMPARE(metin(c.govde["message"]), mesaj);
    if (durum != 200)
        QVERIFY(c.govde["data"].is_null());
}

void TstDemoSunucu::saglikFirmayiGosterir() {
    const Cevap c = istemci_->gonder("GET", api(QStringLiteral("/saglik")));
    QCOMPARE(c.durum, 200);
    const Json &veri = c.govde["data"];
    QCOMPARE(metin(veri["durum"]), QStringLiteral("ok"));
    QCOMPARE(metin(veri["sunucu"]), QStringLiteral("tarvix-demo-sunucu"));
    // The expected name comes from the server's own store, so the test does not depend on the
    // shipped data. The check for a non-empty name keeps two missing names from counting as equal.
    const QString unvan = metin(sunucu_->veri().belge(QStringLiteral("firma"))["unvan"]);
    QVERIFY(!unvan.isEmpty());
    QCOMPARE(metin(veri["firma"]), unvan);
}

// Calls the envelope helpers without a request and compares the written text, so the order of the
// keys is tested along with their values.
void TstDemoSunucu::zarfYardimcilari() {
    // Fields given as the third argument come after the three standard keys, here "errors" after
    // the null "data".
    const DemoYanit hata =
        zarfHata(422, QStringLiteral("Alanlar eksik."), {{"errors", {{"ad", {"Gerekli."}}}}});
    QCOMPARE(hata.durum, 422);
    QCOMPARE(QString::fromUtf8(jsonYaz(hata.govde)),
             QStringLiteral(
                 R"({"success":false,"message":"Alanlar eksik.","data":null,"errors":{"ad":["Gerekli."]}})"));

    // An extra "data" replaces the null one in its place.
    const DemoYanit ayrintili = zarfHata(409, QStringLiteral("Çakışma."), {{"data", {{"id", 3}}}});
    QCOMPARE(QString::fromUtf8(jsonYaz(ayrintili.govde)),
             QStringLiteral(R"({"success":false,"message":"Çakışma.","data":{"id":3}})"));

    const DemoYanit olustu = zarfBasari({{"id", 5}}, QStringLiteral("Kaydedildi."), 201);
    QCOMPARE(olustu.durum, 201);
    QCOMPARE(QString::fromUtf8(jsonYaz(olustu.govde)),
             QStringLiteral(R"({"success":true,"message":"Kaydedildi.","data":{"id":5}})"));
    // Without arguments the envelope still has all three keys, with an empty message and null
    // data.
    QCOMPARE(QString::fromUtf8(jsonYaz(zarfBasari().govde)),
             QStringLiteral(R"({"success":true,"message":"","data":null})"));
}

void TstDemoSunucu::hamYanit() {
    const Cevap c = istemci_->gonder("GET", api(QStringLiteral("/test/ozel/ham")));
    QCOMPARE(c.durum, 200);
    QCOMPARE(c.icerikTuru, QByteArray("text/html; charset=utf-8"));
    QCOMPARE(c.ham, QByteArray("<p>Merhaba</p>"));
    bool bulundu = false;
    // HTTP header names have no case, and the network layer may give them in another one than the
    // handler used.
    for (const auto &[ad, deger] : c.basliklar)
        bulundu = bulundu || (ad.compare("x-demo", Qt::CaseInsensitive) == 0 && deger == "1");
    QVERIFY(bulundu);

    // No body after 204; the connection stays usable.
    const Cevap bos = istemci_->gonder("DELETE", api(QStringLiteral("/test/ozel/bos")));
    QCOMPARE(bos.durum, 204);
    QVERIFY(bos.ham.isEmpty());
    // The client may reuse the connection. Stray body bytes after the 204 would then be read as
    // the start of this answer and spoil it.
    QCOMPARE(istemci_->gonder("GET", api(QStringLiteral("/saglik"))).durum, 200);
}

// --- sessions ---

void TstDemoSunucu::oturumGerekenYol_data() {
    QTest::addColumn<QByteArray>("baslikAdi");
    QTest::addColumn<QByteArray>("baslikDegeri"); // "<token>" stands for an issued token
    QTest::addColumn<int>("durum");

    // An empty header name means that the request goes out without the header; the value is then
    // ignored.
    QTest::newRow("başlık yok") << QByteArray() << QByteArray() << 401;
    QTest::newRow("bilinmeyen token") << QByteArray("Authorization") << QByteArray("Bearer 0123abcd") << 401;
    QTest::newRow("boş token") << QByteArray("Authorization") << QByteArray("Bearer ") << 401;
    // The token is a valid one in this row and the next two; only its wrapping is wrong. Scheme
    // and header are therefore checked, not just the token.
    QTest::newRow("başka şema") << QByteArray("Authorization") << QByteArray("Basic <token>") << 401;
    QTest::newRow("şemasız token") << QByteArray("Authorization") << QByteArray("<token>") << 401;
    QTest::newRow("token başka başlıkta") << QByteArray("X-Token") << QByteArray("Bearer <token>") << 401;
    QTest::newRow("verilen token") << QByteArray("Authorization") << QByteArray("Bearer <token>") << 200;
    // Header names and the scheme's name are compared without regard to case, as HTTP has it.
    QTest::newRow("küçük harfli başlık ve şema")
        << QByteArray("authorization") << QByteArray("bearer <token>") << 200;
}

// Each row opens a session of its own for user 1 and puts its token in place of the marker, so the
// rows with a bad wrapping fail although a matching session exists.
void TstDemoSunucu::oturumGerekenYol() {
    QFETCH(QByteArray, baslikAdi);
    QFETCH(QByteArray, baslikDegeri);
    QFETCH(int, durum);

    const QString token = sunucu_->oturumAc(1);
    Basliklar basliklar;
    if (!baslikAdi.isEmpty())
        basliklar.append({baslikAdi, baslikDegeri.replace("<token>", token.toLatin1())});

    const Cevap c = istemci_->gonder("GET", api(QStringLiteral("/demo/ben")), {}, basliklar);
    QCOMPARE(c.durum, durum);
    QVERIFY(zarfMi(c.govde));
    if (durum == 401) {
        QCOMPARE(metin(c.govde["message"]), kOturumMesaji);
        return;
    }
    const Json &ben = c.govde["data"];
    QCOMPARE(ben["id"].get<int>(), 1);
    QCOMPARE(metin(ben["email"]), QStringLiteral("demo@tarvix.local"));
    // The stored record has a password; what is sent to the client must be without it.
    QVERIFY(!ben.contains("password"));
    QCOMPARE(ben["access"]["version"].get<int>(), 2);
}

void TstDemoSunucu::oturumKapatma() {
    // The sessions of a second user show that closing those of user 1 leaves others alone; the
    // record is added to the store in memory.
    sunucu_->veri()
        .belge(QStringLiteral("kullanicilar"))
        .push_back({{"id", 2}, {"company_id", 1}, {"email", "ikinci@tarvix.local"}, {"name", "İkinci"}});
    const QString ilk = sunucu_->oturumAc(1);
    const QString ikinci = sunucu_->oturumAc(1);
    const QString baskasi = sunucu_->oturumAc(2);
    // The token itself is accepted by the session store, yet the answer below is 401: a session
    // counts only while its user is in the data.
    const QString silinmis = sunucu_->oturumAc(99); // no such user in the data
    const QUrl ben = api(QStringLiteral("/demo/ben"));
    // Asks for the signed-in user with the token and gives the status alone: 200 for a live
    // session, 401 for a closed one.
    auto durum = [&](const QString &token) {
        return istemci_->gonder("GET", ben, {}, bearer(token)).durum;
    };

    QCOMPARE(durum(ilk), 200);
    QCOMPARE(durum(ikinci), 200);
    QCOMPARE(durum(baskasi), 200);
    QCOMPARE(durum(silinmis), 401);

    // The first call closes the session and says so; the second finds nothing to close and returns
    // false.
    QVERIFY(sunucu_->oturumlar().kapat(ilk));
    QVERIFY(!sunucu_->oturumlar().kapat(ilk));
    QCOMPARE(durum(ilk), 401);
    QCOMPARE(durum(ikinci), 200);

    // The result is the number of sessions closed: user 1 had two, one is closed already, so 1 is
    // left.
    QCOMPARE(sunucu_->oturumlar().kullanicininTumunuKapat(1), 1);
    QCOMPARE(durum(ikinci), 401);
    QCOMPARE(durum(baskasi), 200);
    const Cevap c = istemci_->gonder("GET", ben, {}, bearer(baskasi));
    QCOMPARE(c.govde["data"]["id"].get<int>(), 2);
}

// Works on a session store of its own, without a server. 64 hexadecimal digits are 32 bytes; 200
// tokens in a row must all differ and each lead back to the user id it was opened for.
void TstDemoSunucu::tokenBicimi() {
    OturumDeposu depo;
    QSet<QString> gorulen;
    static const QRegularExpression onaltilik(QStringLiteral("^[0-9a-f]{64}$"));
    for (int i = 0; i < 200; ++i) {
        const QString token = depo.ac(7);
        QVERIFY2(onaltilik.match(token).hasMatch(), qPrintable(token));
        QVERIFY(!gorulen.contains(token));
        gorulen.insert(token);
        QCOMPARE(depo.coz(token), std::optional<qint64>(7));
    }
    // An empty or unknown token gives no value instead of some default user id.
    QCOMPARE(depo.coz(QString()), std::nullopt);
    QCOMPARE(depo.coz(QStringLiteral("yok")), std::nullopt);
}

// --- requests as handlers see them ---

void TstDemoSunucu::yolYakalama_data() {
    QTest::addColumn<QString>("yol");
    QTest::addColumn<QString>("beklenen"); // data as JSON

    QTest::newRow("tek parça") << "/test/urun/42"
                               << R"({"kural":"urun","id":"42"})";
    QTest::newRow("sabit parça yakalamadan önce gelir") << "/test/urun/ara"
                                                        << R"({"kural":"ara"})";
    QTest::newRow("iki parça") << "/test/urun/7/fiyat/TRY"
                               << R"({"kural":"fiyat","id":"7","para":"TRY"})";
    // The path must be split at its slashes before the parts are decoded. Here %2F belongs to the
    // id and gives "a b/c" as one part; decoding first would make two segments, and /test/urun/:id
    // would no longer fit.
    QTest::newRow("kodlu boşluk ve eğik çizgi") << "/test/urun/a%20b%2Fc"
                                                << R"({"kural":"urun","id":"a b/c"})";
    // The two encoded bytes are one letter in UTF-8, so a part is decoded as a whole and not byte
    // by byte.
    QTest::newRow("Türkçe harf") << "/test/urun/%C3%A7ay"
                                 << R"({"kural":"urun","id":"çay"})";
}

void TstDemoSunucu::yolYakalama() {
    QFETCH(QString, yol);
    QFETCH(QString, beklenen);
    const Cevap c = istemci_->gonder("GET", api(yol));
    QCOMPARE(c.durum, 200);
    // Compared as text, so a route that answers with more fields or in another order fails too.
    QCOMPARE(QString::fromUtf8(jsonYaz(c.govde["data"])), beklenen);
}

void TstDemoSunucu::yonlendiriciOnceligiKayitSirasindanBagimsiz() {
    // Makes a handler that answers with its own name as "data", so a match can be recognised by
    // calling the rule it found.
    auto isleyici = [](const char *ad) {
        return [ad](const DemoIstek &) {
            return zarfBasari(ad);
        };
    };
    // Adds the fixed route once first and once last; the results below must be the same in both
    // rounds.
    for (bool sabitOnce : {true, false}) {
        DemoYonlendirici y;
        if (sabitOnce)
            y.ekle("GET", "/urun/ara", isleyici("ara"), Yetki::Acik);
        y.ekle("GET", "/urun/:id", isleyici("id"), Yetki::Acik);
        y.ekle("GET", "/:tur/ara", isleyici("tur"), Yetki::Acik);
        if (!sabitOnce)
            y.ekle("GET", "/urun/ara", isleyici("ara"), Yetki::Acik);

        // Returns the name of the route that matched, or an empty text when none did. The handler
        // is called directly with an empty request, as it reads nothing from it.
        auto bul = [&](const QString &yontem, const QString &yol) {
            const auto e = y.bul(yontem, DemoYonlendirici::parcala(yol));
            return e.kural ? metin(e.kural->isleyici(DemoIstek()).govde["data"]) : QString();
        };
        // All three routes fit this path. The one with two fixed parts wins; /urun/5 leaves only
        // the :id route, and /kasa/ara only the one with :tur.
        QCOMPARE(bul("GET", "/urun/ara"), QStringLiteral("ara"));
        QCOMPARE(bul("GET", "/urun/5"), QStringLiteral("id"));
        QCOMPARE(bul("GET", "/kasa/ara"), QStringLiteral("tur"));
        // A path that fits some route under another method is reported apart from a path that fits
        // none; over HTTP these are the 405 and the 404.
        QCOMPARE(y.bul("POST", DemoYonlendirici::parcala("/urun/5")).sonuc,
                 DemoYonlendirici::Eslesme::Sonuc::YontemYok);
        QCOMPARE(y.bul("GET", DemoYonlendirici::parcala("/urun/5/6")).sonuc,
                 DemoYonlendirici::Eslesme::Sonuc::YolYok);
    }

    // The same shape again replaces the route.
    DemoYonlendirici y;
    y.ekle("GET", "/urun/:id", isleyici("eski"), Yetki::Oturum);
    // Method in another case and parameter under another name, yet the same shape. So one rule
    // remains, and it has the new parameter name, handler and access level.
    y.ekle("get", "/urun/:kod", isleyici("yeni"), Yetki::Acik);
    QCOMPARE(y.kurallar().size(), size_t(1));
    const auto e = y.bul("GET", DemoYonlendirici::parcala("/urun/5"));
    QCOMPARE(e.parametreler.value(QStringLiteral("kod")), QStringLiteral("5"));
    QCOMPARE(e.kural->yetki, Yetki::Acik);
}

void TstDemoSunucu::istekAyrintilari() {
    // The query is cut at & before decoding, so %26 stays inside q and gives "a b&c". The body
    // keeps the order b, a, and 1.0 does not become 1.
    const Cevap c =
        istemci_->gonder("POST", api(QStringLiteral("/test/yanki?q=a%20b%26c&x=1")), R"({"b":2,"a":1.0})",
                         {{"Content-Type", "application/json"}, {"X-Demo-Baslik", "deger"}});
    QCOMPARE(c.durum, 200);
    QCOMPARE(
        QString::fromUtf8(jsonYaz(c.govde["data"])),
        QStringLiteral(
            R"({"yontem":"POST","yol":"/test/yanki","q":"a b&c","baslik":"deger","govde":{"b":2,"a":1.0}})"));
}

// A module's routes and load steps given in one IlkIstekte scope: the steps wait for the first of
// those routes and run once, in their order; other routes and load steps keep theirs.
void TstDemoSunucu::ertelenenYuklemeIlkIstekte() {
    // A server of its own, because the steps under test must be registered before the start, and
    // the one from init() is already running.
    DemoSunucuAyarlari ayarlar;
    ayarlar.gunluk = false;
    DemoSunucu s(ayarlar);
    // The order of events: load steps and handlers both add their name, so one comparison shows
    // what ran, when and how often.
    QStringList olanlar;
    auto yaz = [&olanlar](const char *ad) {
        return [&olanlar, ad](const DemoIstek &) {
            olanlar << QString::fromLatin1(ad);
            return zarfBasari();
        };
    };
    {
        // Works through its lifetime: what is registered while the object exists belongs together
        // and is put off. It needs a name, since a temporary would be gone before the next line.
        const DemoSunucu::IlkIstekte ilkIstekte(s);
        s.yuklenince([&olanlar](DemoVeri &) { olanlar << QStringLiteral("bir"); });
        s.yuklenince([&olanlar](DemoVeri &) { olanlar << QStringLiteral("iki"); });
        s.yol("GET", "/gec/a", yaz("a"), Yetki::Acik);
        s.kokYol("GET", "/gec/kok", yaz("kok"));
    }
    s.yuklenince([&olanlar](DemoVeri &) { olanlar << QStringLiteral("hemen"); });
    s.yol("GET", "/simdi", yaz("simdi"), Yetki::Acik);
    QString hata;
    QVERIFY2(s.baslat(0, &hata), qPrintable(hata));
    // After the start only the step registered outside the scope has run.
    QCOMPARE(olanlar, QStringList{QStringLiteral("hemen")});

    // kokYol() routes lie at the server's root and yol() routes under the API path, so the caller
    // says which base the path goes on.
    auto iste = [&](const QString &yol, bool apiAltinda) {
        QUrl adres = apiAltinda ? s.apiAdresi() : s.adres();
        adres.setPath(adres.path() + yol);
        return istemci_->gonder("GET", adres).durum;
    };
    QCOMPARE(iste(QStringLiteral("/simdi"), true), 200);
    QCOMPARE(olanlar, (QStringList{"hemen", "simdi"}));
    // The first request to a route of the scope runs both steps in their order and only then the
    // handler. A route outside the API path sets this off as well.
    QCOMPARE(iste(QStringLiteral("/gec/kok"), false), 200);
    QCOMPARE(olanlar, (QStringList{"hemen", "simdi", "bir", "iki", "kok"}));
    // The second route of the scope finds the steps done, so only its handler adds a name.
    QCOMPARE(iste(QStringLiteral("/gec/a"), true), 200);
    QCOMPARE(olanlar, (QStringList{"hemen", "simdi", "bir", "iki", "kok", "a"}));

    // Made at once on request, or when another module reaches for the warehouse the scope put in
    // place, and still only once.
    DemoSunucu t(ayarlar);
    olanlar.clear();
    {
        const DemoSunucu::IlkIstekte ilkIstekte(t);
        t.yuklenince([&olanlar](DemoVeri &) { olanlar << QStringLiteral("bir"); });
        t.yol("GET", "/gec/a", yaz("a"), Yetki::Acik);
        // Even a null warehouse counts as put in place by this scope; that is enough to tie stok()
        // to the scope's steps.
        t.stokKoy(nullptr);
    }
    QVERIFY2(t.baslat(0, &hata), qPrintable(hata));
    QVERIFY(olanlar.isEmpty());
    // Asking for the warehouse runs the pending step before the value is returned, here without
    // any request.
    QCOMPARE(t.stok(), nullptr);
    QCOMPARE(olanlar, QStringList{QStringLiteral("bir")});
    // Nothing is left to prepare, so neither call runs the step again.
    t.ertelenenleriHazirla();
    t.ertelenenleriHazirla();
    QCOMPARE(olanlar, QStringList{QStringLiteral("bir")});
}

void TstDemoSunucu::govdeCozumleme_data() {
    QTest::addColumn<QByteArray>("icerikTuru");
    QTest::addColumn<QByteArray>("govde");
    QTest::addColumn<int>("durum");
    QTest::addColumn<QString>("beklenen"); // the parsed body as the handler saw it

    QTest::newRow("JSON nesne") << QByteArray("application/json") << QByteArray(R"({"z":1,"a":[true]})")
                                << 200 << R"({"z":1,"a":[true]})";
    QTest::newRow("JSON dizi, charset ile")
        << QByteArray("application/json; charset=utf-8") << QByteArray("[1,2]") << 200 << "[1,2]";
    // No body at all is not an error: the handler sees null and the answer is 200.
    QTest::newRow("boş JSON gövde") << QByteArray("application/json") << QByteArray() << 200 << "null";
    // Shows three rules of the form encoding: a plus is a space, %2B is a real plus, and of a
    // repeated name the last value stays, so "a" is "2". Values remain text.
    QTest::newRow("form") << QByteArray("application/x-www-form-urlencoded")
                          << QByteArray("a=1&b=x+y&c=%C3%A7%2B&a=2") << 200
                          << R"({"a":"2","b":"x y","c":"ç+"})";
    // The content type decides whether the body is parsed. This text would be broken JSON, but as
    // plain text it is left alone and the handler sees null.
    QTest::newRow("düz metin") << QByteArray("text/plain") << QByteArray("{merhaba") << 200 << "null";
    QTest::newRow("bozuk JSON") << QByteArray("application/json") << QByteArray(R"({"a":)") << 422 << "";
}

void TstDemoSunucu::govdeCozumleme() {
    QFETCH(QByteArray, icerikTuru);
    QFETCH(QByteArray, govde);
    QFETCH(int, durum);
    QFETCH(QString, beklenen);

    const Cevap c =
        istemci_->gonder("POST", api(QStringLiteral("/test/yanki")), govde, {{"Content-Type", icerikTuru}});
    QCOMPARE(c.durum, durum);
    QVERIFY(zarfMi(c.govde));
    // The echo handler is not reached for a broken body, so there is no "govde" to compare, only
    // the message.
    if (durum == 422) {
        QCOMPARE(metin(c.govde["message"]), QStringLiteral("Geçersiz JSON gövdesi."));
        return;
    }
    QCOMPARE(QString::fromUtf8(jsonYaz(c.govde["data"]["govde"])), beklenen);
}

// --- switches ---

void TstDemoSunucu::gecikmeAnahtari() {
    // Only paths under /test are to wait; the prefix is given as the path below the API address.
    const Cevap ayar = ayarla(R"({"gecikme_ms":{"deger":600,"yol_oneki":"/test"}})");
    QCOMPARE(ayar.durum, 200);
    QCOMPARE(ayar.govde["data"]["gecikme_ms"]["deger"].get<int>(), 600);

    QElapsedTimer saat;
    saat.start();
    Cevap c = istemci_->gonder("GET", api(QStringLiteral("/test/urun/1")));
    QCOMPARE(c.durum, 200);
    // A lower bound on the time is enough: the answer must not come before the 600 ms, however
    // slow the machine is.
    QVERIFY2(saat.elapsed() >= 600, qPrintable(QString::number(saat.elapsed())));

    // Outside the prefix nothing waits.
    saat.restart();
    c = istemci_->gonder("GET", api(QStringLiteral("/saglik")));
    QCOMPARE(c.durum, 200);
    // The limit lies under the 600 ms of the switch but leaves room for a slow machine, so it
    // separates "waited" from "did not wait".
    QVERIFY2(saat.elapsed() < 450, qPrintable(QString::number(saat.elapsed())));

    // Zero turns the delay off.
    QCOMPARE(ayarla(R"({"gecikme_ms":0})").durum, 200);
    saat.restart();
    QCOMPARE(istemci_->gonder("GET", api(QStringLiteral("/test/urun/1"))).durum, 200);
    QVERIFY2(saat.elapsed() < 450, qPrintable(QString::number(saat.elapsed())));
}

void TstDemoSunucu::gecikmedeYazimHemenOlur() {
    // The handler runs when the request arrives; only the answer waits. A client that gives up
    // meanwhile has still written.
    sunucu_->anahtarlar().gecikme.deger = 3000;
    // Started without waiting: the test has to look at the store while the answer is still held
    // back.
    const Beklenen yazim = istemci_->baslat("POST", api(QStringLiteral("/test/sayac")));
    // Must come true within 2 seconds, before the 3-second delay is over; a handler that ran only
    // after the delay would miss it.
    QTRY_COMPARE_WITH_TIMEOUT(sunucu_->veri().belge(QStringLiteral("test_sayac")), Json(1), 2000);
    QVERIFY(!yazim.bitti());
    const Cevap c = yazim.bekle();
    QCOMPARE(c.durum, 200);
    QCOMPARE(c.govde["data"].get<int>(), 1);
}

// Sends five requests against a switch limited to two errors below /test/a. Only requests the
// prefix fits use up the count, whatever comes between them.
void TstDemoSunucu::hataAnahtariOnekVeSayiyla() {
    QCOMPARE(ayarla(R"({"hata_durumu":503,"yol_oneki":"/test/a","kalan":2})").durum, 200);

    const QList<QPair<QString, int>> sira = {
        {QStringLiteral("/test/a"), 503},     // counts: 1 left
        {QStringLiteral("/test/b"), 200},     // other path: not counted
        {QStringLiteral("/test/ab"), 200},    // the prefix is whole segments
        {QStringLiteral("/test/a/alt"), 503}, // below the prefix: counted, none left
        {QStringLiteral("/test/a"), 200},
    };
    for (const auto &[yol, durum] : sira) {
        const Cevap c = istemci_->gonder("GET", api(yol));
        QVERIFY2(c.durum == durum, qPrintable(QStringLiteral("%1: %2").arg(yol).arg(c.durum)));
        QVERIFY(zarfMi(c.govde));
        if (durum == 503) {
            QCOMPARE(c.govde["success"].get<bool>(), false);
            QCOMPARE(metin(c.govde["message"]), QStringLiteral("Demo sunucu hatası"));
            // The handler did not run, and the answer says that nothing was written.
            QCOMPARE(c.govde["data"].dump(), std::string(R"({"yazildi":false})"));
        }
    }
    // The error took the place of the answer: the handler ran only for the three 200s.
    QCOMPARE(isleyiciSayaci_, 3);

    QUrl adres = sunucu_->adres();
    adres.setPath(QStringLiteral("/_demo/ayar"));
    const Cevap durum = istemci_->gonder("GET", adres);
    // With the count used up the whole switch is back at its rest state, prefix and count
    // included, rather than staying as a switch with 0 left.
    QCOMPARE(QString::fromUtf8(jsonYaz(durum.govde["data"]["hata_durumu"])),
             QStringLiteral(R"({"deger":0,"yol_oneki":null,"kalan":null})"));
}

// A switch without prefix or count hits each API request until it is turned off. The switch path
// itself has to stay reachable meanwhile, or there would be no way to reset it over HTTP.
void TstDemoSunucu::hataAnahtariAyarYolunuKesmez() {
    QCOMPARE(ayarla(R"({"hata_durumu":500})").durum, 200);
    QCOMPARE(istemci_->gonder("GET", api(QStringLiteral("/saglik"))).durum, 500);
    QCOMPARE(istemci_->gonder("GET", api(QStringLiteral("/saglik"))).durum, 500);
    QCOMPARE(ayarla(R"({"sifirla":true})").durum, 200);
    QCOMPARE(istemci_->gonder("GET", api(QStringLiteral("/saglik"))).durum, 200);
}

void TstDemoSunucu::hataDurumlari_data() {
    QTest::addColumn<int>("durum");
    QTest::newRow("401") << 401;
    // A status without a registered reason phrase; the server must still send a status line the
    // client can read. 599 below is an ordinary case of the same kind.
    QTest::newRow("419, adsız durum") << 419;
    QTest::newRow("429") << 429;
    QTest::newRow("503") << 503;
    QTest::newRow("599") << 599;
}

// Sets the status without a prefix, reads it back on an ordinary path, then resets, so the last
// request shows the connection in normal use again.
void TstDemoSunucu::hataDurumlari() {
    QFETCH(int, durum);
    QCOMPARE(ayarla(QByteArray(R"({"hata_durumu":)") + QByteArray::number(durum) + "}").durum, 200);
    const Cevap c = istemci_->gonder("GET", api(QStringLiteral("/saglik")));
    QCOMPARE(c.durum, durum);
    QCOMPARE(metin(c.govde["message"]), QStringLiteral("Demo sunucu hatası"));
    // The connection is still usable after an unusual status.
    QCOMPARE(ayarla(R"({"sifirla":true})").durum, 200);
    QCOMPARE(istemci_->gonder("GET", api(QStringLiteral("/saglik"))).durum, 200);
}

void TstDemoSunucu::ayarBicimleri() {
    // The two ways to write a switch in one body: an object with its own limits, and a bare value.
    // The prefix comes back as /kasa/complete, without the API path and the slash at the end.
    Cevap c = ayarla(R"({"hata_durumu":{"deger":503,"yol_oneki":"/api/mobile/kasa/complete/","kalan":2},
                         "yaz_ve_dusur":true})");
    QCOMPARE(c.durum, 200);
    // The answer lists all switches in a set order, also those not named in the body, which show
    // their rest values.
    const QString beklenen =
        QStringLiteral(R"({"gecikme_ms":{"deger":0,"yol_oneki":null,"kalan":null},)"
                       R"("hata_durumu":{"deger":503,"yol_oneki":"/kasa/complete","kalan":2},)"
                       R"("yaz_ve_dusur":{"deger":true,"yol_oneki":null,"kalan":null})"
                       R"(,"yaz_ve_hata":{"deger":0,"yol_oneki":null,"kalan":null},)"
                       R"("yaz_ve_yarim_kes":{"deger":false,"yol_oneki":null,"kalan":null},)"
                       R"("yaz_ve_bozuk_govde":{"deger":false,"yol_oneki":null,"kalan":null},)"
                       R"("etiketli_metin":{"deger":false,"yol_oneki":null,"kalan":null}})");
    QCOMPARE(QString::fromUtf8(jsonYaz(c.govde["data"])), beklenen);

    // What GET gives can be posted back as it is.
    QUrl adres = sunucu_->adres();
    adres.setPath(QStringLiteral("/_demo/ayar"));
    const Cevap okunan = istemci_->gonder("GET", adres);
    QCOMPARE(okunan.durum, 200);
    // The reset in between makes sure that the state compared below comes from the body posted
    // back and not from the first setting.
    QCOMPARE(ayarla(R"({"sifirla":true})").durum, 200);
    c = ayarla(jsonYaz(okunan.govde["data"]));
    QCOMPARE(QString::fromUtf8(jsonYaz(c.govde["data"])), beklenen);

    // A switch the body does not name stays; a bare value takes the body's shared limits.
    c = ayarla(R"({"yaz_ve_dusur":false,"gecikme_ms":50,"yol_oneki":"/x","kalan":1})");
    // Traced: the delay takes 50 with the shared prefix /x and count 1; the error switch is not
    // named and keeps its 503 with its own limits; the switched-off yaz_ve_dusur drops the shared
    // limits and shows nulls.
    QCOMPARE(QString::fromUtf8(jsonYaz(c.govde["data"])),
             QStringLiteral(R"({"gecikme_ms":{"deger":50,"yol_oneki":"/x","kalan":1},)"
                            R"("hata_durumu":{"deger":503,"yol_oneki":"/kasa/complete","kalan":2},)"
                            R"("yaz_ve_dusur":{"deger":false,"yol_oneki":null,"kalan":null})"
                            R"(,"yaz_ve_hata":{"deger":0,"yol_oneki":null,"kalan":null},)"
                            R"("yaz_ve_yarim_kes":{"deger":false,"yol_oneki":null,"kalan":null},)"
                            R"("yaz_ve_bozuk_govde":{"deger":false,"yol_oneki":null,"kalan":null},)"
                            R"("etiketli_metin":{"deger":false,"yol_oneki":null,"kalan":null}})"));
}

// Each body is turned down with 422. They cover the form of the body, unknown names, wrong types,
// values out of range and limits without a switch.
void TstDemoSunucu::hataliAyarHicbirSeyiDegistirmez_data() {
    QTest::addColumn<QByteArray>("govde");
    QTest::newRow("bozuk JSON") << QByteArray("{bozuk");
    QTest::newRow("boş gövde") << QByteArray();
    QTest::newRow("dizi") << QByteArray("[]");
    QTest::newRow("bilinmeyen anahtar") << QByteArray(R"({"gecikme":5})");
    QTest::newRow("başarılı durum hata olamaz") << QByteArray(R"({"hata_durumu":200})");
    QTest::newRow("metin durum") << QByteArray(R"({"hata_durumu":"503"})");
    QTest::newRow("eksi gecikme") << QByteArray(R"({"gecikme_ms":-1})");
    QTest::newRow("kesirli gecikme") << QByteArray(R"({"gecikme_ms":1.5})");
    QTest::newRow("sayı bayrak") << QByteArray(R"({"yaz_ve_dusur":1})");
    QTest::newRow("anahtarsız sınır") << QByteArray(R"({"kalan":1})");
    QTest::newRow("eksi kalan") << QByteArray(R"({"hata_durumu":503,"kalan":-1})");
    QTest::newRow("bilinmeyen iç alan") << QByteArray(R"({"hata_durumu":{"deger":503,"sure":1}})");
    // The delay alone would be accepted. It must not be taken over when the other switch in the
    // same body is out of range, so everything is checked before anything is changed.
    QTest::newRow("biri geçerli biri değil") << QByteArray(R"({"gecikme_ms":10,"hata_durumu":700})");
    QTest::newRow("bozuk gün") << QByteArray(R"({"bugun":"2027-02-30"})");
    // The same for the clock: the day is valid, the switch is not, so the clock must stay as it
    // is.
    QTest::newRow("gün ve bozuk anahtar") << QByteArray(R"({"bugun":"2027-12-31","hata_durumu":700})");
}

void TstDemoSunucu::hataliAyarHicbirSeyiDegistirmez() {
    QFETCH(QByteArray, govde);
    // Gives the switches a state other than the rest values, so that both a partial change and an
    // unwanted reset would show.
    const Cevap once = ayarla(R"({"gecikme_ms":{"deger":5,"yol_oneki":"/x","kalan":3}})");
    QCOMPARE(once.durum, 200);
    const Cevap c = ayarla(govde);
    QCOMPARE(c.durum, 422);
    QVERIFY(zarfMi(c.govde));
    QVERIFY(!metin(c.govde["message"]).isEmpty());
    // Read from the server object and compared with the answer to the first setting, so the
    // refused body's own answer plays no part.
    QCOMPARE(QString::fromUtf8(jsonYaz(sunucu_->anahtarlar().json())),
             QString::fromUtf8(jsonYaz(once.govde["data"])));
    // The clock is not among the switches compared above, so it needs its own check.
    QVERIFY(!demoSaatSabit());
}

// The clock: fixed through the switch it starts at its moment and runs on (midnight and the year's
// turn come as they would), null gives the system's back, and the server's end does too.
void TstDemoSunucu::saatAnahtari() {
    QCOMPARE(ayarla(R"({"bugun":"2027-12-31T23:59:59"})").durum, 200);
    QVERIFY(demoSaatSabit());
    QCOMPARE(demoBugun(), QDate(2027, 12, 31));
    // Starts one second before the year's end; the new year can come only if the set clock runs
    // on.
    QTRY_COMPARE_WITH_TIMEOUT(demoBugun(), QDate(2028, 1, 1), 3000);
    QCOMPARE(ayarla(R"({"bugun":"2028-02-29","hata_durumu":503,"yol_oneki":"/x"})").durum, 200);
    QCOMPARE(demoSimdi().date(), QDate(2028, 2, 29));
    // A day without a time starts at noon.
    QCOMPARE(demoSimdi().time().hour(), 12);
    // Clock and switches can be set in one body, and both take effect.
    QCOMPARE(sunucu_->anahtarlar().hata.deger, 503);
    QCOMPARE(ayarla(R"({"bugun":null})").durum, 200);
    QVERIFY(!demoSaatSabit());
    // One second of room, because the two clocks are read one after the other and may fall on
    // either side of a full second.
    QVERIFY(qAbs(demoSimdi().secsTo(QDateTime::currentDateTime())) <= 1);

    DemoSunucuAyarlari ayarlar;
    ayarlar.gunluk = false;
    ayarlar.bugun = demoAnCoz(QStringLiteral("2030-06-01 08:30"));
    {
        // The clock is shared by the whole process: this second server sets it on construction,
        // and its destructor at the end of the block gives the system's clock back.
        DemoSunucu sabit(ayarlar);
        QCOMPARE(demoSimdi().date(), QDate(2030, 6, 1));
        QCOMPARE(demoSimdi().time().hour(), 8);
    }
    QVERIFY(!demoSaatSabit());
}

// The switch lets the handler write and then closes the connection without an answer. With the
// count at 1 and the prefix on the counter's path, exactly one request is hit.
void TstDemoSunucu::yazVeDusur() {
    QCOMPARE(ayarla(R"({"yaz_ve_dusur":true,"yol_oneki":"/test/sayac","kalan":1})").durum, 200);
    // Other paths are answered as usual meanwhile, and do not use up the count.
    QCOMPARE(istemci_->gonder("GET", api(QStringLiteral("/saglik"))).durum, 200);

    // A plain socket sees exactly what the server does: one request, no byte back, closed.
    // The server runs on this thread: wait in the event loop, never in a blocking wait.
    QTcpSocket soket;
    QByteArray alinan;
    // Collects whatever arrives, so the check below would also catch a few bytes sent just before
    // the close.
    connect(&soket, &QTcpSocket::readyRead, this, [&] { alinan += soket.readAll(); });
    soket.connectToHost(QHostAddress::LocalHost, sunucu_->port());
    QTRY_COMPARE_WITH_TIMEOUT(soket.state(), QAbstractSocket::ConnectedState, 5000);
    // A complete request written by hand. Unlike QNetworkAccessManager, the socket does not repeat
    // it, so the count in the store can be compared with exactly 1.
    soket.write("POST /api/mobile/test/sayac HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(soket.state(), QAbstractSocket::UnconnectedState, 5000);
    // The close must come from the server's side and not from an error on the way.
    QCOMPARE(soket.error(), QAbstractSocket::RemoteHostClosedError);
    QVERIFY2(alinan.isEmpty(), alinan.constData());
    // The write took effect although the client never heard of it.
    QCOMPARE(sunucu_->veri().belge(QStringLiteral("test_sayac")), Json(1));

    // The answer 2 shows that the lost request was counted once and that this one is answered
    // normally again.
    const Cevap sonraki = istemci_->gonder("POST", api(QStringLiteral("/test/sayac")));
    QCOMPARE(sonraki.durum, 200);
    QCOMPARE(sonraki.govde["data"].get<int>(), 2);
    QVERIFY(!sunucu_->anahtarlar().yazVeDusur.acik());
}

void TstDemoSunucu::yazVeDusurProgramIstemcisinde() {
    // A plain QNetworkAccessManager sends a request again by itself when the connection closes
    // before any answer, POST included (once, in Qt 6.4): so it may write twice and still see
    // only the error. With the switch on for every attempt it gives up. (The program's HttpClient
    // sends its writes with a body Qt cannot rewind: they go once.)
    QCOMPARE(ayarla(R"({"yaz_ve_dusur":true})").durum, 200);
    const Cevap dusen = istemci_->gonder("POST", api(QStringLiteral("/test/sayac")));
    // The reply did end, so this is not the test's own wait running out; status 0 means that no
    // HTTP answer came.
    QVERIFY(dusen.geldi);
    QCOMPARE(dusen.durum, 0);
    QCOMPARE(dusen.hata, QNetworkReply::RemoteHostClosedError);
    QVERIFY(dusen.ham.isEmpty());
    // A copy, not a reference: the next request changes the document, and the earlier number is
    // needed for the last comparison.
    const Json yazilan = sunucu_->veri().belge(QStringLiteral("test_sayac"));
    // At least 1, because the client may have repeated the request by itself; only the step of one
    // after it is exact.
    QVERIFY(yazilan.is_number_integer() && yazilan.get<int>() >= 1);

    QCOMPARE(ayarla(R"({"yaz_ve_dusur":false})").durum, 200);
    const Cevap sonraki = istemci_->gonder("POST", api(QStringLiteral("/test/sayac")));
    QCOMPARE(sonraki.durum, 200);
    QCOMPARE(sonraki.govde["data"].get<int>(), yazilan.get<int>() + 1);
}

// Unlike a dropped connection this looks like success to the network layer: status 200, no error,
// a body that is there. Only parsing it fails.
void TstDemoSunucu::yazVeBozukGovde() {
    QCOMPARE(ayarla(R"({"yaz_ve_bozuk_govde":true,"yol_oneki":"/test/sayac","kalan":1})").durum, 200);
    // A whole 200 whose body is no JSON: nothing but the body tells that something went wrong.
    const Cevap bozuk = istemci_->gonder("POST", api(QStringLiteral("/test/sayac")));
    QCOMPARE(bozuk.durum, 200);
    QCOMPARE(bozuk.hata, QNetworkReply::NoError);
    QVERIFY(!bozuk.ham.isEmpty());
    // A discarded value is how the parser marks text that is not JSON, as opposed to a valid null.
    QVERIFY2(bozuk.govde.is_discarded(), bozuk.ham.constData());
    // The write took effect, and the count ran out with it.
    QCOMPARE(sunucu_->veri().belge(QStringLiteral("test_sayac")), Json(1));
    QVERIFY(!sunucu_->anahtarlar().yazVeBozukGovde.acik());
    const Cevap sonraki = istemci_->gonder("POST", api(QStringLiteral("/test/sayac")));
    QCOMPARE(sonraki.durum, 200);
    QCOMPARE(sonraki.govde["data"].get<int>(), 2);
}

// --- data ---

void TstDemoSunucu::veriKlasoru() {
    // Deleted with all its files when the test ends.
    QTemporaryDir dizin;
    QVERIFY(dizin.isValid());
    QVERIFY(dosyaYaz(dizin.filePath(QStringLiteral("firma.json")),
                     R"({"id":7,"unvan":"Deneme Ticaret A.Ş.","vergi_no":"1234567890"})"));
    QVERIFY(dosyaYaz(dizin.filePath(QStringLiteral("kullanicilar.json")),
                     R"([{"id":70,"company_id":7,"email":"deneme@tarvix.local","name":"Deneme",)"
                     R"("password":"x","access":{"version":2}}])"));
    QVERIFY(dosyaYaz(dizin.filePath(QStringLiteral("kasa/urunler.json")),
                     R"([{"id":1,"ad":"Çay","fiyat":12.50}])"));
    // Only .json files become documents; this one must not appear among the names below and must
    // not stop the start.
    QVERIFY(dosyaYaz(dizin.filePath(QStringLiteral("notlar.txt")), "JSON değil, yok sayılır"));

    DemoSunucuAyarlari ayarlar;
    ayarlar.gunluk = false;
    ayarlar.veriDizini = dizin.path();
    DemoSunucu sunucu(ayarlar);
    QString hata;
    QVERIFY2(sunucu.baslat(0, &hata), qPrintable(hata));
    // A document is named by its path inside the folder without the ending, with a slash for
    // subfolders, and the names come sorted.
    QCOMPARE(sunucu.veri().belgeAdlari(),
             QStringList(
                 {QStringLiteral("firma"), QStringLiteral("kasa/urunler"), QStringLiteral("kullanicilar")}));
    // Numbers keep their kind as written.
    QCOMPARE(QString::fromUtf8(jsonYaz(sunucu.veri().belge(QStringLiteral("kasa/urunler")))),
             QStringLiteral(R"([{"id":1,"ad":"Çay","fiyat":12.5}])"));
    // A record is found by its "id"; an unknown id gives null.
    QVERIFY(sunucu.veri().kayit(QStringLiteral("kasa/urunler"), 1) != nullptr);
    QVERIFY(sunucu.veri().kayit(QStringLiteral("kasa/urunler"), 2) == nullptr);

    QUrl adres = sunucu.apiAdresi();
    adres.setPath(adres.path() + QStringLiteral("/saglik"));
    Cevap c = istemci_->gonder("GET", adres);
    QCOMPARE(metin(c.govde["data"]["firma"]), QStringLiteral("Deneme Ticaret A.Ş."));

    adres = sunucu.apiAdresi();
    adres.setPath(adres.path() + QStringLiteral("/demo/ben"));
    // User 70 exists only in this folder, so the answer shows that the given data replaced the
    // shipped users.
    c = istemci_->gonder("GET", adres, {}, bearer(sunucu.oturumAc(70)));
    QCOMPARE(c.durum, 200);
    QCOMPARE(metin(c.govde["data"]["email"]), QStringLiteral("deneme@tarvix.local"));

    // Writes change memory, never the files.
    sunucu.veri().belge(QStringLiteral("firma"))["unvan"] = "Yeni Unvan";
    adres = sunucu.apiAdresi();
    adres.setPath(adres.path() + QStringLiteral("/saglik"));
    c = istemci_->gonder("GET", adres);
    QCOMPARE(metin(c.govde["data"]["firma"]), QStringLiteral("Yeni Unvan"));
    // Read again from disk after the change: the file still has the old name although the server
    // already answers with the new one.
    QFile dosya(dizin.filePath(QStringLiteral("firma.json")));
    QVERIFY(dosya.open(QIODevice::ReadOnly));
    QVERIFY(dosya.readAll().contains("Deneme Ticaret"));
}

void TstDemoSunucu::veriKlasoruHatalari_data() {
    QTest::addColumn<QString>("bozukDosya"); // empty: the folder itself is missing
    QTest::newRow("klasör yok") << QString();
    QTest::newRow("bozuk dosya") << QStringLiteral("bozuk.json");
    QTest::newRow("alt klasörde bozuk dosya") << QStringLiteral("kasa/bozuk.json");
}

// For the broken files a valid firma.json is written as well, so the failure comes from the one
// bad file, also when it lies in a subfolder.
void TstDemoSunucu::veriKlasoruHatalari() {
    QFETCH(QString, bozukDosya);
    QTemporaryDir dizin;
    QVERIFY(dizin.isValid());
    DemoSunucuAyarlari ayarlar;
    ayarlar.gunluk = false;
    if (bozukDosya.isEmpty()) {
        ayarlar.veriDizini = dizin.filePath(QStringLiteral("olmayan"));
    } else {
        QVERIFY(dosyaYaz(dizin.filePath(QStringLiteral("firma.json")), R"({"unvan":"X"})"));
        QVERIFY(dosyaYaz(dizin.filePath(bozukDosya), R"({"unvan": )"));
        ayarlar.veriDizini = dizin.path();
    }
    DemoSunucu sunucu(ayarlar);
    QString hata;
    // Bad data makes the start itself fail: no port is opened, and the message names the missing
    // folder or the broken file, so the user can find it.
    QVERIFY(!sunucu.baslat(0, &hata));
    QCOMPARE(sunucu.port(), quint16(0));
    QVERIFY2(hata.contains(bozukDosya.isEmpty() ? QStringLiteral("olmayan") : bozukDosya), qPrintable(hata));
}

void TstDemoSunucu::varsayilanVeri() {
    // The shipped data must fit the server's sign-in format, which the program reads.
    const DemoVeri &veri = sunucu_->veri();
    const Json &firma = veri.belge(QStringLiteral("firma"));
    QVERIFY(firma.is_object());
    for (const char *alan : {"id", "unvan", "vergi_no", "adres", "telefon", "eposta"})
        QVERIFY2(firma.contains(alan) && !firma[alan].is_null(), alan);

    // Asked for in another case than stored: the search by e-mail ignores it.
    const Json *demo = veri.kullaniciEpostayla(QStringLiteral("DEMO@tarvix.local"));
    QVERIFY(demo);
    QStringList anahtarlar;
    for (const auto &[ad, deger] : demo->items())
        anahtarlar.append(QString::fromStdString(ad));
    // The list must match exactly and in this order; a field added to the sign-in user without
    // changing this test fails here.
    QCOMPARE(anahtarlar,
             QStringList({QStringLiteral("id"), QStringLiteral("company_id"), QStringLiteral("email"),
                          QStringLiteral("name"), QStringLiteral("password"), QStringLiteral("access")}));
    QCOMPARE((*demo)["company_id"], firma["id"]);
    QCOMPARE(metin((*demo)["password"]), QStringLiteral("Demo1234!"));
    const Json &erisim = (*demo)["access"];
    QCOMPARE(erisim.value("version", 0), 2);
    QCOMPARE(erisim.value("is_owner", false), true);
    // The demo sign-in is the owner and holds every right another user of the stand-in holds
    // (the client reads the rights from the list, the owner's flag aside), the till staff's own
    // record aside; each e-mail once.
    QSet<QString> sahibin, epostalar;
    for (const Json &izin : erisim["permissions"])
        sahibin.insert(metin(izin));
    // Goes through all users: e-mails are compared in lower case, because the lookup ignores case
    // and a second spelling of the same address could not be told apart.
    for (const Json &k : veri.belge(QStringLiteral("kullanicilar"))) {
        const QString eposta = metin(k["email"]).toLower();
        QVERIFY2(!epostalar.contains(eposta), qPrintable(eposta));
        epostalar.insert(eposta);
        if (k["access"].value("is_kasa_personeli", false))
            continue;
        for (const Json &izin : k["access"].value("permissions", Json::array()))
            QVERIFY2(sahibin.contains(metin(izin)), qPrintable(eposta + u' ' + metin(izin)));
    }
    // Compares addresses, not contents: both lookups must lead to the same record in the store,
    // not to copies, so that a change through one is seen through the other.
    QVERIFY(veri.kullanici((*demo)["id"].get<qint64>()) == demo);
    QVERIFY(!parolasizKullanici(*demo).contains("password"));
}

// --- command line and process ---

void TstDemoSunucu::komutSatiri_data() {
    QTest::addColumn<QStringList>("argumanlar");
    QTest::addColumn<int>("sonuc"); // KomutSatiri::Sonuc
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("veri");
    QTest::addColumn<int>("gecikme");
    QTest::addColumn<int>("hata");
    QTest::addColumn<bool>("dusur");

    // The results are passed as int because an int column needs no registration of the enum with
    // Qt's type system.
    const int calistir = int(KomutSatiri::Sonuc::Calistir);
    const int hata = int(KomutSatiri::Sonuc::Hata);
    QTest::newRow("varsayılanlar") << QStringList() << calistir << 8787 << "" << 0 << 0 << false;
    QTest::newRow("boş port") << QStringList{"--port", "0"} << calistir << 0 << "" << 0 << 0 << false;
    // Uses both ways of giving a value, joined with an equals sign and as the next argument, and
    // the options without a value.
    QTest::newRow("hepsi")
        << QStringList{"--port=9000", "--veri",         "/v",         "--gecikme",          "250",   "--hata",
                       "503",         "--yaz-ve-dusur", "--cok-cari", "--kasa-urun-sayisi", "100000"}
        << calistir << 9000 << "/v" << 250 << 503 << true;
    // One more than a 16-bit port number can hold.
    QTest::newRow("büyük port") << QStringList{"--port", "65536"} << hata << 0 << "" << 0 << 0 << false;
    QTest::newRow("sayı olmayan port") << QStringList{"--port", "abc"} << hata << 0 << "" << 0 << 0 << false;
    QTest::newRow("değersiz seçenek") << QStringList{"--port"} << hata << 0 << "" << 0 << 0 << false;
    QTest::newRow("başarılı durum") << QStringList{"--hata", "200"} << hata << 0 << "" << 0 << 0 << false;
    QTest::newRow("eksi gecikme") << QStringList{"--gecikme", "-5"} << hata << 0 << "" << 0 << 0 << false;
    QTest::newRow("sıfır kasa ürünü")
        << QStringList{"--kasa-urun-sayisi", "0"} << hata << 0 << "" << 0 << 0 << false;
    QTest::newRow("kalabalık takvim") << QStringList{"--takvim-etkinlik", "20000", "--takvim-eski-sunucu"}
                                      << calistir << 8787 << "" << 0 << 0 << false;
    // One above the 20000 accepted in the row before.
    QTest::newRow("fazla takvim etkinliği")
        << QStringList{"--takvim-etkinlik", "20001"} << hata << 0 << "" << 0 << 0 << false;
    QTest::newRow("bilinmeyen seçenek") << QStringList{"--bilinmeyen"} << hata << 0 << "" << 0 << 0 << false;
    QTest::newRow("fazla argüman") << QStringList{"fazla"} << hata << 0 << "" << 0 << 0 << false;
    QTest::newRow("gün") << QStringList{"--bugun", "2027-12-31"} << calistir << 8787 << "" << 0 << 0 << false;
    QTest::newRow("gün ve saat") << QStringList{"--bugun", "2027-12-31T23:59"} << calistir << 8787 << "" << 0
                                 << 0 << false;
    QTest::newRow("bozuk gün") << QStringList{"--bugun", "31.12.2027"} << hata << 0 << "" << 0 << 0 << false;
    // Asking for help is neither a run nor an error; it has a result of its own, and its text is
    // checked for being there.
    QTest::newRow("yardım") << QStringList{"--help"} << int(KomutSatiri::Sonuc::Yardim) << 0 << "" << 0 << 0
                            << false;
}

void TstDemoSunucu::komutSatiri() {
    QFETCH(QStringList, argumanlar);
    QFETCH(int, sonuc);
    QFETCH(int, port);
    QFETCH(QString, veri);
    QFETCH(int, gecikme);
    QFETCH(int, hata);
    QFETCH(bool, dusur);

    // The program's name comes first, as in the argument list of a real start; the parser would
    // otherwise take the first option for it.
    const KomutSatiri k = komutSatiriniCoz(QStringList{QStringLiteral("tarvix-demo-sunucu")} + argumanlar);
    QCOMPARE(int(k.sonuc), sonuc);
    // For help and errors only the text counts; the remaining columns of those rows are fillers
    // and are not compared.
    if (k.sonuc != KomutSatiri::Sonuc::Calistir) {
        QVERIFY(!k.metin.isEmpty());
        return;
    }
    QCOMPARE(int(k.port), port);
    QCOMPARE(k.ayarlar.veriDizini, veri);
    QCOMPARE(k.ayarlar.anahtarlar.gecikme.deger, gecikme);
    QCOMPARE(k.ayarlar.anahtarlar.hata.deger, hata);
    QCOMPARE(k.ayarlar.anahtarlar.yazVeDusur.acik(), dusur);
    // This and the following settings have no column. The expected value follows from whether the
    // option is among the arguments, and the else branch checks that it is off when not asked for.
    QCOMPARE(k.ayarlar.uretilenCariSayisi, argumanlar.contains(QStringLiteral("--cok-cari")) ? 10000 : 0);
    QCOMPARE(k.ayarlar.kasaUrunSayisi,
             argumanlar.contains(QStringLiteral("--kasa-urun-sayisi")) ? 100000 : 0);
    QCOMPARE(k.ayarlar.takvimEtkinlikSayisi,
             argumanlar.contains(QStringLiteral("--takvim-etkinlik")) ? 20000 : 0);
    QCOMPARE(k.ayarlar.takvimEskiSunucu, argumanlar.contains(QStringLiteral("--takvim-eski-sunucu")));
    // The rows that give a day use the same one, with or without a time, so one date fits both;
    // without the option the moment stays invalid, which means the system clock.
    if (argumanlar.contains(QStringLiteral("--bugun")))
        QCOMPARE(k.ayarlar.bugun.date(), QDate(2027, 12, 31));
    else
        QVERIFY(!k.ayarlar.bugun.isValid());
    // Given on the command line, a switch has no prefix and no count.
    QVERIFY(k.ayarlar.anahtarlar.hata.yolOneki.isEmpty());
    QVERIFY(!k.ayarlar.anahtarlar.hata.kalan);
}

// Runs the built program as its users do, and reads its address from the line it prints, since
// port 0 leaves the choice to the system.
void TstDemoSunucu::surecOlarakCalisir() {
    QProcess surec;
    surec.start(tarvix::test::programYolu(QStringLiteral("tarvix-demo-sunucu")),
                {QStringLiteral("--port"), QStringLiteral("0")});
    QVERIFY2(surec.waitForStarted(10000), qPrintable(surec.errorString()));
    // A failed check returns from the function early; the guard ends the child in that case too.
    // It is set after the start is confirmed.
    auto kapat = qScopeGuard([&surec] {
        surec.kill();
        surec.waitForFinished(5000);
    });

    QByteArray cikti;
    QElapsedTimer saat;
    saat.start();
    // Output may come in pieces, so it is collected up to the end of the line. The loop also stops
    // when the child exits or 10 seconds pass. Blocking waits are fine here, as the server is in
    // another process.
    while (!cikti.contains('\n') && saat.elapsed() < 10000 && surec.state() == QProcess::Running) {
        surec.waitForReadyRead(200);
        cikti += surec.readAllStandardOutput();
    }
    // Anchored at both ends, so exactly this one line is accepted. Capture 1 is the address for
    // the requests, capture 2 the port.
    static const QRegularExpression satir(
        QStringLiteral("^tarvix-demo-sunucu dinliyor (http://127\\.0\\.0\\.1:(\\d+))\n$"));
    const QRegularExpressionMatch eslesme = satir.match(QString::fromUtf8(cikti));
    QVERIFY2(eslesme.hasMatch(), cikti.constData());
    const quint16 port = eslesme.captured(2).toUShort();
    QVERIFY(port != 0);
    QCOMPARE(cikti, dinliyorSatiri(port));

    const QString kok = eslesme.captured(1);
    Cevap c = istemci_->gonder("GET", QUrl(kok + QStringLiteral("/api/mobile/saglik")));
    QCOMPARE(c.durum, 200);
    QCOMPARE(metin(c.govde["data"]["sunucu"]), QStringLiteral("tarvix-demo-sunucu"));
    // Token and query carry texts found nowhere else, so a single search of the log is enough to
    // tell whether either was written.
    const QString gizli = QStringLiteral("gizli-token-degeri-42");
    c = istemci_->gonder("GET", QUrl(kok + QStringLiteral("/api/mobile/demo/ben?sifre=gizli-sorgu")), {},
                         bearer(gizli));
    QCOMPARE(c.durum, 401);

    // One short line per request on stderr; neither the token nor the query reaches it.
    QByteArray gunluk;
    saat.restart();
    // The log is read until the line of the second request is there; without that, the checks for
    // absent texts could pass on a log that is still empty.
    while (!gunluk.contains("/api/mobile/demo/ben") && saat.elapsed() < 5000) {
        surec.waitForReadyRead(100);
        gunluk += surec.readAllStandardError();
    }
    QVERIFY2(gunluk.contains("GET /api/mobile/saglik 200 "), gunluk.constData());
    QVERIFY2(gunluk.contains("GET /api/mobile/demo/ben 401 "), gunluk.constData());
    QVERIFY(!gunluk.contains(gizli.toLatin1()));
    QVERIFY(!gunluk.contains("gizli-sorgu"));
    // Standard output carries the address line and nothing more, so a calling program can read it
    // without sorting out log lines.
    QVERIFY(surec.readAllStandardOutput().isEmpty());
}

// Two exit codes: 2 when the command line itself is wrong, 1 when the arguments are fine but the
// server cannot start.
void TstDemoSunucu::surecHatadaBiter_data() {
    QTest::addColumn<QStringList>("argumanlar");
    QTest::addColumn<int>("cikisKodu");
    QTest::newRow("olmayan veri klasörü")
        << QStringList{"--port", "0", "--veri", "/olmayan/tarvix/veri"} << 1;
    QTest::newRow("hatalı seçenek") << QStringList{"--port", "x"} << 2;
    QTest::newRow("dolu port") << QStringList{"--port", "<dolu>"} << 1;
}

// The marker is replaced here and not in the data function, because the port exists only once
// init() has started this row's server.
void TstDemoSunucu::surecHatadaBiter() {
    QFETCH(QStringList, argumanlar);
    QFETCH(int, cikisKodu);
    // The port of the in-process server is taken for sure.
    argumanlar.replaceInStrings(QStringLiteral("<dolu>"), QString::number(sunucu_->port()));

    QProcess surec;
    surec.start(tarvix::test::programYolu(QStringLiteral("tarvix-demo-sunucu")), argumanlar);
    QVERIFY(surec.waitForStarted(10000));
    // The in-process server must keep answering while the child tries its port.
    QTRY_VERIFY_WITH_TIMEOUT(surec.state() == QProcess::NotRunning, 10000);
    QCOMPARE(surec.exitStatus(), QProcess::NormalExit);
    QCOMPARE(surec.exitCode(), cikisKodu);
    // The reason goes to standard error with the program's name in front; standard output stays
    // empty, so no caller can mistake a failed start for a listening server.
    QVERIFY(surec.readAllStandardOutput().isEmpty());
    QVERIFY(surec.readAllStandardError().startsWith("tarvix-demo-sunucu: "));
}

} // namespace tst_demo_sunucu

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_demo_sunucu::TstDemoSunucu)
#include "tst_demo_sunucu.moc"
