// The package recorder on the recording driver with a hand clock: when a part is cut, the item
// announced before the camera writes, the hand-over with the header's values or the wall clock,
// a refused start, a disconnect, a file written elsewhere and the server's late video id.
#include "app/ekranlar/paketleme/kamera_kaydi.h"
#include "app/ekranlar/paketleme/kamera_yoneticisi.h"
#include "app/ekranlar/paketleme/kayitli_kamera/kayitli_kamera_surucusu.h"
#include "app/ekranlar/paketleme/paketleme_istemci.h"
#include "app/ekranlar/paketleme/pk_klasor.h"
#include "app/ekranlar/paketleme/video_yukleyici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kamera_kaydi {

namespace {

// Drives a KameraKaydi through whole packages and checks the trail it leaves in the upload queue.
// A start goes through the camera manager to its driver, puts an item into the VideoYukleyici
// queue and sends a video-baslat request. A stop turns that item from kayitta into bekliyor, or
// into kalici when the driver wrote no file. Ortam wires these pieces together and gives the
// recorder and the uploader the same clock value, an, which stands still until a test moves it.
const QString kBaslat = QStringLiteral("/api/mobile/paketleme/video-baslat");
const QDateTime kAn(QDate(2026, 12, 27), QTime(12, 0));

// The order of the members matters: kayit is built from kamera, yukleyici and istemci, and its
// callbacks read the plain fields, so it comes last and is destroyed first.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    PaketlemeIstemci istemci{*auth.client};
    VideoYukleyici yukleyici{istemci, varsayilanVideoKlasoru()};
    std::shared_ptr<KayitliKameraSurucusu> surucu = std::make_shared<KayitliKameraSurucusu>();
    KameraYoneticisi kamera{surucu};
    QDateTime an = kAn;
    qint64 firma = 3;
    bool filmeAlabilir = true;
    VideoSinirlari sinirlar;
    int bildirim = 0;
    // The callbacks read the fields when they are called, so a test can change firma,
    // filmeAlabilir or sinirlar after construction and still affect the next start.
    KameraKaydi kayit{kamera, yukleyici, istemci,
                      KameraKaydiBaglami{.firmaId = [this] { return firma; },
                                         .kullaniciId = [] { return qint64(5); },
                                         .filmeAlabilir = [this] { return filmeAlabilir; },
                                         .sinirlar = [this] { return sinirlar; },
                                         .degisti =
                                             [this] {
                                                 ++bildirim;
                                             }}};

    // Both clocks are set before the queue is loaded, and the camera is prepared here because the
    // recorder's start expects one that is already open. The scripted reply hands out video id 9,
    // which teslim looks for in the queue item.
    Ortam() {
        sunucu.yanitla("POST", kBaslat, Yanit::zarf(200, true, {}, Json{{"video_id", 9}, {"offset", 0}}));
        // The recorded file reports 3 s however far the hand clock moves, so a test can tell a
        // duration read from the file from one taken off the clock.
        surucu->kayitSuresi = std::chrono::milliseconds(3000);
        yukleyici.saatAyarla([this] { return an; });
        kayit.saatAyarla([this] { return an; });
        bekle(yukleyici.yukle());
        bekle(kamera.hazirla({}, {}));
    }

    // True means the start ran to its end, not that the camera is recording: reddedilenBaslangic
    // gets true as well. ilk is the number of the package's first part.
    bool baslat(qint64 ilk = 1, qint64 kayitId = 77) {
        return bekle(kayit.baslat(QStringLiteral("Ayşe Yılmaz"), kayitId, QStringLiteral("S-1"), ilk));
    }
    bool bitir() { return bekle(kayit.durdur()); }
    const QList<KuyrukOgesi> &ogeler() const { return yukleyici.ogeler(); }
};

} // namespace

class TstKameraKaydi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected estimate is bits per second times milliseconds over 8000, plus 2 %: 2000000 *
    // 60000 / 8000 = 15000000 bytes, and with the 2 % 15300000.
    void kesme_data() {
        QTest::addColumn<qint64>("bit");
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<qint64>("azamiSn");
        QTest::addColumn<qint64>("tavan");
        QTest::addColumn<qint64>("tahmin");
        QTest::addColumn<bool>("kes");
        QTest::newRow("bir dakika") << qint64(2000000) << qint64(60000) << qint64(900) << qint64(2147483648)
                                    << qint64(15300000) << false;
        // The time limit is inclusive: 900000 ms against 900 s cuts, one millisecond less does
        // not. The size estimate stays far below its ceiling here, so time alone decides.
        QTest::newRow("süre tavanı") << qint64(2000000) << qint64(900000) << qint64(900) << qint64(2147483648)
                                     << qint64(229500000) << true;
        QTest::newRow("süre tavanından önce") << qint64(2000000) << qint64(899999) << qint64(900)
                                              << qint64(2147483648) << qint64(229499745) << false;
        // The size cut comes before the ceiling is reached. Against 16777216 bytes an estimate of
        // 15096000 (just under 90 %) goes on, while 15300000 (about 91 %) cuts.
        QTest::newRow("boyut sınırına az kala") << qint64(8000000) << qint64(14800) << qint64(900)
                                                << qint64(16777216) << qint64(15096000) << false;
        QTest::newRow("boyut sınırı") << qint64(8000000) << qint64(15000) << qint64(900) << qint64(16777216)
                                      << qint64(15300000) << true;
        QTest::newRow("sıfır") << qint64(2000000) << qint64(0) << qint64(900) << qint64(2147483648)
                               << qint64(0) << false;
    }
    void kesme() {
        QFETCH(qint64, bit);
        QFETCH(qint64, ms);
        QFETCH(qint64, azamiSn);
        QFETCH(qint64, tavan);
        QTEST(tahminiBayt(bit, std::chrono::milliseconds(ms)), "tahmin");
        VideoSinirlari s;
        s.azamiSn = azamiSn;
        s.tavanBayt = tavan;
        QTEST(parcaKesilmeli(bit, std::chrono::milliseconds(ms), s), "kes");
    }

    void oncedenDuyurulur() {
        Ortam o;
        QList<KuyrukOgesi> kayitBaslarken;
        // The driver calls this as a recording begins, so the copy shows the queue as it was at
        // that moment and not after the start returned.
        o.surucu->baslarken = [&](const QString &) {
            kayitBaslarken = o.ogeler();
        };
        QVERIFY(o.baslat());
        QCOMPARE(kayitBaslarken.size(), 1);
        QCOMPARE(kayitBaslarken[0].durum, KuyrukDurumu::kayitta);
        QCOMPARE(kayitBaslarken[0].cozunurluk, QStringLiteral("640x360"));
        QCOMPARE(kayitBaslarken[0].kamera, QStringLiteral("Deneme Kamerası"));
        QCOMPARE(kayitBaslarken[0].firmaId, 3);
        // The name carries firm 3, record 77, the hand clock's date and time and part number 1;
        // what follows the last underscore is left open.
        QVERIFY(QFileInfo(kayitBaslarken[0].dosya)
                    .fileName()
                    .startsWith(QStringLiteral("pk_3_77_20261227_120000_1_")));
        QVERIFY(o.kayit.parcaSuruyor());
        QVERIFY(o.kayit.kesmeZamanlayicisiVar());
        QCOMPARE(o.kayit.parcaBitHizi(), 1000000);
        QCOMPARE(o.bildirim, 1);
        QTRY_COMPARE(o.sunucu.istekler("POST", kBaslat).size(), 1);
    }

    void teslim_data() {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<int>("durum");
        QTest::addColumn<qint64>("sureSn");
        QTest::addColumn<QString>("cozunurluk");
        QTest::addColumn<QString>("hata");
        QTest::newRow("başlıktan") << "mp4" << int(KuyrukDurumu::bekliyor) << qint64(3) << "640x360"
                                   << "";
        // With an unreadable header the duration falls back to the clock, while the resolution is
        // still the one known from the open camera.
        QTest::newRow("başlık okunmaz: duvar saati")
            << "bozuk" << int(KuyrukDurumu::bekliyor) << qint64(10) << "640x360"
            << "";
        // Without a file there is nothing to upload, so the item ends as kalici with a message
        // instead of waiting in the queue.
        QTest::newRow("dosya yok") << "yok" << int(KuyrukDurumu::kalici) << qint64(10) << "640x360"
                                   << "Kamera video dosyası üretmedi.";
    }
    void teslim() {
        QFETCH(QString, dosya);
        Ortam o;
        o.surucu->bozukYaz = dosya == u"bozuk";
        o.surucu->dosyaYazma = dosya == u"yok";
        QVERIFY(o.baslat());
        // The request has to reach the server before the stop, so that the id from its reply can
        // be in the item when videoId is compared below.
        QTRY_COMPARE(o.sunucu.istekler("POST", kBaslat).size(), 1);
        // 10.6 s on the clock must come out as 10: the fallback drops the fraction and does not
        // round up to 11.
        o.an = o.an.addMSecs(10600);
        QVERIFY(o.bitir());
        QCOMPARE(o.ogeler().size(), 1);
        const KuyrukOgesi p = o.ogeler()[0];
        QTEST(int(p.durum), "durum");
        QTEST(p.sureSn, "sureSn");
        QTEST(p.cozunurluk, "cozunurluk");
        QTEST(p.sonHata, "hata");
        if (p.durum == KuyrukDurumu::bekliyor) {
            QCOMPARE(p.videoId, std::optional<qint64>(9));
            QCOMPARE(p.boyut, QFileInfo(p.dosya).size());
        }
        QVERIFY(!o.kayit.parcaSuruyor());
        QVERIFY(!o.kayit.kesmeZamanlayicisiVar());
        QCOMPARE(o.bildirim, 2);
    }

    // A refused start takes its announced item back and sends no request, yet the package counts
    // as running, so packing goes on without a film.
    void reddedilenBaslangic() {
        Ortam o;
        o.surucu->kayitHatasi = QStringLiteral("meşgul");
        QVERIFY(o.baslat());
        QVERIFY(o.ogeler().isEmpty());
        QVERIFY(!o.kayit.parcaSuruyor());
        QVERIFY(o.kayit.paketSuruyor());
        QCOMPARE(o.kamera.durum(), KameraDurumu::hata);
        QCOMPARE(o.bildirim, 1);
        QCOMPARE(o.sunucu.istekler("POST", kBaslat).size(), 0);
    }

    void filmeAlinmaz_data() {
        QTest::addColumn<bool>("izin");
        QTest::addColumn<qint64>("firma");
        QTest::newRow("istasyon kapalı") << false << qint64(3);
        QTest::newRow("firma yok") << true << qint64(0);
    }
    // Unlike a refused start, a missing permission or a firm id of 0 stops the recorder before it
    // touches the driver, and no package is kept as running.
    void filmeAlinmaz() {
        QFETCH(bool, izin);
        Ortam o;
        o.filmeAlabilir = izin;
        QFETCH(qint64, firma);
        o.firma = firma;
        // Preparing the camera in Ortam has already made driver calls, so the count is taken here
        // and compared afterwards.
        const qsizetype n = o.surucu->cagrilar().size();
        QVERIFY(o.baslat());
        QVERIFY(o.ogeler().isEmpty());
        QCOMPARE(o.surucu->cagrilar().size(), n);
        QVERIFY(!o.kayit.paketSuruyor());
    }

    void kopma() {
        Ortam o;
        QVERIFY(o.baslat());
        o.surucu->olayGonder(o.surucu->sonAcilan(), QStringLiteral("Kamera bağlantısı kesildi."), true);
        // The clock runs on for 20 s after the camera has gone. The item must still say 3 s, the
        // length of what was filmed.
        o.an = o.an.addSecs(20);
        QVERIFY(o.bitir());
        QCOMPARE(o.ogeler().size(), 1);
        QCOMPARE(o.ogeler()[0].durum, KuyrukDurumu::bekliyor);
        QCOMPARE(o.ogeler()[0].sureSn, 3);
        QVERIFY(o.ogeler()[0].boyut > 0);
    }

    // With a limit of 5 s the check at 4 s does nothing and the one at 5 s ends part 4 and opens
    // part 5 in the same package.
    void parcalara() {
        Ortam o;
        o.sinirlar.azamiSn = 5;
        QVERIFY(o.baslat(4));
        const int bildirim = o.bildirim;
        o.an = o.an.addSecs(4);
        o.kayit.kesmeDenetimi(); // not yet
        o.an = o.an.addSecs(1);
        o.kayit.kesmeDenetimi();
        // kesmeDenetimi is not awaited, so closing the old part and starting the new one finish
        // later in the event loop.
        QTRY_COMPARE(o.ogeler().size(), 2);
        QTRY_VERIFY(o.kayit.parcaSuruyor());
        QCOMPARE(o.kayit.parcaNo(), 5);
        QCOMPARE(o.ogeler()[0].durum, KuyrukDurumu::bekliyor);
        QCOMPARE(o.ogeler()[0].sira, 4);
        QCOMPARE(o.ogeler()[1].durum, KuyrukDurumu::kayitta);
        QCOMPARE(o.ogeler()[1].sira, 5);
        QVERIFY(o.ogeler()[0].dosya != o.ogeler()[1].dosya);
        QCOMPARE(o.bildirim, bildirim + 1); // the new part's start, no notice between
        QTRY_COMPARE(o.sunucu.istekler("POST", kBaslat).size(), 2);
    }

    void durdurSurdur() {
        Ortam o;
        QVERIFY(bekle(o.kayit.surdur())); // nothing to resume
        QVERIFY(o.ogeler().isEmpty());
        // A first part number of 0 is raised to 1.
        QVERIFY(o.baslat(0));
        QCOMPARE(o.kayit.parcaNo(), 1);
        QVERIFY(o.bitir());
        QVERIFY(!o.kayit.paketSuruyor());
        // A stop ends the package but keeps its identity: surdur goes on with record 77 and the
        // next part number, 2.
        QVERIFY(bekle(o.kayit.surdur()));
        QCOMPARE(o.kayit.parcaNo(), 2);
        QCOMPARE(o.ogeler().size(), 2);
        QCOMPARE(o.ogeler()[0].durum, KuyrukDurumu::bekliyor);
        QCOMPARE(o.ogeler()[1].durum, KuyrukDurumu::kayitta);
        QCOMPARE(o.ogeler()[1].kayitId, 77);
        QTRY_COMPARE(o.sunucu.istekler("POST", kBaslat).size(), 2);

        // Another package while this one's part runs: that part ends first.
        QVERIFY(o.baslat(3, 88));
        QCOMPARE(o.ogeler().size(), 3);
        QCOMPARE(o.ogeler()[1].durum, KuyrukDurumu::bekliyor);
        QCOMPARE(o.ogeler()[2].kayitId, 88);
        QCOMPARE(o.ogeler()[2].sira, 3);
    }

    // A recorder that wrote elsewhere (the user's video folder) leaves nothing there.
    void baskaYereYazilan() {
        Ortam o;
        QTemporaryDir disari;
        o.surucu->baskaKlasor = disari.path();
        QVERIFY(o.baslat());
        QVERIFY(o.bitir());
        const KuyrukOgesi p = o.ogeler()[0];
        QCOMPARE(p.durum, KuyrukDurumu::bekliyor);
        QVERIFY(QFileInfo(p.dosya).size() > 0);
        // Neither the group nor other users may read the stored film, so the masked permissions
        // have to come out empty.
        QCOMPARE(QFileInfo(p.dosya).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
        QVERIFY(QDir(disari.path()).isEmpty());
    }

    void gecGelenVideoKimligi() {
        Ortam o;
        o.sunucu.yanitla("POST", kBaslat,
                         Yanit::zarf(200, true, {}, Json{{"video_id", 9}, {"offset", 0}}).gecikmeli(1500));
        // The stop waits for the video id no longer than this. The reply takes 1500 ms, so after
        // 100 ms the item is handed over without an id and the packer is not held up.
        o.kayit.videoBeklemesiAyarla(std::chrono::milliseconds(100));
        QVERIFY(o.baslat());
        QVERIFY(o.bitir());
        QCOMPARE(o.ogeler()[0].durum, KuyrukDurumu::bekliyor);
        QCOMPARE(o.ogeler()[0].videoId, std::nullopt);
    }
};

} // namespace tst_kamera_kaydi

#include "tests/destek/test_kaydi.h"
// The test class has Q_OBJECT inside a .cpp file, so the generated .moc has to be included after
// the class or the program does not link.
QTEST_MAIN(tst_kamera_kaydi::TstKameraKaydi)
#include "tst_kamera_kaydi.moc"
