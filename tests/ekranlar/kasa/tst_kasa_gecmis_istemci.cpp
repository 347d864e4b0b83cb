/*
 * Checks the receipt history's HTTP calls on their own, without a controller: the query sent, the
 * reply read into a page or a detail, and the error thrown. Each test scripts one reply, makes a
 * KasaGecmisIstemci over the transport of the environment's KasaIstemci and runs the task it
 * returns to the end with bekle. The request can then be read back from the server, while failures
 * are caught by hatasi and unpacked by istisna.
 */
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/gecmis/kasa_gecmis_istemci.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_gecmis_istemci {

namespace {

// The base address that auth's client is given; the scripted paths repeat it because the server
// sees the full path.
const QString kGecmisApi = QStringLiteral("/api/mobile");

struct GecmisIstemciOrtami {
    // Built in this order and destroyed in reverse, so the server outlives the clients that talk
    // to it.
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kGecmisApi)};
    KasaIstemci istemci{*auth.client};
};

} // namespace

class TstKasaGecmisIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The query goes in the documented order; the page is the reply's "data".
    void gecmis() {
        GecmisIstemciOrtami o;
        // The first total is text with a decimal comma and must read as 12.5; the second row has
        // an id alone and must still count as a row.
        o.sunucu.zarfYanitla("GET", kGecmisApi + "/kasa/history", 200, true, QString(), Json::parse(R"({
            "items":[{"id":4,"sale_no":"S-4","total":"12,5","tip":"iade"},{"id":3}],
            "toplam":45,"sayfa_boyutu":20,"sayfa":2,"kapsam":"kendi"})"));
        const KasaGecmisSorgusu sorgu{
            .ilkGun = "2026-03-01", .sonGun = "2026-03-30", .arama = " s-0 ", .kullanici = 2, .sayfa = 2};
        // The client object is a temporary. It lives until the end of the full expression, which
        // includes the wait in bekle.
        const KasaGecmisSayfasi p = bekle(KasaGecmisIstemci(o.istemci.aktarim()).gecmis(sorgu));
        QCOMPARE(p.satirlar.size(), 2);
        QCOMPARE(p.satirlar[0].toplam, 12.5);
        QVERIFY(p.satirlar[0].iadeMi());
        // 45 at 20 a page makes two full pages and one of 5.
        QCOMPARE(p.sayfaSayisi, qint64(3));
        QCOMPARE(p.kapsam, QStringLiteral("kendi"));
        const AlinanIstek istek = o.sunucu.sonIstek();
        QCOMPARE(istek.yontem, QByteArray("GET"));
        // Comparing the whole string checks the order of the fields too, and that the blanks
        // around " s-0 " are gone.
        QCOMPARE(istek.sorgu.toString(QUrl::FullyDecoded),
                 QStringLiteral("tarih1=2026-03-01&tarih2=2026-03-30&q=s-0&kullanici=2&sayfa=2"));
    }

    void fisDetay() {
        GecmisIstemciOrtami o;
        o.sunucu.zarfYanitla("GET", kGecmisApi + "/kasa/history/17", 200, true, QString(), Json::parse(R"({
            "sale":{"id":17,"sale_no":"S-17","total":40},
            "lines":[{"product_id":1,"quantity":2,"iade_edilen":1}],
            "payments":[{"type":"kart","amount":40}],"fis":{"fis_no":"S-17"}})"));
        const KasaFisDetayi d = bekle(KasaGecmisIstemci(o.istemci.aktarim()).fisDetay(17));
        QCOMPARE(d.satir.fisNo, QStringLiteral("S-17"));
        QCOMPARE(d.satirlar.size(), 1);
        // Of 2 sold 1 has come back already, so 1 can still be returned.
        QCOMPARE(d.satirlar[0].iadeEdilebilir, 1.0);
        QCOMPARE(d.odemeler.size(), 1);
        // The server's receipt is kept as the JSON it came in.
        QCOMPARE(d.fis, Json::parse(R"({"fis_no":"S-17"})"));
        QCOMPARE(o.sunucu.sonIstek().yol, kGecmisApi + "/kasa/history/17");
    }

    // "data" that is no object reads as an empty detail rather than failing.
    void bosDetay() {
        GecmisIstemciOrtami o;
        o.sunucu.zarfYanitla("GET", kGecmisApi + "/kasa/history/5", 200, true, QString(),
                             Json::parse("[1,2]"));
        const KasaFisDetayi d = bekle(KasaGecmisIstemci(o.istemci.aktarim()).fisDetay(5));
        QCOMPARE(d.satir.satisId, qint64(0));
        QVERIFY(d.satirlar.isEmpty());
        // Without a receipt fis is an empty object, not a JSON null.
        QVERIFY(d.fis.is_object() && d.fis.empty());
    }

    // Every failure arrives as a KsHata with the server's status and text.
    void hatalar_data() {
        // Picks the call under test: the detail when true, the list when false.
        QTest::addColumn<bool>("detay");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("liste 403")
            << false << 403
            << QByteArray(R"({"success":false,"message":"Yetkiniz yok.","code":"KASA_YETKI"})")
            << "Yetkiniz yok.";
        QTest::newRow("detay 404") << true << 404
                                   << QByteArray(R"({"success":false,"message":"Fiş bulunamadı."})")
                                   << "Fiş bulunamadı.";
        // A refusal under status 200 is still an error, on the strength of "success" being false;
        // its code is then 200.
        QTest::newRow("liste success false")
            << false << 200 << QByteArray(R"({"success":false,"message":"Olmadı."})") << "Olmadı.";
    }
    void hatalar() {
        QFETCH(bool, detay);
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, mesaj);
        GecmisIstemciOrtami o;
        const QString yol = kGecmisApi + (detay ? "/kasa/history/9" : "/kasa/history");
        o.sunucu.yanitla("GET", yol, durum, govde);
        const YakalananHata h =
            detay ? bekle(hatasi(KasaGecmisIstemci(o.istemci.aktarim()).fisDetay(9)))
                  : bekle(hatasi(KasaGecmisIstemci(o.istemci.aktarim()).gecmis(KasaGecmisSorgusu{})));
        // Empty when the exception was of another type, so this is checked before the error is
        // read.
        const std::optional<KsHata> ks = istisna<KsHata>(h);
        QVERIFY(ks);
        QCOMPARE(ks->mesaj(), mesaj);
        // kod() is the HTTP status, not the "code" text of the body: the first row gives 403, not
        // KASA_YETKI.
        QCOMPARE(ks->kod(), std::optional<int>(durum));
    }
};

} // namespace tst_kasa_gecmis_istemci

#include "tests/destek/test_kaydi.h"
// Sockets need an event loop but no widgets.
QTEST_GUILESS_MAIN(tst_kasa_gecmis_istemci::TstKasaGecmisIstemci)
#include "tst_kasa_gecmis_istemci.moc"
