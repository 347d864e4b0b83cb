// The automatic screen's firm card without its window: the edits against the saved settings, the
// day options, what a save sends (on the scripted server), the switch's question, and the sample
// label and template the template card shows.
#include "app/ekranlar/kargo/kargo_sablon_firma.h"
#include "app/yazdirma/oto/baski_hata.h"
#include "app/yazdirma/oto/baski_istemci.h"
#include "app/yazdirma/oto/otomatik_baski_durumu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kargo_sablon_firma {

namespace {

// The saved settings the edits are measured against: "trendyol" and "eski" are chosen, but "eski"
// is missing from the offered channels, so it plays the code the server has dropped. The defaults
// are 7 days back and an empty start time.
BaskiAyarlari ayarlar(int geriGun = 7, QString baslangic = {}) {
    return BaskiAyarlari::json(Json{
        {"aktif", false},
        {"kanallar", Json::array({"trendyol", "eski"})},
        {"geri_gun", geriGun},
        {"baslangic_at", baslangic.toStdString()},
        {"yazabilir", true},
        {"tum_kanallar", Json{{"hepsiburada", "Hepsiburada"}, {"n11", "n11"}, {"trendyol", "Trendyol"}}}});
}

} // namespace

// The scripted server is shared by the test methods, so a test that uses it clears it first;
// otherwise replies and recorded requests of an earlier row would be counted.
class TstKargoSablonFirma : public QObject {
    Q_OBJECT
    BetikliSunucu sunucu_;

private Q_SLOTS:
    // What a save sends: only the changed keys; a code the server no longer offers goes after the
    // offered ones; toggling a chip twice leaves the card clean.
    void kayitGovdesi_data() {
        QTest::addColumn<QStringList>("dokunulan"); // chip taps
        QTest::addColumn<int>("gun");               // 0: none chosen
        QTest::addColumn<QByteArray>("govde");      // empty: nothing sent
        QTest::newRow("temiz") << QStringList{} << 0 << QByteArray();
        QTest::newRow("iki kez dokunulan çip") << QStringList{"n11", "n11"} << 0 << QByteArray();
        // Choosing 7 equals the saved value, so it is no change and nothing goes out.
        QTest::newRow("aynı gün") << QStringList{} << 7 << QByteArray();
        QTest::newRow("yalnız gün") << QStringList{} << 14 << QByteArray(R"({"geri_gun":14})");
        // The saved list is trendyol, eski. Adding hepsiburada gives the offered ones in the
        // server's order, hepsiburada then trendyol, and eski after them.
        QTest::newRow("eklenen kanal, bilinmeyen sonda")
            << QStringList{"hepsiburada"} << 0
            << QByteArray(R"({"kanallar":["hepsiburada","trendyol","eski"]})");
        // Tapping a chosen chip removes it: trendyol goes, eski stays, and the changed day travels
        // in the same body.
        QTest::newRow("çıkarılan kanal ve gün")
            << QStringList{"trendyol"} << 3 << QByteArray(R"({"kanallar":["eski"],"geri_gun":3})");
    }

    void kayitGovdesi() {
        QFETCH(QStringList, dokunulan);
        QFETCH(int, gun);
        QFETCH(QByteArray, govde);
        sunucu_.temizle();
        sunucu_.zarfYanitla("POST", QStringLiteral("/api/mobile/etiket-baski/ayarlar"), 200, true, QString(),
                            Json::object());
        AuthOrtami auth(sunucu_.url(QStringLiteral("/api/mobile")));
        BaskiIstemci istemci(*auth.client);
        const BaskiAyarlari a = ayarlar();
        FirmaAyarDuzeni d;
        for (const QString &k : dokunulan)
            d.kanalDegistir(k, a);
        // Zero stands for no choice, so the day is then left untouched.
        if (gun)
            d.gunSec(gun);
        // The dirty mark must agree with the body: dirty exactly when something is to be sent.
        QCOMPARE(d.kirli(a), !govde.isEmpty());
        // The save is also called for clean rows, which proves that the save itself holds back the
        // request and does not rely on a disabled button.
        bekle(d.kaydet(istemci, a));
        const auto istekler = sunucu_.istekler("POST", QStringLiteral("/api/mobile/etiket-baski/ayarlar"));
        QCOMPARE(istekler.size(), govde.isEmpty() ? 0 : 1);
        // Both sides are parsed first, so spacing does not count while the order of the channel
        // list still does.
        if (!govde.isEmpty())
            QCOMPARE(Json::parse(istekler.first().govde.toStdString()), Json::parse(govde.toStdString()));
    }

    // A failed save keeps the edits, so the user can try again.
    void basarisizKayitDuzenlemeyiKorur() {
        sunucu_.temizle();
        sunucu_.zarfYanitla("POST", QStringLiteral("/api/mobile/etiket-baski/ayarlar"), 422, false,
                            QStringLiteral("Kanal geçersiz."), Json::object());
        AuthOrtami auth(sunucu_.url(QStringLiteral("/api/mobile")));
        BaskiIstemci istemci(*auth.client);
        const BaskiAyarlari a = ayarlar();
        FirmaAyarDuzeni d;
        d.kanalDegistir(QStringLiteral("n11"), a);
        // Without this flag a save that threw nothing would skip the catch block and pass
        // unnoticed.
        bool hata = false;
        try {
            bekle(d.kaydet(istemci, a));
        } catch (const BaskiHata &h) {
            hata = true;
            QCOMPARE(baskiHataMetni(h), QStringLiteral("Kanal geçersiz."));
        }
        QVERIFY(hata);
        QVERIFY(d.kirli(a));
        // The edited list keeps the order of the taps, with n11 added at the end; the
        // offered-first order belongs to the body that is sent.
        QCOMPARE(d.kanallar(a), (QList<QString>{"trendyol", "eski", "n11"}));
    }

    void gunSecenekleri() {
        FirmaAyarDuzeni d;
        // A saved value of 10 is not among the usual choices and is slotted in between 7 and 14;
        // the 7 below is already there and must not appear twice.
        QCOMPARE(d.gunSecenekleri(ayarlar(10)), (QList<int>{1, 3, 7, 10, 14, 30}));
        QCOMPARE(d.gunSecenekleri(ayarlar(7)), (QList<int>{1, 3, 7, 14, 30}));
    }

    void anahtarSorusu() {
        // Turning on with no start time saved: the second item tells of older orders and takes its
        // 10 from the settings' day count.
        const FirmaAnahtarSorusu ac = firmaAnahtarSorusu(true, ayarlar(10));
        QCOMPARE(ac.dugme, QStringLiteral("Evet, aç"));
        QCOMPARE(ac.maddeler.value(0),
                 QStringLiteral("Henüz yazıcı bilgisayar tanımlı değil; tanımlanana kadar etiket basılmaz."));
        QCOMPARE(ac.maddeler.value(1), QStringLiteral("Açtığınız andan önceki basılmamış siparişler (son 10 "
                                                      "gün) listelenir; onaylarsanız basılır."));
        // With a start time saved, the question for turning on has exactly three items.
        QCOMPARE(firmaAnahtarSorusu(true, ayarlar(10, QStringLiteral("2026-05-01 10:00:00"))).maddeler.size(),
                 3);
        QVERIFY(firmaAnahtarSorusu(false, ayarlar()).tehlike);
    }

    void ornekVeSablon() {
        OtomatikBaskiDurumu durum;
        // Designated initialisers must follow the order in which the struct declares its fields.
        const BekleyenSiparis s{.kanal = QStringLiteral("n11"),
                                .kanalAdi = QStringLiteral("n11"),
                                .siparisNo = QStringLiteral("555"),
                                .tarih = {},
                                .alici = QStringLiteral("  "),
                                .takipNo = QStringLiteral("TK1")};
        // With no last label in the state, the sample is built from the order. The recipient is
        // only spaces, yet the name must not come out empty.
        Json o = ornekEtiket(durum, s);
        QCOMPARE(o.value("pazaryeri", std::string()), std::string("n11"));
        QCOMPARE(o.value("siparis_no", std::string()), std::string("555"));
        QCOMPARE(o.value("takip_no", std::string()), std::string("TK1"));
        QVERIFY(!o.value("ad_soyad", std::string()).empty());
        // Once the state holds a last label it is returned whole, and the order passed in no
        // longer matters.
        durum.sonEtiket = Json{{"siparis_no", "9"}};
        QCOMPARE(ornekEtiket(durum, s), durum.sonEtiket);

        QCOMPARE(sablonBasligi(Json::object()), QStringLiteral("Varsayılan şablon · 100 × 100 mm"));
        // A name of only spaces counts as no name, so just the size remains.
        QCOMPARE(sablonBasligi(Json{{"ad", " "}, {"en_mm", 100}, {"boy_mm", 150}}),
                 QStringLiteral("100 × 150 mm"));
        // The choice goes by rank: the last template in the state, then the one in the settings,
        // then an empty object when there is neither.
        BaskiAyarlari a = ayarlar();
        a.sablon = Json{{"ad", "Firma"}};
        QCOMPARE(sablonSec(durum, a), a.sablon);
        durum.sonSablon = Json{{"ad", "Son"}};
        QCOMPARE(sablonSec(durum, a), durum.sonSablon);
        QCOMPARE(sablonSec(OtomatikBaskiDurumu{}, std::nullopt), Json::object());
    }
};

} // namespace tst_kargo_sablon_firma

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kargo_sablon_firma::TstKargoSablonFirma)
#include "tst_kargo_sablon_firma.moc"
