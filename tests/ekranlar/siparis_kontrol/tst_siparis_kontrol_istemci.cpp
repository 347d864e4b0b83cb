// The order-check client against the scripted server: what "ara" makes of found, missing and
// several orders and of refusals, the bodies and limits it sends, the late-cancellation query, and
// the back-on-shelf write with its request id and open outcome.
#include "app/ekranlar/siparis_kontrol/siparis_kontrol_istemci.h"
#include "app/ekranlar/siparis_kontrol/sk_hata.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_siparis_kontrol_istemci {

namespace {

// Ends with a slash, so yol() just appends the endpoint's name: yol("ara") gives
// /api/mobile/siparis-kontrol/ara.
const QString kApi = QStringLiteral("/api/mobile/siparis-kontrol/");

// The order of the members matters: auth is built from the running server's address and istemci
// from auth's client, so each must come after what it uses, and destruction runs the other way. A
// test makes its own Ortam, so scripted answers and recorded requests do not carry over between
// rows.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    SiparisKontrolIstemci istemci{*auth.client};

    QString yol(const char *alt) const { return kApi + QString::fromLatin1(alt); }
};

} // namespace

class TstSiparisKontrolIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ara_data() {
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("karar");
        QTest::addColumn<QString>("mesaj");
        // Here "success": false is not an error: with "bulunamadi" set it becomes a normal result
        // with a verdict. The server's message is kept but trimmed, " Yok ki " becoming "Yok ki".
        QTest::newRow("bulunamadı, success false")
            << QByteArray(R"({"success":false,"bulunamadi":true,"message":" Yok ki "})") << "bulunamadi"
            << "Yok ki";
        // The flag counts as set when it comes as the string "1" too, and without a message the
        // client supplies its own sentence.
        QTest::newRow("bulunamadı, mesajsız")
            << QByteArray(R"({"success":false,"bulunamadi":"1"})") << "bulunamadi"
            << "Bu barkodla eşleşen sipariş yok.";
        QTest::newRow("sonuç yok") << QByteArray(R"({"success":true,"data":{"sonuc":"yok"}})") << "bulunamadi"
                                   << "Bu barkodla eşleşen sipariş yok.";
        // "sonuc" outranks the order fields: the answer also holds an order number and a cancelled
        // state, yet the verdict must be "coklu", not a cancellation.
        QTest::newRow("çoklu, sipariş alanlarıyla")
            << QByteArray(
                   R"({"success":true,"data":{"sonuc":"coklu","siparis_no":"1","durum":{"iptal":true}}})")
            << "coklu"
            << "Bu barkod birden çok siparişle eşleşti. Etiketin tamamını okutun ya da sipariş numarasıyla "
               "arayın.";
        // A found order needs no "sonuc": the verdict comes from the order's own state, and the
        // message stays empty.
        QTest::newRow("bulundu")
            << QByteArray(R"({"success":true,"data":{"durum":{"ortak":"new"},"siparis_no":"9"}})")
            << "gecerli"
            << "";
    }
    void ara() {
        QFETCH(QByteArray, govde);
        Ortam o;
        o.sunucu.yanitla("POST", o.yol("ara"), 200, govde);
        const SkSonuc s = bekle(o.istemci.ara(QStringLiteral("TYE1"), QStringLiteral("7")));
        QTEST(sk_karar::ad(s.karar), "karar");
        QTEST(s.mesaj, "mesaj");
        // No scripted body carries the barcode, so the one in the result has to come from the
        // call's argument.
        QCOMPARE(s.barkod, QStringLiteral("TYE1"));
        const AlinanIstek istek = o.sunucu.sonIstek();
        // The whole body is compared, so an additional field would fail as well. "kalemler" is
        // sent although the caller never gives it, and the second argument travels as "istek_no".
        QCOMPARE(istek.json(), Json({{"barkod", "TYE1"}, {"kalemler", 1}, {"istek_no", "7"}}));
        // A look-up is a read: no request id goes.
        QVERIFY(!istek.baslikVar("X-Istek-Kimligi"));
    }

    void araHatalari_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("mesaj");
        // Status 200 and usable data are not enough: without "success" the answer is a failure.
        QTest::newRow("success yok") << 200 << QByteArray(R"({"data":{"siparis_no":"1"}})")
                                     << "İşlem tamamlanamadı.";
        // The same shape as the first row of ara_data but without "bulunamadi", and that alone
        // turns a verdict into an error. The server's text is passed on.
        QTest::newRow("success false")
            << 200 << QByteArray(R"({"success":false,"message":"Bakım"})") << "Bakım";
        // Valid JSON, but a list where an object is needed, so it is reported as an invalid
        // answer.
        QTest::newRow("liste") << 200 << QByteArray("[1]") << "Sunucudan geçersiz yanıt alındı.";
        QTest::newRow("422") << 422 << QByteArray(R"({"success":false})") << "Geçersiz barkod.";
        // An HTML page with 404 means that the route itself is absent, which gets its own sentence
        // instead of a general "not found".
        QTest::newRow("404 html") << 404 << QByteArray("<html/>")
                                  << "Sipariş Kontrol masaüstü uçları sunucuda henüz etkin değil.";
        // A refusal that says "bulunamadi" is still a refusal.
        QTest::newRow("500 bulunamadı") << 500 << QByteArray(R"({"success":false,"bulunamadi":true})")
                                        << "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.";
    }
    void araHatalari() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        Ortam o;
        // The first byte picks the content type: "<html/>" is sent as text/html, the other bodies
        // with the JSON headers.
        o.sunucu.yanitla("POST", o.yol("ara"), durum, govde,
                         govde.startsWith('<') ? Basliklar{{"Content-Type", "text/html"}} : jsonBasliklari());
        // The failure is turned into a value, so the test can look into it. The optional is empty
        // when no SkHata came, hence the check before h is dereferenced.
        const std::optional<SkHata> h =
            istisna<SkHata>(bekle(hatasi(o.istemci.ara(QStringLiteral("X"), {}))));
        QVERIFY(h);
        QTEST(h->message(), "mesaj");
        // Holds for the 500 row too: a look-up changes nothing on the server, so its failure never
        // leaves an open outcome. Compare rafaDonduBelirsiz, where a 502 on a write does.
        QVERIFY(!h->belirsiz());
        // An empty request number leaves the key out altogether; it is not sent as an empty
        // string.
        QVERIFY(!o.sunucu.sonIstek().json().contains("istek_no"));
    }

    void iptaller() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol("iptaller"), 200, true, QString(),
                             Json{{"iptaller", Json::array({{{"siparis_no", "1"}, {"paketlendi", true}}})},
                                  {"sayfa", 2},
                                  {"sayfa_sayisi", 4}});
        // kopya() takes the fields to change and the page. What is not named keeps its default,
        // which is why the query below still has sadece_paketli=0 and adet=50.
        const SkIptalSorgusu sorgu =
            SkIptalSorgusu{}.kopya({.gun = 7, .pazaryeri = QStringLiteral("n11")}, 2);
        const SkIptalSayfasi p = bekle(o.istemci.iptaller(sorgu));
        QCOMPARE(p.iptaller.size(), 1);
        // The answer carries its own page fields, so the client treats the list as paged by the
        // server and takes the count of 4 from it, though just one row came.
        QVERIFY(p.sunucuSayfali);
        QCOMPARE(p.sayfaSayisi, 4);
        const AlinanIstek istek = o.sunucu.sonIstek();
        QCOMPARE(istek.yontem, QByteArray("GET"));
        // Compared as one string, so the order of the parameters is fixed as well as their values.
        QCOMPARE(istek.sorgu.toString(QUrl::FullyDecoded),
                 QStringLiteral("gun=7&pazaryeri=n11&sadece_paketli=0&sayfa=2&adet=50"));

        // The envelope must say success exactly; a text body is an invalid answer.
        o.sunucu.yanitla("GET", o.yol("iptaller"),
                         QList<Yanit>{Yanit::json(200, {{"data", Json::object()}}),
                                      Yanit::ham(200, "tamam", {{"Content-Type", "text/plain"}})});
        // The two scripted answers are used up in order, one per call. This first one is an object
        // with "data" but no "success".
        std::optional<SkHata> h = istisna<SkHata>(bekle(hatasi(o.istemci.iptaller({}))));
        QVERIFY(h);
        QCOMPARE(h->message(), QStringLiteral("İşlem tamamlanamadı."));
        // The second answer is status 200 with plain text. Its kind is checked too, so that
        // callers can tell an unreadable answer from a refusal.
        h = istisna<SkHata>(bekle(hatasi(o.istemci.iptaller({}))));
        QVERIFY(h);
        QCOMPARE(h->message(), QStringLiteral("Sunucudan geçersiz yanıt alındı."));
        QCOMPARE(h->kind(), ApiErrorKind::invalidResponse);
    }

    void rafaDondu() {
        Ortam o;
        // "tekrar" comes once as the string "1" and once as a real false; both must be read as a
        // boolean.
        o.sunucu.yanitla("POST", o.yol("rafa-dondu"),
                         QList<Yanit>{Yanit::zarf(200, true, QString(), {{"tekrar", "1"}, {"kayit_id", 4}}),
                                      Yanit::zarf(200, true, QString(), {{"tekrar", false}})});
        // A note of blanks counts as no note, so "not" is absent from the body below. The id given
        // by the caller goes into the header unchanged, which lets a repeated attempt carry the
        // same id.
        QVERIFY(bekle(o.istemci.rafaDondu(QStringLiteral("trendyol"), QStringLiteral("TY1"),
                                          QStringLiteral("  "), QStringLiteral("kimlik-1")))
                    .tekrar);
        AlinanIstek istek = o.sunucu.sonIstek();
        QCOMPARE(istek.json(), Json({{"pazaryeri", "trendyol"}, {"siparis_no", "TY1"}}));
        QCOMPARE(istek.baslik("X-Istek-Kimligi"), QByteArray("kimlik-1"));
        // The note is trimmed before sending, " not " becoming "not". No id is passed this time,
        // so the client has to make one.
        QVERIFY(
            !bekle(o.istemci.rafaDondu(QStringLiteral("n11"), QStringLiteral("N1"), QStringLiteral(" not ")))
                 .tekrar);
        istek = o.sunucu.sonIstek();
        QCOMPARE(istek.json(), Json({{"pazaryeri", "n11"}, {"siparis_no", "N1"}, {"not", "not"}}));
        // A generated id has no fixed value to compare with, so its form is checked instead.
        QVERIFY(modulIslemIdGecerli(QString::fromLatin1(istek.baslik("X-Istek-Kimligi"))));
    }

    void rafaDonduBelirsiz_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<bool>("belirsiz");
        // With no answer the write may or may not have reached the server, so the outcome is open.
        // A 502 leaves the same doubt, while a 403 is a clear refusal.
        QTest::newRow("düştü") << 0 << true;
        QTest::newRow("502") << 502 << true;
        QTest::newRow("403") << 403 << false;
    }
    void rafaDonduBelirsiz() {
        QFETCH(int, durum);
        Ortam o;
        // 0 is not an HTTP status; in this table it stands for a connection dropped without an
        // answer.
        if (durum == 0)
            o.sunucu.yanitla("POST", o.yol("rafa-dondu"), Yanit::dusur());
        else
            o.sunucu.yanitla("POST", o.yol("rafa-dondu"), durum, R"({"success":false})");
        const std::optional<SkHata> h = istisna<SkHata>(
            bekle(hatasi(o.istemci.rafaDondu(QStringLiteral("trendyol"), QStringLiteral("TY1")))));
        QVERIFY(h);
        QTEST(h->belirsiz(), "belirsiz");
        // An open outcome shows the one fixed text whatever the cause, while a clear refusal gets
        // the sentence for its status.
        if (h->belirsiz())
            QCOMPARE(h->message(), SkHata::kBelirsiz);
        else
            QCOMPARE(h->message(), QStringLiteral("Bu işlem için yetkiniz yok."));
    }

    // The same dropped connection as the first row of rafaDonduBelirsiz, but on a read: the
    // outcome is not open, and kod() is empty because no HTTP status ever arrived.
    void araYanitsiz() {
        Ortam o;
        o.sunucu.yanitla("POST", o.yol("ara"), Yanit::dusur());
        const std::optional<SkHata> h =
            istisna<SkHata>(bekle(hatasi(o.istemci.ara(QStringLiteral("X"), {}))));
        QVERIFY(h);
        QVERIFY(!h->belirsiz());
        QVERIFY(!h->kod());
    }
};

} // namespace tst_siparis_kontrol_istemci

#include "tests/destek/test_kaydi.h"
// Runs with a QCoreApplication, since nothing here needs a window. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_siparis_kontrol_istemci::TstSiparisKontrolIstemci)
#include "tst_siparis_kontrol_istemci.moc"
