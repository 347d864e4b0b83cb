// The channel home's month summary: the record, the month labels and steps, and the read that
// takes only a real summary (a failing status shows the failure, never zeros as figures).
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/pazaryeri/pzm_ana_ozet.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_ozet {

namespace {

// Checks the month summary from its parts up to the read: how the record takes loosely typed JSON,
// how month texts are labelled and stepped, and which server answers count as a summary. The first
// two groups call plain functions on fixed input. The read tests build an Ortam, script one answer
// for this path and run the client's asynchronous call to its end through bekle(). hatasi() turns
// a failure into a value, which pzmOzetHata() then turns into the text for the user.
const QString kYol = QStringLiteral("/api/mobile/pazaryeri/trendyol/ana-sayfa-ozeti");

// The order of the members is the order of construction: the server gives auth its address, and
// both objects are registered in the container before the client is built from it. In destruction
// the client goes first.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    PzmYetenekTazeleme &yetenek = auth.kapsayici.koy(std::make_unique<PzmYetenekTazeleme>());
    PzmIstemci istemci{auth.kapsayici};
};

} // namespace

class TstPazaryeriOzet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One record with mixed value types. A count may come as text ("12") or with a fraction (3.9
    // gives 3); unreadable text and a missing key both give 0, so a bad field does not spoil the
    // rest.
    void kayit() {
        const Json v = Json::parse(R"({
            "ay": "2025-03",
            "sayim": {"toplam": "12", "yeni": 3.9, "iptal": "x"},
            "fatura": {"bekleyen": 3, "gecikmis": 2, "son_gun": 1},
            "bugun": {"siparis": 4, "ciro": "1250.5", "net_kar": -3, "hizmet": 0},
            "dun": [1, 2],
            "en_cok_satan": [{"stok_kart_id": 7, "barkod": "", "sku": "S-1", "adet": 2.5}, 5],
            "ciro_fark": "-40.25", "kar_gor": "true", "kargo_tahmini": true})");
        const PzmAnaOzet z = PzmAnaOzet::json(v);
        QCOMPARE(z.sayi("toplam"), 12);
        QCOMPARE(z.sayi("yeni"), 3);
        QCOMPARE(z.sayi("iptal"), 0);
        QCOMPARE(z.sayi("kargoda"), 0);
        QCOMPARE(z.faturaBekleyen, 3);
        QVERIFY(z.sonGunVar);
        QCOMPARE(z.bugun.ciro, 1250.5);
        QCOMPARE(z.bugun.netKar, -3.0);
        // A service amount of 0 that was sent differs from one that was not sent, hence the
        // optional. "dun" is a list instead of an object and reads as an empty day.
        QVERIFY(z.bugun.hizmet.has_value());
        QVERIFY(!z.dun.hizmet.has_value());
        QCOMPARE(z.dun.siparis, 0);
        // The bare 5 in the list still takes a place, as an entry with stock card 0, so the
        // positions match those of the server's list.
        QCOMPARE(z.enCokSatan.size(), 2);
        // The barcode is empty, so the code falls back to the SKU.
        QCOMPARE(z.enCokSatan.at(0).kod(), QStringLiteral("S-1"));
        QCOMPARE(z.enCokSatan.at(1).stokKartId, 0);
        QCOMPARE(z.ciroFark, -40.25);
        // Only a true flag counts.
        QVERIFY(!z.karGor);
        QVERIFY(z.kargoTahmini);
        // A null "son_gun" counts as not sent, and so does a "fatura" that is not an object. The
        // flag keeps both apart from a real figure.
        QVERIFY(!PzmAnaOzet::json(Json::parse(R"({"fatura": {"son_gun": null}})")).sonGunVar);
        QVERIFY(!PzmAnaOzet::json(Json::parse(R"({"fatura": "x"})")).sonGunVar);
    }

    // Odd month texts are mended, not refused. Month 13 is held at 12 and month 00 at 01; a text
    // without a month gives today's month; an unreadable year gives this year but keeps its month.
    void aylar_data() {
        QTest::addColumn<QString>("ay");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QString>("onceki");
        QTest::addColumn<QString>("sonraki");
        QTest::addColumn<bool>("son");
        // "Today" is fixed: 2025-06-15.
        QTest::newRow("mart") << "2025-03"
                              << "Mart 2025"
                              << "2025-02"
                              << "2025-04" << false;
        QTest::newRow("aralik") << "2024-12"
                                << "Aralık 2024"
                                << "2024-11"
                                << "2025-01" << false;
        QTest::newRow("ocak") << "2025-01"
                              << "Ocak 2025"
                              << "2024-12"
                              << "2025-02" << false;
        QTest::newRow("bu ay") << "2025-06"
                               << "Haziran 2025"
                               << "2025-05"
                               << "2025-07" << true;
        // The flag means "no later month to step to", so it holds for months after today's as
        // well. The next month is still computed.
        QTest::newRow("ileri") << "2026-01"
                               << "Ocak 2026"
                               << "2025-12"
                               << "2026-02" << true;
        // The step starts from the mended month: "2025-13" is read as December 2025, so the next
        // is 2026-01 and the one before 2025-11.
        QTest::newRow("ay 13") << "2025-13"
                               << "Aralık 2025"
                               << "2025-11"
                               << "2026-01" << true;
        QTest::newRow("ay 00") << "2025-00"
                               << "Ocak 2025"
                               << "2024-12"
                               << "2025-02" << false;
        QTest::newRow("kisa") << "2025"
                              << "Haziran 2025"
                              << "2025-05"
                              << "2025-07" << true;
        QTest::newRow("bos") << ""
                             << "Haziran 2025"
                             << "2025-05"
                             << "2025-07" << true;
        // The year comes from today and February is kept: the label says 2025, and since February
        // lies before June the flag is false.
        QTest::newRow("yil harf") << "abcd-02"
                                  << "Şubat 2025"
                                  << "2025-01"
                                  << "2025-03" << false;
    }
    void aylar() {
        QFETCH(QString, ay);
        const QDate bugun(2025, 6, 15);
        QTEST(pzmAyEtiketi(ay, bugun), "etiket");
        QTEST(pzmOncekiAy(ay, bugun), "onceki");
        QTEST(pzmSonrakiAy(ay, bugun), "sonraki");
        QTEST(pzmAySonMu(ay, bugun), "son");
    }

    // Which answers are a summary; a refused one's text.
    void okuma_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("kabul");
        QTest::addColumn<QString>("metin");
        // Status and body decide together. At 200 an object passes with or without the envelope,
        // but "success": false refuses it. The same summary under 503 or 404 is refused, and a
        // list is no summary even at 200.
        QTest::newRow("zarf") << 200 << QByteArray(R"({"success":true,"data":{"sayim":{"toplam":5}}})")
                              << true << "";
        QTest::newRow("zarfsiz") << 200 << QByteArray(R"({"sayim":{"toplam":5}})") << true << "";
        QTest::newRow("success false")
            << 200 << QByteArray(R"({"success":false,"message":"Kapalı"})") << false << "Kapalı";
        QTest::newRow("503 success yok")
            << 503 << QByteArray(R"({"sayim":{"toplam":5}})") << false << "Özet alınamadı.";
        // A refused answer with a message shows that message; the fixed sentence stands in where
        // there is none.
        QTest::newRow("500 mesajli") << 500 << QByteArray(R"({"message":"Veritabanı meşgul"})") << false
                                     << "Veritabanı meşgul";
        QTest::newRow("404 success yok")
            << 404 << QByteArray(R"({"data":{"sayim":{"toplam":5}}})") << false << "Özet alınamadı.";
        QTest::newRow("dizi") << 200 << QByteArray(R"([1,2])") << false << "Özet alınamadı.";
    }
    // The first call is made for its failure, if any, and for the request it sends. The counts are
    // checked before the accepted branch reads again, because that second call adds a request of
    // its own.
    void okuma() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, kabul);
        Ortam o;
        o.sunucu.yanitla("GET", kYol, durum, govde);
        const YakalananHata h =
            bekle(hatasi(o.istemci.anaOzet(QStringLiteral("trendyol"), QStringLiteral("2025-03"))));
        QCOMPARE(!h, kabul);
        // One read, never retried, with the month as its parameter.
        QCOMPARE(o.sunucu.istekSayisi("GET", kYol), 1);
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("ay")), QStringLiteral("2025-03"));
        if (kabul) {
            const PzmAnaOzet z =
                bekle(o.istemci.anaOzet(QStringLiteral("trendyol"), QStringLiteral("2025-03")));
            QCOMPARE(z.sayi("toplam"), 5);
        } else {
            // "metin" is compared for refused rows only, which is why the accepted ones leave it
            // empty.
            QTEST(pzmOzetHata(h.ptr), "metin");
        }
    }

    void baglantiHatasi() {
        Ortam o;
        // The connection is dropped without an answer, so there is neither status nor message. The
        // test asks just for some text, not for a fixed wording.
        o.sunucu.yanitla("GET", kYol, Yanit::dusur());
        const YakalananHata h =
            bekle(hatasi(o.istemci.anaOzet(QStringLiteral("trendyol"), QStringLiteral("2025-03"))));
        QVERIFY(h);
        QVERIFY(!pzmOzetHata(h.ptr).isEmpty());
    }
};

} // namespace tst_pazaryeri_ozet

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazaryeri_ozet::TstPazaryeriOzet)
#include "tst_pazaryeri_ozet.moc"
