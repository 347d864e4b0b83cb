// The three automatic-printing reads the label screens share, against the scripted server: their
// requests (the device key only for the settings), a 5xx tried again after 1 s and 2 s, a refusal
// never, and a sign-in of another company (a new session's container) reading all three again.
#include "app/ekranlar/kargo/etiket/kargo_etiket_saglayicilar.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/yazdirma/yerel_baski_ayari_notifier.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_baski_saglayicilari {

namespace {

// Common root of the three reads; the tests add "/ayarlar", "/bekleyenler" or "/gecmis".
const QString kKok = QStringLiteral("/api/mobile/etiket-baski");

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    // Looked up by the handler at each request, so a test may set it after construction but before
    // the provider starts reading. 200 gives the settings, anything else a failed envelope with
    // that status.
    int ayarDurumu = 200;

    Ortam() {
        // The handler keeps this pointer, so the object has to stay where it was built.
        sunucu.isle("GET", kKok + QStringLiteral("/ayarlar"), [this](const AlinanIstek &) {
            return ayarDurumu == 200
                       ? Yanit::zarf(200, true, QString(),
                                     Json{{"aktif", true}, {"tum_kanallar", Json{{"trendyol", "Trendyol"}}}})
                       : Yanit::zarf(ayarDurumu, false, QStringLiteral("Olmadı"));
        });
        sunucu.zarfYanitla("GET", kKok + QStringLiteral("/bekleyenler"), 200, true, QString(),
                           Json{{"yeni", Json::array({Json{{"kanal", "n11"}, {"siparis_no", "N1"}}})},
                                {"birikmis", Json::array()}});
        sunucu.zarfYanitla(
            "GET", kKok + QStringLiteral("/gecmis"), 200, true, QString(),
            Json{{"satirlar",
                  Json::array({Json{{"kanal", "n11"}, {"siparis_no", "N1"}, {"durum", "basildi"}}})}});
    }
    // Counts the requests that really reached the server, which is how the tests tell a new read
    // from a remembered value.
    int sayi(const char *yol) const { return int(sunucu.istekler("GET", kKok + QLatin1String(yol)).size()); }
};

} // namespace

class TstBaskiSaglayicilari : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void istekler() {
        Ortam t;
        // Providers keep their state per container. This one stands for a session and has the
        // sign-in's container as its parent.
        Kapsayici oturum(t.auth.kapsayici, nullptr);
        auto a = baskiAyarlariProvider(oturum).izle(0);
        auto b = baskiBekleyenleriProvider(oturum).izle(0);
        auto g = baskiGecmisiProvider(oturum).izle(0);
        // Waits for all three at once, since their replies may come in any order.
        QVERIFY(QTest::qWaitFor([&] { return a.durum().deger && b.durum().deger && g.durum().deger; }, 5000));
        // The channel map arrives as a list of pairs. value(0) gives an empty pair for an empty
        // list, so a failure shows as a mismatch and not as a crash.
        QCOMPARE(a.durum().deger->tumKanallar.value(0).second, QStringLiteral("Trendyol"));
        QCOMPARE(b.durum().deger->yeni.value(0).siparisNo, QStringLiteral("N1"));
        QCOMPARE(g.durum().deger->value(0).durum, QStringLiteral("basildi"));
        const AlinanIstek ayar = t.sunucu.istekler("GET", kKok + QStringLiteral("/ayarlar")).first();
        // The settings depend on the device, so its key goes along; the check after next shows the
        // pending list is asked for without it.
        QCOMPARE(ayar.sorguDegeri(QStringLiteral("cihaz")), cihazAnahtariProvider(oturum));
        const AlinanIstek bek = t.sunucu.istekler("GET", kKok + QStringLiteral("/bekleyenler")).first();
        QVERIFY(!bek.sorgu.hasQueryItem(QStringLiteral("cihaz")));
        QCOMPARE(bek.sorguDegeri(QStringLiteral("limit")), QStringLiteral("50"));
        QCOMPARE(t.sunucu.istekler("GET", kKok + QStringLiteral("/gecmis"))
                     .first()
                     .sorguDegeri(QStringLiteral("limit")),
                 QStringLiteral("100"));

        // A reload of one reads that one alone.
        baskiGecmisiProvider(oturum).yenile(0);
        // The count reaches 2 as soon as the request arrives, so the wait also asks for the end of
        // loading.
        QVERIFY(QTest::qWaitFor([&] { return t.sayi("/gecmis") == 2 && !g.durum().yukleniyor; }, 5000));
        QCOMPARE(t.sayi("/ayarlar"), 1);
        QCOMPARE(t.sayi("/bekleyenler"), 1);

        // Another company signs in: its session's container reads all three again.
        Kapsayici baska(t.auth.kapsayici, nullptr);
        // The new container shares the parent but none of the values read in the first one. The
        // history ends at 3 because it was already reloaded once above.
        auto a2 = baskiAyarlariProvider(baska).izle(0);
        auto b2 = baskiBekleyenleriProvider(baska).izle(0);
        auto g2 = baskiGecmisiProvider(baska).izle(0);
        QVERIFY(
            QTest::qWaitFor([&] { return a2.durum().deger && b2.durum().deger && g2.durum().deger; }, 5000));
        QCOMPARE(t.sayi("/ayarlar"), 2);
        QCOMPARE(t.sayi("/bekleyenler"), 2);
        QCOMPARE(t.sayi("/gecmis"), 3);
    }

    void yenidenDener_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<int>("istek");
        // The first try and two more make 3 requests; a refusal is final after 1.
        QTest::newRow("500: 1 s ve 2 s sonra") << 500 << 3;
        QTest::newRow("403: hiç") << 403 << 1;
    }

    void yenidenDener() {
        QFETCH(int, durum);
        QFETCH(int, istek);
        Ortam t;
        t.ayarDurumu = durum;
        Kapsayici oturum(t.auth.kapsayici, nullptr);
        QElapsedTimer sure;
        sure.start();
        auto a = baskiAyarlariProvider(oturum).izle(0);
        // The limit of 8 s leaves room for the 1 s and 2 s pauses between the tries.
        QVERIFY(QTest::qWaitFor([&] { return !a.durum().yukleniyor; }, 8000));
        QVERIFY(a.durum().hata);
        QVERIFY(!a.durum().deger);
        QCOMPARE(t.sayi("/ayarlar"), istek);
        // The pauses add up to 3 s; 100 ms are left for timer inaccuracy.
        if (istek == 3)
            QVERIFY(sure.elapsed() >= 2900);
        // A short extra wait, so that a try started after loading had ended would still be
        // counted.
        QTest::qWait(50);
        QCOMPARE(t.sayi("/ayarlar"), istek);
    }
};

} // namespace tst_baski_saglayicilari

#include "tests/destek/test_kaydi.h"
// No window is needed here, so the test runs on a plain QCoreApplication.
QTEST_GUILESS_MAIN(tst_baski_saglayicilari::TstBaskiSaglayicilari)
#include "tst_baski_saglayicilari.moc"
