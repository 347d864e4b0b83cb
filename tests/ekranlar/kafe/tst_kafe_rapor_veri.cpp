#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_rapor_veri.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kafe_rapor_veri {

namespace {

const QString kApi = QStringLiteral("/api/mobile");

// Member order matters: members are built top down and destroyed bottom up. auth needs the running
// server's address, kafe a reference to auth's client and istemci a reference to kafe.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    KafeIstemci kafe{*auth.client};
    KafeRaporIstemci istemci{kafe};

    QString yol(const QString &alt) const { return kApi + QStringLiteral("/kafe/") + alt; }
};

// A page with consecutive ids from ilkId. toplam is the count the server claims and need not match
// adet: sayfa(1, 50, 120) holds ids 1 to 50 of 120.
KafeZListesi sayfa(qint64 ilkId, int adet, qint64 toplam, qint64 no = 1) {
    KafeZListesi l;
    for (int i = 0; i < adet; ++i) {
        KafeZOzeti z;
        z.id = ilkId + i;
        l.items.append(z);
    }
    l.sayfa = no;
    l.toplam = toplam;
    return l;
}

} // namespace

class TstKafeRaporVeri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Lines read leniently: ids below 1 are none, blank names take the list's fallback, numbers
    // come as numbers or in either text notation.
    void satirlar() {
        const KafeGunRaporu r = KafeGunRaporu::json(Json::parse(R"({"tarih":"2025-03-07",
            "ozet":{"adisyon_adedi":"12","ciro":"1.234,50","net":"12.5"},
            "urunler":[{"menu_urun_id":0,"ad":"  ","adet":1.5,"ciro":10},{"ad":"Çay","menu_urun_id":4},7],
            "kategoriler":[{"kategori_id":-1}],"garsonlar":[{"ad":""}],"masalar":[{}],
            "odeme_dagilimi":[{"tip":"","etiket":""},{"tip":"nakit"}],"saatlik":"yok",
            "kdv_dokum":[{"oran":10,"matrah":100,"kdv":10,"toplam":110}]})"));
        QCOMPARE(r.ozet.adisyonAdedi, 12);
        // With both marks present the point groups thousands and the comma is the decimal mark, so
        // "1.234,50" is 1234.5. In "12.5" the lone point is the decimal mark.
        QCOMPARE(r.ozet.ciro, 1234.5);
        QCOMPARE(r.ozet.net, 12.5);
        // The bare 7 is not an object and is dropped, so three entries give two products.
        QCOMPARE(r.urunler.size(), 2);
        QCOMPARE(r.urunler[0].id, std::nullopt);
        QCOMPARE(r.urunler[0].ad, QStringLiteral("Silinmiş ürün"));
        QCOMPARE(r.urunler[0].adet, 1.5);
        QCOMPARE(r.urunler[1].id, std::optional<qint64>(4));
        QCOMPARE(r.kategoriler[0].ad, QStringLiteral("Kategorisiz"));
        QCOMPARE(r.garsonlar[0].ad, QStringLiteral("Atanmamış"));
        QCOMPARE(r.masalar[0].ad, QStringLiteral("Masasız"));
        // The label falls back twice: to the type when blank, as "nakit" below, and to "Diğer"
        // when the type is blank too.
        QCOMPARE(r.odemeler[0].etiket, QStringLiteral("Diğer"));
        QCOMPARE(r.odemeler[1].etiket, QStringLiteral("nakit"));
        // A text where a list belongs reads as no hours instead of failing the whole report.
        QVERIFY(r.saatlik.isEmpty());
        QCOMPARE(r.kdvSatirlari.size(), 1);
        QVERIFY(!r.bos());
        QVERIFY(KafeGunRaporu::json(Json::object()).bos());
    }

    // The peak hour is the first of the greatest turnovers.
    void zirve() {
        const KafeGunRaporu r = KafeGunRaporu::json(
            Json::parse(R"({"saatlik":[{"saat":9,"ciro":50},{"saat":12,"ciro":80},{"saat":19,"ciro":80}]})"));
        // 12 and 19 tie at 80. A scan that replaced the peak on an equal turnover would give 19.
        QCOMPARE(r.zirve()->saat, 12);
        // Without hours the result is an empty optional, so callers must test it before reading
        // the hour.
        QVERIFY(!KafeGunRaporu::json(Json::object()).zirve());
    }

    void zDetay_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<double>("net");
        QTest::addColumn<bool>("yazdirilabilir");
        QTest::addColumn<QString>("baslangic");
        QTest::addColumn<QString>("finans");
        // With an empty "z" the values come from the closing itself: net is 500 - 40 = 460, the
        // period starts at opened_at, and the finance state is finans_durum.
        QTest::newRow("bos yuk") << QByteArray(R"({"kapanis":{"id":3,"brut_satis":500,"iade_toplam":40,
            "opened_at":"2025-03-07 08:00:00","finans_durum":"islendi"},"z":{}})")
                                 << 460.0 << false << QStringLiteral("2025-03-07 08:00:00")
                                 << QStringLiteral("islendi");
        // A net of 0 that is present must stand. Treating 0 as absent would fall back to the gross
        // sales of 500.
        QTest::newRow("net sifir") << QByteArray(R"({"kapanis":{"brut_satis":500},"z":{"net_satis":0,
            "donem":{"baslangic":"2025-03-07 09:00:00"}},"finans":{"durum":"hata"}})")
                                   << 0.0 << true << QStringLiteral("2025-03-07 09:00:00")
                                   << QStringLiteral("hata");
    }
    void zDetay() {
        QFETCH(QByteArray, veri);
        const KafeZDetay d = KafeZDetay::json(Json::parse(veri.toStdString()));
        QTEST(d.netSatis, "net");
        QTEST(d.yazdirilabilir(), "yazdirilabilir");
        QTEST(d.donemBaslangic, "baslangic");
        QTEST(d.finansDurum, "finans");
    }

    // Merging keeps the held order, drops ids already held, and pages on from the newest page.
    void zListesiEkle() {
        KafeZListesi l = sayfa(1, 50, 120);
        QVERIFY(l.dahaVar());
        // The pages hold ids 1 to 50 and 50 to 99, so 50 + 49 new ones make 99.
        l = l.ekle(sayfa(50, 50, 120, 2)); // id 50 repeats
        QCOMPARE(l.items.size(), 99);
        QCOMPARE(l.sayfa, 2);
        // Ids 100 to 120 are 21 new rows: 99 + 21 = 120 reaches the total, and there is no further
        // page.
        l = l.ekle(sayfa(100, 21, 120, 3));
        QCOMPARE(l.items.size(), 120);
        QVERIFY(!l.dahaVar());
        // A server whose count shrank ends the paging.
        QVERIFY(!sayfa(1, 50, 120).ekle(sayfa(51, 10, 55, 2)).dahaVar());
        QCOMPARE(KafeZListesi::json(Json::object()).sayfaBoyutu, 50);
    }

    // An answer without its day is the empty report of the day asked for; the day goes as
    // year-month-day.
    void gunTarihsiz_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("bos") << QByteArray("{}");
        // This answer has sales and a product, yet the report must come out empty: lines with no
        // day of their own are not credited to the day asked for.
        QTest::newRow("tarihsiz satirlar")
            << QByteArray(R"({"ozet":{"adisyon_adedi":4},"urunler":[{"ad":"Çay"}]})");
    }
    void gunTarihsiz() {
        QFETCH(QByteArray, data);
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol(QStringLiteral("rapor/gun")), 200, true, {},
                             nlohmann::ordered_json::parse(data.toStdString()));
        const KafeGunRaporu r = bekle(o.istemci.gun(QDate(2024, 3, 1)));
        QCOMPARE(r.tarih, QStringLiteral("2024-03-01"));
        QVERIFY(r.bos());
        QVERIFY(r.urunler.isEmpty());
        QCOMPARE(o.sunucu.istekler().last().sorguDegeri(QStringLiteral("tarih")),
                 QStringLiteral("2024-03-01"));
    }

    // Failures come as the cafe's error, a refusal with its status and the missing route marked;
    // a read is never repeated.
    void hatalar() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol(QStringLiteral("rapor/z")), 403, false,
                             QStringLiteral("Yetkiniz yok"));
        const std::optional<KafeHata> h = istisna<KafeHata>(bekle(hatasi(o.istemci.zListesi())));
        QVERIFY(h);
        QCOMPARE(h->kod(), std::optional<int>(403));
        // One request in the log shows that the 403 was not retried. The check has to come before
        // the next call adds its own request.
        QCOMPARE(o.sunucu.istekSayisi(), 1);
        // The list and the detail share this route; the detail adds the id. An HTML page with 404
        // is not the server's envelope, which marks the route itself as missing.
        o.sunucu.yanitla("GET", o.yol(QStringLiteral("rapor/z")), 404, QByteArray("<html>404</html>"),
                         {{"Content-Type", "text/html"}});
        const std::optional<KafeHata> yok = istisna<KafeHata>(bekle(hatasi(o.istemci.zDetay(7))));
        QVERIFY(yok && yok->ucYok());
        QCOMPARE(o.sunucu.istekler().last().sorguDegeri(QStringLiteral("id")), QStringLiteral("7"));
    }

    // The stand-in: generated days with their three VAT rates, the day without sales, and the
    // refusal of a waiter.
    void demoGunleri() {
        DemoOturumu oturum(DemoOturumu::ogleAyarlari());
        QVERIFY(oturum.kur(1));
        KafeIstemci kafe(*oturum.auth->client);
        KafeRaporIstemci istemci(kafe);
        const QDate dun = demo::demoBugun().addDays(-1);
        const KafeGunRaporu r = bekle(istemci.gun(dun));
        QCOMPARE(r.tarih, ksGunMetni(dun));
        QVERIFY(r.ozet.adisyonAdedi > 20);
        QCOMPARE(r.garsonlar.size(), 3);
        QList<double> oranlar;
        for (const KafeKdvSatiri &k : r.kdvSatirlari)
            oranlar << k.oran;
        // The comparison covers order too: the rates must arrive ascending.
        QCOMPARE(oranlar, (QList<double>{1, 10, 20}));
        QVERIFY(r.odemeler.size() >= 4);
        QCOMPARE(bekle(istemci.gun(dun)), r); // the same every time
        QVERIFY(bekle(istemci.gun(demo::demoBugun().addDays(-5))).bos());

        // The switch for a large day: 50 products (the server's first 50) and 150 tables.
        HttpIstek anahtar{.yontem = QByteArrayLiteral("POST"),
                          .yol = oturum.sunucu.adres().toString() + QStringLiteral("/_demo/kafe/rapor"),
                          .govde = Json{{"buyuk_gun", true}}};
        const std::optional<HttpYanit> y =
            sinirliBekle(oturum.auth->client->gonder(std::move(anahtar)), 5000);
        QVERIFY(y && y->durum == 200);
        const KafeGunRaporu buyuk = bekle(istemci.gun(dun));
        QCOMPARE(buyuk.urunler.size(), 50);
        QCOMPARE(buyuk.masalar.size(), 150);

        // The second sign-in changes the user, and new clients are then built on the client the
        // session holds.
        QVERIFY(oturum.girisYap(21));
        KafeIstemci garson(*oturum.auth->client);
        KafeRaporIstemci garsonRaporu(garson);
        const std::optional<KafeHata> h = istisna<KafeHata>(bekle(hatasi(garsonRaporu.gun(dun))));
        QVERIFY(h);
        QCOMPARE(h->kod(), std::optional<int>(403));
        QCOMPARE(h->sunucuKodu(), QStringLiteral("KAFE_YETKI"));
    }

private:
    // Outside the slots section, so Qt Test does not run it as a test.
    static QString ksGunMetni(const QDate &g) { return g.toString(QStringLiteral("yyyy-MM-dd")); }
};

} // namespace tst_kafe_rapor_veri

#include "tests/destek/test_kaydi.h"
// Q_OBJECT in a .cpp file needs its generated .moc included after the class, or the meta-object
// code is missing at link time.
QTEST_MAIN(tst_kafe_rapor_veri::TstKafeRaporVeri)
#include "tst_kafe_rapor_veri.moc"
