// The automatic printing client against the scripted server: the envelope, the error model with
// its uncertain writes and refused rights, and the bodies it sends.
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/yazdirma/oto/baski_hata.h"
#include "app/yazdirma/oto/baski_istemci.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_baski_istemci {

namespace {

// Full path as the scripted server sees it. The client's own paths start after "/api/mobile",
// which AuthOrtami receives as part of the base URL, so yetenekIcin() below is tested with
// "/etiket-baski/..." and the routes with this longer form.
const QString kKok = QStringLiteral("/api/mobile/etiket-baski");

// What one call gave: its data, or its failure.
struct Sonuc {
    Json veri;
    // Empty when the call ended without a BaskiHata; that is how zarf() tells an accepted reply
    // from a refused one.
    std::optional<BaskiHata> hata;
};

// Turns the exception into a value so that one test body can check both outcomes. "GET" reads the
// settings, anything else sends the repeat request with fixed arguments. Only BaskiHata is caught;
// another exception leaves through the co_await. The pointer must stay valid until the coroutine
// ends, while the method name is taken by value and lives in the coroutine's frame.
QCoro::Task<Sonuc> cagir(BaskiIstemci *istemci, QString yontem) {
    Sonuc s;
    try {
        if (yontem == QLatin1String("GET")) {
            const BaskiAyarlari a = co_await istemci->ayarlar();
            s.veri = a.sablon;
        } else {
            co_await istemci->tekrar(QStringLiteral("trendyol"), QStringLiteral("1"));
        }
    } catch (const BaskiHata &h) {
        s.hata = h;
    }
    co_return s;
}

} // namespace

// The server lives as long as the test object, while the session and the client are built anew for
// each run. Members are destroyed in reverse order, so the client goes before the list its
// callback writes to and before the HTTP client it was given.
class TstBaskiIstemci : public QObject {
    Q_OBJECT

    BetikliSunucu sunucu_;
    std::unique_ptr<AuthOrtami> auth_;
    QStringList reddedilen_;
    std::unique_ptr<BaskiIstemci> istemci_;

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row. Without the clearing, a
    // route or a recorded request of an earlier row would still be there, and the checks that
    // count requests or take the first one would look at the wrong call.
    void init() {
        sunucu_.rotalariSil();
        sunucu_.temizle();
        reddedilen_.clear();
        auth_ = std::make_unique<AuthOrtami>(sunucu_.url(QStringLiteral("/api/mobile")));
        // The callback notes each right the client reports as refused; the tests compare that
        // list.
        istemci_ =
            std::make_unique<BaskiIstemci>(*auth_->client, [this](const QString &y) { reddedilen_ << y; });
    }

    // Each row is one HTTP reply and the failure it must become. The error kind travels as an int
    // and is compared as an int in zarf().
    void zarf_data() {
        QTest::addColumn<QString>("yontem");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("mesaj"); // empty: accepted
        QTest::addColumn<bool>("belirsiz");
        QTest::addColumn<int>("tur");

        // Filler for accepted rows; zarf() returns before it compares the kind.
        const int yok = -1;
        QTest::newRow("200 success true")
            << "GET" << 200 << QByteArray(R"({"success":true,"data":{"aktif":true}})") << QString() << false
            << yok;
        // The HTTP status alone does not decide: a 200 whose envelope says false is a failure, and
        // the server's own message is kept.
        QTest::newRow("200 success false")
            << "GET" << 200 << QByteArray(R"({"success":false,"message":"Olmadı"})") << "Olmadı" << false
            << int(ApiErrorKind::unknown);
        // A missing "success" field counts as accepted; only the row above, with an explicit
        // false, fails.
        QTest::newRow("200 no success")
            << "GET" << 200 << QByteArray(R"({"toplam":3})") << QString() << false << yok;
        // A 404 without a JSON body reads as a feature the server does not have yet. The next row
        // has the same status with a JSON body, and there it means that the order was not found.
        QTest::newRow("404 html") << "POST" << 404 << QByteArray("<html>yok</html>")
                                  << "Otomatik etiket yazdırma sunucuda henüz etkin değil." << false
                                  << int(ApiErrorKind::notFound);
        QTest::newRow("404 json") << "GET" << 404 << QByteArray(R"({"success":false})")
                                  << "Sipariş bulunamadı." << false << int(ApiErrorKind::notFound);
        QTest::newRow("409 json") << "POST" << 409 << QByteArray(R"({"success":false})")
                                  << "Siparişin durumu değişti; etiket basılmadı." << false
                                  << int(ApiErrorKind::conflict);
        QTest::newRow("426") << "GET" << 426 << QByteArray(R"({"success":false})")
                             << "Tarvix masaüstü uygulamasının yeni sürümü yayınlandı." << false
                             << int(ApiErrorKind::unknown);
        QTest::newRow("429") << "GET" << 429 << QByteArray(R"({"success":false})")
                             << "Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin." << false
                             << int(ApiErrorKind::rateLimited);
        // A 503 on a write leaves open whether the server saved it, so the warning replaces the
        // server's "Bakım". The next row sends the same reply to a read, which has nothing to
        // save: there the message stays and the failure is certain.
        QTest::newRow("503 POST uncertain")
            << "POST" << 503 << QByteArray(R"({"success":false,"message":"Bakım"})")
            << "Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin." << true
            << int(ApiErrorKind::server);
        QTest::newRow("503 GET certain")
            << "GET" << 503 << QByteArray(R"({"success":false,"message":"Bakım"})") << "Bakım" << false
            << int(ApiErrorKind::server);
        QTest::newRow("503 GET no message") << "GET" << 503 << QByteArray(R"({"success":false})")
                                            << "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin."
                                            << false << int(ApiErrorKind::server);
        // Unlike the 503 write, a 500 with a JSON envelope counts as a definite answer. The next
        // row keeps the status and the method but has a body that is not JSON, and the outcome
        // becomes uncertain.
        QTest::newRow("500 POST json certain")
            << "POST" << 500 << QByteArray(R"({"success":false})")
            << "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin." << false
            << int(ApiErrorKind::server);
        QTest::newRow("500 POST html uncertain")
            << "POST" << 500 << QByteArray("oops")
            << "Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin." << true
            << int(ApiErrorKind::server);
        // Database error text must not reach the user, so the general server message takes its
        // place.
        QTest::newRow("500 SQLSTATE")
            << "GET" << 500 << QByteArray(R"({"success":false,"message":"SQLSTATE[42S02] tablo"})")
            << "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin." << false
            << int(ApiErrorKind::server);
        // A message of 301 characters is too long to show, and the fixed text for 403 is used. It
        // also names no refused right, so the callback must stay silent.
        QTest::newRow("403 long message")
            << "GET" << 403 << QByteArray(R"({"success":false,"message":")" + QByteArray(301, 'x') + R"("})")
            << "Bu işlem için yetkiniz yok." << false << int(ApiErrorKind::forbidden);
        QTest::newRow("200 not json")
            << "GET" << 200 << QByteArray("merhaba") << "Sunucudan geçersiz yanıt alındı." << false
            << int(ApiErrorKind::invalidResponse);
    }

    void zarf() {
        QFETCH(QString, yontem);
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, mesaj);
        QFETCH(bool, belirsiz);
        QFETCH(int, tur);
        // The type follows the first byte: {"success":false} goes out as JSON, while "oops" and
        // "merhaba" go out as HTML.
        const QByteArray tip =
            govde.startsWith('{') ? QByteArray("application/json") : QByteArray("text/html");
        // The route has to match the call that cagir() makes for the same method: the settings for
        // GET, the repeat request for the rest.
        if (yontem == QLatin1String("GET"))
            sunucu_.yanitla("GET", kKok + QStringLiteral("/ayarlar"), durum, govde, {{"Content-Type", tip}});
        else
            sunucu_.yanitla("POST", kKok + QStringLiteral("/tekrar"), durum, govde, {{"Content-Type", tip}});
        const Sonuc s = bekle(cagir(istemci_.get(), yontem));
        // Accepted rows end here. The message is read only when there is a failure, since the
        // optional is empty otherwise.
        if (mesaj.isEmpty()) {
            QVERIFY2(!s.hata, s.hata ? qPrintable(s.hata->message()) : "");
            return;
        }
        // QVERIFY leaves the function when it fails, so the lines below can read the optional.
        QVERIFY(s.hata);
        QCOMPARE(s.hata->message(), mesaj);
        QCOMPARE(s.hata->belirsiz(), belirsiz);
        QCOMPARE(int(s.hata->kind()), tur);
        QVERIFY(reddedilen_.isEmpty());
    }

    // Failures in which no HTTP reply came. What matters is whether the request may have reached
    // the server: a write that may have arrived is uncertain, a read is not.
    void aktarim_data() {
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("yazma");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<bool>("belirsiz");
        QTest::addColumn<int>("kind");
        const QString belirsizMetin = BaskiHata::kBelirsiz;
        QTest::newRow("receive time-out, write") << int(HttpHataTuru::alimZamanAsimi) << true << belirsizMetin
                                                 << true << int(ApiErrorKind::timeout);
        QTest::newRow("receive time-out, read")
            << int(HttpHataTuru::alimZamanAsimi) << false << "Sunucu yanıt vermedi. Lütfen tekrar deneyin."
            << false << int(ApiErrorKind::timeout);
        // No connection was made, so nothing was sent and even a write is certain to have had no
        // effect. The refused connection below follows the same rule.
        QTest::newRow("connect time-out, write")
            << int(HttpHataTuru::baglantiZamanAsimi) << true
            << "Sunucuya bağlanılamadı (zaman aşımı). Lütfen tekrar deneyin." << false
            << int(ApiErrorKind::timeout);
        QTest::newRow("refused, write") << int(HttpHataTuru::baglantiHatasi) << true
                                        << "Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin."
                                        << false << int(ApiErrorKind::network);
        // The request had gone out before the connection broke, so the write is uncertain as after
        // a receive time-out, but the kind is network, not timeout.
        QTest::newRow("dropped after send, write") << int(HttpHataTuru::yanitsizKoptu) << true
                                                   << belirsizMetin << true << int(ApiErrorKind::network);
        QTest::newRow("cancelled") << int(HttpHataTuru::iptal) << true << "İstek iptal edildi." << false
                                   << int(ApiErrorKind::cancelled);
    }

    void aktarim() {
        QFETCH(int, tur);
        QFETCH(bool, yazma);
        QFETCH(QString, mesaj);
        QFETCH(bool, belirsiz);
        QFETCH(int, kind);
        // The conversion is called directly, without the server, and the ints of the row are
        // turned back into their enums.
        const BaskiHata h = BaskiHata::aktarimdan(HttpHatasi(HttpHataTuru(tur)), yazma);
        QCOMPARE(h.message(), mesaj);
        QCOMPARE(h.belirsiz(), belirsiz);
        QCOMPARE(int(h.kind()), kind);
        QVERIFY(!h.kod());
    }

    // The same rule through a real connection that the server drops without a reply. The count of
    // one shows that the client does not resend by itself: a second try could repeat a write that
    // had already been done.
    void yanitsizPostBelirsiz() {
        sunucu_.yanitla("POST", kKok + QStringLiteral("/tekrar"), Yanit::dusur());
        const Sonuc s = bekle(cagir(istemci_.get(), QStringLiteral("POST")));
        QVERIFY(s.hata);
        QVERIFY(s.hata->belirsiz());
        QCOMPARE(sunucu_.istekSayisi("POST", kKok + QStringLiteral("/tekrar")), 1);
    }

    // All rows are 403. The first two carry the same message, and the "sebep" field decides:
    // without it a right is reported as refused, with "yetki_yok" the failure itself is marked and
    // the callback hears nothing. The third message leads to neither.
    void yetkiReddi_data() {
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QStringList>("reddedilen");
        QTest::addColumn<bool>("yaziciDegil");
        QTest::newRow("refused right")
            << QByteArray(R"({"success":false,"message":"Bu işlem için yetkiniz yok."})")
            << QStringList{QStringLiteral("orders.auto_print")} << false;
        QTest::newRow("reason yetki_yok")
            << QByteArray(
                   R"({"success":false,"message":"Bu işlem için yetkiniz yok.","data":{"sebep":"yetki_yok"}})")
            << QStringList{} << true;
        QTest::newRow("other message")
            << QByteArray(R"({"success":false,"message":"Firma kapalı."})") << QStringList{} << false;
    }

    void yetkiReddi() {
        QFETCH(QByteArray, govde);
        QFETCH(QStringList, reddedilen);
        QFETCH(bool, yaziciDegil);
        // cihazBirak() posts to this route, and "orders.auto_print" in the first row is the right
        // that yetenekIcin() gives for it.
        sunucu_.yanitla("POST", kKok + QStringLiteral("/cihaz"), 403, govde);
        std::optional<BaskiHata> hata;
        try {
            bekle(istemci_->cihazBirak());
        } catch (const BaskiHata &h) {
            hata = h;
        }
        QVERIFY(hata);
        QCOMPARE(reddedilen_, reddedilen);
        QCOMPARE(hata->yetkiYok(), yaziciDegil);
        QCOMPARE(hata->yaziciDegil(), yaziciDegil);
    }

    // Three calls give one signal: the first adds the right, the second is a duplicate and the
    // third is an empty name, which is ignored.
    void yetkiReddiSetiOturumBoyu() {
        YetkiReddi red;
        QSignalSpy degisti(&red, &YetkiReddi::degisti);
        red.ekle(QStringLiteral("orders.auto_print"));
        red.ekle(QStringLiteral("orders.auto_print"));
        red.ekle(QString());
        QCOMPARE(degisti.count(), 1);
        QCOMPARE(red.reddedilenler(), QSet<QString>{QStringLiteral("orders.auto_print")});
    }

    // Here "sebep" stands at the top level of the body, not under "data" as in yetkiReddi_data();
    // it must be found in both places. This reason also makes yaziciDegil() true, so that check
    // covers more than a missing right.
    void cihazTanimsizUstSeviyede() {
        const Json govde{{"success", false}, {"message", ""}, {"sebep", "cihaz_tanimsiz"}};
        const BaskiHata h = BaskiHata::yanittan(409, govde, true);
        QVERIFY(h.cihazTanimsiz());
        QVERIFY(h.yaziciDegil());
        QCOMPARE(h.sebep(), QStringLiteral("cihaz_tanimsiz"));
    }

    // The same settings path needs a different right for reading and for writing, and the first
    // row gives its method in lower case, which must still count as a read.
    void yetenekIcin_data() {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("yontem");
        QTest::addColumn<QString>("yetenek");
        QTest::newRow("get") << "/etiket-baski/ayarlar"
                             << "get"
                             << "orders.view";
        QTest::newRow("settings") << "/etiket-baski/ayarlar"
                                  << "POST"
                                  << "ecommerce.edit";
        QTest::newRow("device") << "/etiket-baski/cihaz"
                                << "POST"
                                << "orders.auto_print";
        QTest::newRow("lease") << "/etiket-baski/al"
                               << "POST"
                               << "orders.edit";
    }

    void yetenekIcin() {
        QFETCH(QString, yol);
        QFETCH(QString, yontem);
        QFETCH(QString, yetenek);
        QCOMPARE(BaskiIstemci::yetenekIcin(yol, yontem), yetenek);
    }

    void govdeler() {
        // The server may send numbers as text and flags as numbers: "3" must be read as 3 and 1 as
        // true.
        sunucu_.zarfYanitla("POST", kKok + QStringLiteral("/hata"), 200, true, QString(),
                            Json{{"deneme", "3"}, {"durum", "hata"}, {"kalici", 1}});
        sunucu_.zarfYanitla("POST", kKok + QStringLiteral("/ayarlar"), 200, true, QString(),
                            Json{{"aktif", true}});
        sunucu_.jsonYanitla("POST", kKok + QStringLiteral("/atla"), 200, Json{{"success", true}});
        sunucu_.zarfYanitla("GET", kKok + QStringLiteral("/bekleyenler"), 200, true, QString(),
                            Json{{"yeni", Json::array()}});

        // The text is 502 characters long, two spaces and 500 letters. It must go out as 480 in
        // all, the last one being the ellipsis. The letter takes two bytes in UTF-8, so the check
        // shows that characters are counted, not bytes.
        const BaskiHataYaniti y =
            bekle(istemci_->hata(QStringLiteral("trendyol"), QStringLiteral("7"),
                                 QStringLiteral("  ") + QString(500, u'ş'), QStringLiteral("PC · 1")));
        QCOMPARE(y.deneme, 3);
        QVERIFY(y.kalici);
        const Json hata = sunucu_.istekler("POST", kKok + QStringLiteral("/hata")).first().json();
        const QString mesaj = QString::fromStdString(hata["mesaj"].get<std::string>());
        QCOMPARE(mesaj.size(), 480);
        QVERIFY(mesaj.endsWith(u'…'));
        QCOMPARE(QString::fromStdString(hata["cihaz"].get<std::string>()), QStringLiteral("PC · 1"));

        // The whole body is compared, so an extra field would fail the test as well.
        bekle(istemci_->ayarKaydet(true));
        QCOMPARE(sunucu_.istekler("POST", kKok + QStringLiteral("/ayarlar")).first().json().dump(),
                 std::string(R"({"aktif":true})"));

        // An empty list gives 0 and sends no request. The count has to be checked before the next
        // call, which uses the same route.
        QCOMPARE(bekle(istemci_->atla({})), 0);
        QCOMPARE(sunucu_.istekSayisi("POST", kKok + QStringLiteral("/atla")), 0);
        const BekleyenSiparis a{.kanal = QStringLiteral("trendyol"), .siparisNo = QStringLiteral("1")};
        const BekleyenSiparis b{.kanal = QStringLiteral("n11"), .siparisNo = QStringLiteral("2")};
        // The reply holds no count, so the 2 comes from the client, from the number of orders it
        // was given.
        QCOMPARE(bekle(istemci_->atla({a, b})), 2);
        QCOMPARE(
            sunucu_.istekler("POST", kKok + QStringLiteral("/atla")).first().json().dump(),
            std::string(
                R"({"ogeler":[{"kanal":"trendyol","siparis_no":"1"},{"kanal":"n11","siparis_no":"2"}]})"));

        bekle(istemci_->bekleyenler(QStringLiteral("PC · 1")));
        const AlinanIstek liste = sunucu_.istekler("GET", kKok + QStringLiteral("/bekleyenler")).first();
        // The caller passes only the computer's name; the client adds the limit itself.
        QCOMPARE(liste.sorguDegeri(QStringLiteral("limit")), QStringLiteral("50"));
        // The name holds spaces and a character outside ASCII, so it must survive the encoding of
        // the query.
        QCOMPARE(liste.sorguDegeri(QStringLiteral("cihaz")), QStringLiteral("PC · 1"));
    }
};

} // namespace tst_baski_istemci

#include "tests/destek/test_kaydi.h"
// An application object without a GUI is enough: it provides the event loop, and nothing here
// opens a window.
QTEST_GUILESS_MAIN(tst_baski_istemci::TstBaskiIstemci)
#include "tst_baski_istemci.moc"
