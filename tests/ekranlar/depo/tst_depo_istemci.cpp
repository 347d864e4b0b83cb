// The warehouse client's transport and requests against the scripted server.
#include "app/ekranlar/depo/depo_hata.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_lokasyonu.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_depo_istemci {

namespace {

// The base address of the client's session. Client calls take paths below it, while the scripted
// server sees whole paths, which yol() puts together.
const QString kApi = QStringLiteral("/api/mobile");

// The transport opened up, with a short receive limit for the silent-server case.
class AcikDepoIstemci : public DepoIstemci {
public:
    using DepoIstemci::al;
    using DepoIstemci::DepoIstemci;
    using DepoIstemci::gonder;
    using DepoIstemci::gonderHam;
    using DepoIstemci::sureler_;
};

// The order of the members is the order of construction: the server gives auth its address, and
// both clients are built from auth.client. Moving a client above auth would use it before it
// exists.
struct IstemciOrtami {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    AcikDepoIstemci istemci{*auth.client};
    DepoLokasyonIstemci lokasyonlar{*auth.client};

    QString yol(const QString &alt) const { return kApi + alt; }
};

// When the call failed with another type, or did not fail, this returns a placeholder error
// instead of reading an empty optional. Its kind is unknown, which one test also expects, so the
// message and the code are what tell the two apart.
ApiException istemciHatasi(const YakalananHata &h) {
    const std::optional<ApiException> e = istisna<ApiException>(h);
    if (!e)
        return ApiException(QStringLiteral("beklenmeyen"), std::nullopt, ApiErrorKind::unknown);
    return *e;
}

} // namespace

// A test scripts an answer, runs one call to its end with bekle and looks at the result or at the
// request the server recorded. For a call that should fail, hatasi turns the error into a value
// first, so that message, kind and status can be compared one by one.
class TstDepoIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hamYazmaRetVeriOlarakDoner() {
        IstemciOrtami o;
        // A refusal with a readable envelope is no exception on the raw path: the caller gets the
        // envelope, with the HTTP status added under "_kod".
        o.sunucu.zarfYanitla("POST", o.yol("/depo/x"), 409, false, QStringLiteral("Çakışma"), Json{{"a", 1}});
        const Json ham = bekle(o.istemci.gonderHam(QStringLiteral("/depo/x"), Json::object()));
        // The fallbacks here and on the next line are the opposite of what is expected, so a
        // missing key fails the test instead of passing by chance.
        QCOMPARE(ham.value("_kod", 0), 409);
        QCOMPARE(ham.value("success", true), false);
        QCOMPARE(ham["data"]["a"], Json(1));
    }

    void hamYazmaMetinYaniti() {
        IstemciOrtami o;
        // A plain text body has no envelope that could be handed back as data, so here the raw
        // call does throw.
        o.sunucu.yanitla("POST", o.yol("/depo/x"), 502, QByteArrayLiteral("Bad Gateway"),
                         {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("text/plain")}});
        const ApiException e =
            istemciHatasi(bekle(hatasi(o.istemci.gonderHam(QStringLiteral("/depo/x"), Json::object()))));
        // Open (a gateway may stand after a server that wrote): the text says where to look.
        QCOMPARE(e.message(), DepoHata::kYanitsizHam);
        QCOMPARE(e.kod(), std::optional<int>(502));
        // The raw path keeps the status code but not a kind for it: unknown here, while gonder
        // reports a 503 as a server error in the table of metinler.
        QCOMPARE(e.kind(), ApiErrorKind::unknown);
    }

    // The body went out and the server stayed silent past the receive limit, or closed without
    // a byte: the write may have happened, so the user is sent to the latest movements.
    void yanitsizYazma_data() {
        QTest::addColumn<bool>("dusur");
        QTest::newRow("alım süresi doldu") << false;
        QTest::newRow("bağlantı yanıtsız kapandı") << true;
    }
    void yanitsizYazma() {
        QFETCH(bool, dusur);
        IstemciOrtami o;
        // Must be set before the call starts. It keeps the silent-server row short; the row with
        // the dropped connection ends without waiting for it.
        o.istemci.sureler_.alim = 300ms;
        o.sunucu.yanitla("POST", o.yol("/depo/hareket"), dusur ? Yanit::dusur() : Yanit::askida());
        const ApiException e = istemciHatasi(bekle(hatasi(o.istemci.hareketKaydet(Json{{"kart_id", 1}}))));
        QCOMPARE(e.message(), DepoHata::kYanitsizYazma);
        QCOMPARE(e.kind(), ApiErrorKind::network);
        // No status line ever came, so there is no code. An empty code with the network kind
        // separates this from a gateway's 502 or 503.
        QCOMPARE(e.kod(), std::nullopt);
        QVERIFY(depoBelirsiz(e));
        // Exactly one request: the client must not resend by itself, since the first one may have
        // been written and a second would book the movement twice.
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol("/depo/hareket")), 1);
    }

    // The warehouse's table keeps the texts it had: the server's message whatever its length,
    // else the status's; a body that is no object below 500 is an invalid answer. A write stays
    // open only for the gateway statuses and a body that cannot be read; the server's error
    // object under 500 is a clear refusal.
    void metinler_data() {
        QTest::addColumn<bool>("yazma");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("belirsiz");
        const QByteArray mesajsiz = R"({"success":false})";
        // The 400 letters show that a long server message comes through whole, neither cut nor
        // replaced by the status's text.
        const QByteArray uzun = "{\"success\":false,\"message\":\"" + QByteArray(400, 'x') + "\"}";
        const QByteArray html = "<html>";
        const int gecersiz = int(ApiErrorKind::invalidResponse);
        QTest::newRow("403 mesajsız") << false << 403 << mesajsiz << "Bu işlem için yetkiniz bulunmuyor."
                                      << int(ApiErrorKind::forbidden) << false;
        // The text follows the status, but the kind follows the body: HTML with a 404 is an
        // invalid answer and not a missing record.
        QTest::newRow("404 html") << false << 404 << html << "İstenen kayıt bulunamadı." << gecersiz << false;
        QTest::newRow("409 mesajsız yazma") << true << 409 << mesajsiz << "İşlem mevcut verilerle çakışıyor."
                                            << int(ApiErrorKind::conflict) << false;
        QTest::newRow("422 uzun mesaj")
            << true << 422 << uzun << QString(400, u'x') << int(ApiErrorKind::validation) << false;
        // A status without a text of its own falls back to the general "could not be completed"
        // message.
        QTest::newRow("418 mesajsız") << false << 418 << mesajsiz << api_hata::kIslemTamamlanamadi
                                      << int(ApiErrorKind::unknown) << false;
        // A readable error object under a 500 means the server itself refused, so even a write is
        // not left open.
        QTest::newRow("500 nesne yazma")
            << true << 500 << mesajsiz << "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin."
            << int(ApiErrorKind::server) << false;
        // The same status as in the next row, but a read changes nothing on the server, so its
        // outcome is never in doubt.
        QTest::newRow("503 okuma") << false << 503 << html
                                   << "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin."
                                   << int(ApiErrorKind::server) << false;
        // For a write a 503 stays open even with a readable body, and the message changes to the
        // one for an unanswered write.
        QTest::newRow("503 yazma") << true << 503 << mesajsiz << DepoHata::kYanitsizYazma
                                   << int(ApiErrorKind::server) << true;
        // A success status with an unreadable body: the server may well have written, so the write
        // counts as open in spite of the 200.
        QTest::newRow("okunamayan 200 yazma")
            << true << 200 << html << DepoHata::kYanitsizYazma << gecersiz << true;
    }
    void metinler() {
        QFETCH(bool, yazma);
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, mesaj);
        QFETCH(int, tur);
        QFETCH(bool, belirsiz);
        IstemciOrtami o;
        // The answer is scripted for the method that this row's call uses, POST for gonder and GET
        // for al.
        o.sunucu.yanitla(yazma ? "POST" : "GET", o.yol("/depo/x"), durum, govde);
        const YakalananHata h =
            yazma ? bekle(hatasi(o.istemci.gonder(QStringLiteral("/depo/x"), Json::object())))
                  : bekle(hatasi(o.istemci.al(QStringLiteral("/depo/x"))));
        // Asks for DepoHata itself, not just its base, because belirsiz() is read from it below.
        const std::optional<DepoHata> e = istisna<DepoHata>(h);
        QVERIFY(e);
        QCOMPARE(e->message(), mesaj);
        QCOMPARE(int(e->kind()), tur);
        QCOMPARE(e->kod(), std::optional<int>(durum));
        QCOMPARE(e->belirsiz(), belirsiz);
        // The free function works from the caught exception pointer and has to agree with the
        // error's own flag.
        QCOMPARE(depoBelirsiz(h.ptr), belirsiz);
    }

    void basariliZarfDurumaBakilmaz() {
        IstemciOrtami o;
        // The envelope's success flag decides, not the status: a 404 that says success is handed
        // back as a normal result.
        o.sunucu.zarfYanitla("GET", o.yol("/depo/x"), 404, true, QString(), Json{{"b", 2}});
        const Json zarf = bekle(o.istemci.al(QStringLiteral("/depo/x")));
        QCOMPARE(zarf["data"]["b"], Json(2));
    }

    // Every write carries an operation id; a caller's kept id goes out unchanged.
    void islemKimligi() {
        IstemciOrtami o;
        o.sunucu.zarfYanitla("POST", o.yol("/depo/hareket"), 200, true, QString(), Json::object());
        // Two calls with the same body and no id: the ids must differ, so they are not derived
        // from the content.
        bekle(o.istemci.hareketKaydet(Json{{"kart_id", 1}}));
        bekle(o.istemci.hareketKaydet(Json{{"kart_id", 1}}));
        const QString kimlik = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
        bekle(o.istemci.hareketKaydet(Json{{"kart_id", 1}}, kimlik));
        const QList<AlinanIstek> istekler = o.sunucu.istekler("POST", o.yol("/depo/hareket"));
        QCOMPARE(istekler.size(), 3);
        const QByteArray ilk = istekler[0].baslik("X-Istek-Kimligi");
        // 32 hexadecimal digits and 4 dashes make 36 characters, so an id wrapped in braces would
        // fail here.
        QCOMPARE(ilk.size(), 36);
        QCOMPARE(ilk, ilk.toLower());
        QVERIFY(ilk != istekler[1].baslik("X-Istek-Kimligi"));
        QCOMPARE(istekler[2].baslik("X-Istek-Kimligi"), kimlik.toUtf8());
        QCOMPARE(istekler[2].json(), Json({{"kart_id", 1}})); // the body stays as the caller gave it
    }

    void istekler() {
        IstemciOrtami o;
        o.sunucu.zarfYanitla("GET", o.yol("/depo/kart-coz"), 200, true, QString(), Json::object());
        o.sunucu.zarfYanitla("GET", o.yol("/depo/cari-ara"), 200, true, QString(),
                             Json{{"items", Json::array({Json{{"id", "5"}, {"ad", "X"}}, 3})}});
        o.sunucu.zarfYanitla("GET", o.yol("/depo/hareketler"), 200, true, QString(), Json::object());
        o.sunucu.zarfYanitla("POST", o.yol("/depo/urun-gorsel"), 200, true, QStringLiteral("Tamam"));
        // When the card id is known it is sent alone; the scanned text "869" does not appear in
        // the query.
        bekle(o.istemci.kartCoz(QStringLiteral("869"), 12));
        QCOMPARE(o.sunucu.sonIstek().sorgu.toString(), QStringLiteral("kart_id=12"));
        // The client sends the search text with its spaces; trimming is not its job. In the answer
        // the number 3 is no object and is skipped, and the id "5" given as text is read as 5.
        const QList<CariSecenegi> cariler = bekle(o.istemci.cariAra(QStringLiteral(" a ")));
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("q")), QStringLiteral(" a "));
        QCOMPARE(cariler.size(), 1);
        QCOMPARE(cariler[0].id, 5);
        HareketSorgusu s;
        s.tip = QStringLiteral("fire");
        s.depoId = 3;
        s.sayfa = 2;
        // The query's own map gives the first four parameters, and the client adds partial=1 to
        // ask for the page.
        bekle(o.istemci.hareketler(s));
        QCOMPARE(o.sunucu.sonIstek().sorgu.toString(),
                 QStringLiteral("tip=fire&depo_id=3&sayfa=2&adet=50&partial=1"));
        // The options come from the same path without "partial". That missing parameter is what
        // makes it a different request.
        bekle(o.istemci.hareketSecenekleri());
        QCOMPARE(o.sunucu.sonIstek().sorgu.toString(), QStringLiteral("adet=1"));
        // The call's result is the envelope's message. With no picture and the delete flag false,
        // neither form part may be sent, not even an empty one.
        QCOMPARE(bekle(o.istemci.urunGorsel(std::nullopt, 7, false)), QStringLiteral("Tamam"));
        const QByteArray govde = o.sunucu.sonIstek().govde;
        QVERIFY(govde.contains("name=\"kart_id\""));
        QVERIFY(!govde.contains("name=\"sil\""));
        QVERIFY(!govde.contains("name=\"gorsel\""));
    }

    void lokasyonlar() {
        IstemciOrtami o;
        o.sunucu.zarfYanitla(
            "GET", o.yol("/depo/lokasyonlar"), 200, true, QString(),
            Json{{"items", Json::array({Json{{"id", 3}, {"kod", "A"}}, 7, Json{{"id", 0}}})}});
        // Warehouse 0 means no filter, so the parameter is left out instead of sent as 0. Of the
        // three items one survives: 7 is no object and the last has id 0.
        const QList<DepoLokasyonu> liste = bekle(o.lokasyonlar.liste(0));
        QVERIFY(!o.sunucu.sonIstek().sorgu.hasQueryItem(QStringLiteral("depo_id")));
        QCOMPARE(liste.size(), 1);
        bekle(o.lokasyonlar.liste(2));
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("depo_id")), QStringLiteral("2"));
        // An "items" value that is no list gives an empty result, not an error.
        o.sunucu.zarfYanitla("GET", o.yol("/depo/lokasyonlar"), 200, true, QString(), Json{{"items", "x"}});
        QVERIFY(bekle(o.lokasyonlar.liste(0)).isEmpty());

        o.sunucu.zarfYanitla("POST", o.yol("/depo/lokasyon-kaydet"), 200, true, QString(),
                             Json{{"lokasyon", {{"id", 9}, {"kod", "A-1"}}}});
        // The corridor's spaces are trimmed, and fields left unset, such as raf, go out as empty
        // texts and are not omitted. There is no id key for a new record.
        LokasyonKaydi yeni{.depoId = 2, .koridor = QStringLiteral(" A "), .goz = QStringLiteral("1")};
        QCOMPARE(bekle(o.lokasyonlar.kaydet(yeni)).kod, QStringLiteral("A-1"));
        QCOMPARE(
            o.sunucu.sonIstek().json(),
            Json({{"depo_id", 2}, {"koridor", "A"}, {"raf", ""}, {"goz", "1"}, {"kod", ""}, {"ad", ""}}));
        // With an id the same record is sent again, and its body now opens with the id key.
        yeni.id = 9;
        bekle(o.lokasyonlar.kaydet(yeni));
        QCOMPARE(o.sunucu.sonIstek().json().begin().key(), std::string("id"));

        o.sunucu.zarfYanitla("GET", o.yol("/depo/kart"), 200, true, QString(),
                             Json{{"kart", {{"lokasyon_id", "4"}}}});
        QCOMPARE(bekle(o.lokasyonlar.kartLokasyonId(11)), 4);
        // A card without a location gives 0, the same value the readers use for a missing id.
        o.sunucu.zarfYanitla("GET", o.yol("/depo/kart"), 200, true, QString(), Json{{"kart", {}}});
        QCOMPARE(bekle(o.lokasyonlar.kartLokasyonId(11)), 0);
    }
};

} // namespace tst_depo_istemci

#include "tests/destek/test_kaydi.h"
// The variant without a GUI: these tests need an event loop for the network but no widgets.
QTEST_GUILESS_MAIN(tst_depo_istemci::TstDepoIstemci)
#include "tst_depo_istemci.moc"
