// The camera manager on the recording driver: the failure table, the quality and aspect rules,
// the measurement kept once per camera, the one chain and a dispose in the middle of a start.
#include "app/ekranlar/paketleme/kamera_surucusu_yukleyici.h"
#include "app/ekranlar/paketleme/kamera_yoneticisi.h"
#include "app/ekranlar/paketleme/kayitli_kamera/kayitli_kamera_surucusu.h"
#include "tests/destek/program_yolu.h"
#include "tests/destek/bekle.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kamera_yoneticisi {

namespace {

// Checks how KameraYoneticisi opens, measures, records with and closes a camera, mostly by
// comparing the exact list of calls its driver received. A prepare lists the cameras, measures an
// unknown one at its largest picture, hands the result to a callback and reopens at the setting
// kaliteSec chose. Ortam's callback folds that result into ayar, so a later prepare in the same
// test finds the camera known. In the call list "ac" is followed by the camera's name and the
// number of the resolution setting, 4 for azami and 1 for yuksek.
const QString kKamera = QStringLiteral("USB Kamera <usb-0000:00:14.0-1>");

// y is a raw pointer because one test has to give the manager up before Ortam ends. Ortam deletes
// whatever y still holds, and deleting null does nothing.
struct Ortam {
    std::shared_ptr<KayitliKameraSurucusu> surucu;
    KameraYoneticisi *y;
    IstasyonAyari ayar;
    QList<std::pair<QString, KameraBilgisi>> kayitlar;
    QTemporaryDir klasor;

    explicit Ortam(int g = 1920, int h = 1080)
        : surucu(
              std::make_shared<KayitliKameraSurucusu>(QList<KayitliKameraSurucusu::Kamera>{{kKamera, g, h}})),
          y(new KameraYoneticisi(surucu)) {
        surucu->kayitSuresi = std::chrono::milliseconds(1000);
    }
    ~Ortam() { delete y; }

    // Keeps each result in kayitlar for counting and also writes it into ayar. Without the second
    // step the next hazirla would see an unknown camera and measure again.
    KameraYoneticisi::BilgiKaydedici kaydedici() {
        return [this](const QString &k, const KameraBilgisi &b) {
            kayitlar << std::pair(k, b);
            ayar = ayar.kameraBilgisiyle(k, b);
        };
    }
    bool hazirla(bool yenidenOlc = false) { return bekle(y->hazirla(ayar, kaydedici(), yenidenOlc)); }
    QString yol() const { return klasor.filePath(QStringLiteral("p.mp4")); }
};

// Notes the order in which tasks end. The task and the name are taken by value, so they live in
// the coroutine even when the caller drops the returned task; biten is a bare pointer, so a test
// has to wait for the entries before its list goes out of scope.
QCoro::Task<> izle(QCoro::Task<> t, QStringList *biten, QString ad) {
    co_await t;
    *biten << ad;
}

} // namespace

class TstKameraYoneticisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The wish is capped by the camera's height, and a height of 0 means not measured yet, so the
    // wish stands. The setting becomes azami when the camera has nothing larger than the chosen
    // quality or when the aspect differs.
    void kalite_data() {
        QTest::addColumn<int>("istenen");
        QTest::addColumn<int>("yukseklik");
        QTest::addColumn<bool>("oran");
        QTest::addColumn<int>("kalite");
        QTest::addColumn<int>("ayar");
        QTest::addColumn<qint64>("bit");
        QTest::addColumn<QString>("uyari");
        using K = VideoKalitesi;
        using A = CozunurlukAyari;
        auto r = [](const char *ad, K w, int y, bool o, K k, A a, qint64 b, const char *u) {
            QTest::newRow(ad) << int(w) << y << o << int(k) << int(a) << b << QString::fromUtf8(u);
        };
        r("bilinmiyor", K::p1080, 0, false, K::p1080, A::cokYuksek, 4000000, "");
        r("1080 kamerada 720", K::p720, 1080, false, K::p720, A::yuksek, 2000000, "");
        r("1080 kamerada 1080", K::p1080, 1080, false, K::p1080, A::azami, 4000000, "");
        r("1080 kamerada 4K", K::p2160, 1080, false, K::p1080, A::azami, 4000000,
          "Kameranız en fazla 1080p destekliyor");
        // A differing aspect changes the picture setting to azami but not the quality: the bit
        // rate stays at the 2000000 of 720p.
        r("oran uyumsuz", K::p720, 1200, true, K::p720, A::azami, 2000000, "");
        // A height of 479 still counts as the 480 quality, the lowest in this table, while the
        // warning names the measured height.
        r("480 kamera", K::p720, 479, false, K::p480, A::azami, 1000000,
          "Kameranız en fazla 479p destekliyor");
        r("4K kamera 1080 ister", K::p1080, 2160, false, K::p1080, A::cokYuksek, 4000000, "");
        r("4K etiketi", K::p2160, 2160, false, K::p2160, A::azami, 8000000, "");
    }
    void kalite() {
        QFETCH(int, istenen);
        QFETCH(int, yukseklik);
        QFETCH(bool, oran);
        const KaliteKarari k = kaliteSec(VideoKalitesi(istenen), yukseklik, oran);
        QTEST(int(k.kalite), "kalite");
        QTEST(int(k.cozunurlukAyari), "ayar");
        QTEST(k.bitHizi, "bit");
        QTEST(k.uyari, "uyari");
    }

    // The aspect check tolerates small differences: 1300x720 is about 1.6 % wider than 16:9 and
    // passes, 1330x720 is about 3.9 % wider and does not. A size with a 0 in it is never reported
    // as different.
    void yardimcilar() {
        QVERIFY(!oranFarkli(0, 720, 1920, 1080));
        QVERIFY(!oranFarkli(1280, 720, 1920, 1080));
        QVERIFY(oranFarkli(1280, 720, 1600, 1200));
        QVERIFY(!oranFarkli(1280, 720, 1300, 720)); // 1.5 % off
        QVERIFY(oranFarkli(1280, 720, 1330, 720));
        QCOMPARE(yukseklikEtiketi(1080), QStringLiteral("1080p"));
        QCOMPARE(yukseklikEtiketi(2160), QStringLiteral("4K"));
        // The 4K label covers a range of heights and ends just below 2400.
        QCOMPARE(yukseklikEtiketi(2399), QStringLiteral("4K"));
        QCOMPARE(yukseklikEtiketi(2400), QStringLiteral("2400p"));
        QCOMPARE(kameraGorunenAd(kKamera), QStringLiteral("USB Kamera"));
        // Just a bracketed part at the end of the name is cut off. At the front it stays, and
        // outer spaces are trimmed in both cases.
        QCOMPARE(kameraGorunenAd(QStringLiteral(" <x> Kamera ")), QStringLiteral("<x> Kamera"));
        QCOMPARE(kameraGorunenAd(QStringLiteral(" Düz ")), QStringLiteral("Düz"));
    }

    // Each failure ends in its state and text, and packing goes on without recording.
    void arizalar_data() {
        QTest::addColumn<QString>("ariza");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("mesaj");
        auto r = [](const char *a, KameraDurumu d, const char *m) {
            QTest::newRow(a) << QString::fromLatin1(a) << int(d) << QString::fromUtf8(m);
        };
        r("liste", KameraDurumu::yok, "Kamera bulunamadı — kayıtsız devam.");
        r("bos", KameraDurumu::yok, "Kamera bulunamadı — kayıtsız devam.");
        r("acma", KameraDurumu::hata, "Kamera açılamadı — kayıtsız devam. (sürücü düştü)");
        r("kayit", KameraDurumu::hata, "Kayıt başlatılamadı — kayıtsız devam.");
        // A failed stop loses the file path but not the camera: the manager stays hazir and can
        // record again.
        r("durdurma", KameraDurumu::hazir, "");
        r("kapatma", KameraDurumu::kapali, "");
        r("olay", KameraDurumu::hata, "Kamera hatası: USB hata");
        r("kopma", KameraDurumu::hata, "Kamera bağlantısı kesildi.");
    }
    // Faults of listing and opening have to be set before hazirla, the others need a camera that
    // is already open. hazirla itself completes in every row, so a caller reads the outcome from
    // durum and mesaj.
    void arizalar() {
        QFETCH(QString, ariza);
        Ortam o;
        const QString hata = QStringLiteral("sürücü düştü");
        if (ariza == u"liste")
            o.surucu->listeHatasi = hata;
        if (ariza == u"bos")
            o.surucu->kameralariAyarla({});
        if (ariza == u"acma")
            o.surucu->acmaHatasi = hata;
        QVERIFY(o.hazirla());
        if (ariza == u"kayit") {
            o.surucu->kayitHatasi = hata;
            QCOMPARE(bekle(o.y->kayitBaslat(o.yol())), false);
        }
        if (ariza == u"durdurma") {
            QVERIFY(bekle(o.y->kayitBaslat(o.yol())));
            o.surucu->durdurmaHatasi = hata;
            QCOMPARE(bekle(o.y->kayitDurdur()), std::nullopt);
            QVERIFY(!o.y->kayitta());
        }
        if (ariza == u"kapatma") {
            o.surucu->kapatmaHatasi = hata;
            QVERIFY(bekle(o.y->kapat()));
        }
        if (ariza == u"olay")
            o.surucu->olayGonder(o.surucu->sonAcilan(), QStringLiteral("Kamera hatası: USB hata"));
        if (ariza == u"kopma") {
            QVERIFY(bekle(o.y->kayitBaslat(o.yol())));
            // The last argument marks the camera as gone, which ends the running recording at
            // once; the later stop has nothing left to ask the driver for.
            o.surucu->olayGonder(o.surucu->sonAcilan(), QStringLiteral("Kamera bağlantısı kesildi."), true);
            QVERIFY(!o.y->kayitta());
            const qsizetype cagri = o.surucu->cagrilar().size();
            QCOMPARE(bekle(o.y->kayitDurdur()), std::nullopt);
            QCOMPARE(o.surucu->cagrilar().size(), cagri); // the driver is not asked
            QVERIFY(QFileInfo(o.yol()).size() > 0);       // what was filmed stays
        }
        QTEST(int(o.y->durum()), "durum");
        QTEST(o.y->mesaj(), "mesaj");
        // Outside hazir there is no preview, and a recording is refused with false.
        if (o.y->durum() != KameraDurumu::hazir) {
            QVERIFY(!o.y->onizleme(nullptr));
            QCOMPARE(bekle(o.y->kayitBaslat(o.yol())), false);
        }
    }

    void olcumBirKez() {
        Ortam o;
        QVERIFY(o.hazirla());
        QCOMPARE(o.y->durum(), KameraDurumu::hazir);
        QCOMPARE(o.kayitlar.size(), 1);
        QCOMPARE(o.kayitlar[0].first, kKamera);
        QCOMPARE(o.kayitlar[0].second, (KameraBilgisi{1920, 1080, false}));
        // Measured at the largest picture, then opened at the wished 720p.
        QCOMPARE(o.surucu->cagrilar(),
                 (QStringList{"kameralar", "ac " + kKamera + " 4", "kapat", "ac " + kKamera + " 1"}));
        QCOMPARE(o.y->onizlemeBoyutu(), QSize(1280, 720));
        QCOMPARE(o.y->kamera(), kKamera);
        QCOMPARE(o.y->karar()->bitHizi, 2000000);
        // Made without a parent, the preview widget belongs to the caller, hence the unique_ptr.
        const std::unique_ptr<QWidget> onizleme(o.y->onizleme(nullptr));
        QVERIFY(onizleme);

        // Known now and open as decided: nothing is opened again; measured again on request.
        QVERIFY(o.hazirla());
        QCOMPARE(o.surucu->cagrilar().mid(4), (QStringList{"kameralar"}));
        QVERIFY(o.hazirla(true));
        QCOMPARE(o.kayitlar.size(), 2);
        // A forced measurement first closes the running 720p picture, opens at the largest, closes
        // again and returns to the wished setting.
        QCOMPARE(o.surucu->cagrilar().mid(5), (QStringList{"kameralar", "kapat", "ac " + kKamera + " 4",
                                                           "kapat", "ac " + kKamera + " 1"}));
    }

    void olcumAzamiyleAyni() {
        Ortam o;
        o.ayar.kalite = VideoKalitesi::p1080;
        QVERIFY(o.hazirla());
        // The measurement's own opening is the decision: it stays open.
        QCOMPARE(o.surucu->cagrilar(), (QStringList{"kameralar", "ac " + kKamera + " 4"}));
        QCOMPARE(o.surucu->sonAyar()->bitHizi, 4000000);
    }

    // The camera is 4:3 while the wished 720p picture is 16:9. The result is saved a second time
    // with the mismatch flag set, and the camera ends at its full 1600x1200 with the 720p bit
    // rate.
    void oranUyumsuz() {
        Ortam o(1600, 1200);
        QVERIFY(o.hazirla());
        QCOMPARE(o.kayitlar.size(), 2);
        QCOMPARE(o.kayitlar[1].second, (KameraBilgisi{1600, 1200, true}));
        QCOMPARE(o.y->karar()->cozunurlukAyari, CozunurlukAyari::azami);
        QCOMPARE(o.y->karar()->bitHizi, 2000000);
        QCOMPARE(o.y->onizlemeBoyutu(), QSize(1600, 1200));
        QCOMPARE(o.surucu->cagrilar().last(), "ac " + kKamera + " 4");
        // Later starts go straight to the largest picture.
        const qsizetype n = o.surucu->cagrilar().size();
        QVERIFY(o.hazirla());
        QCOMPARE(o.surucu->cagrilar().mid(n), (QStringList{"kameralar"}));
        QCOMPARE(o.kayitlar.size(), 2);
    }

    // A chosen camera that is not plugged in gives way to the one that is. That one's size is
    // already in the settings, so it is opened once and nothing is measured or saved.
    void secilenKameraYok() {
        Ortam o;
        o.ayar.kamera = QStringLiteral("Eski Kamera");
        o.ayar.kameralar.insert(kKamera, {1920, 1080, false});
        QVERIFY(o.hazirla());
        QCOMPARE(o.y->kamera(), kKamera);
        QVERIFY(o.kayitlar.isEmpty());
        QCOMPARE(o.surucu->cagrilar(), (QStringList{"kameralar", "ac " + kKamera + " 1"}));
    }

    void kayitta() {
        Ortam o;
        QVERIFY(o.hazirla());
        QVERIFY(bekle(o.y->kayitBaslat(o.yol())));
        QVERIFY(o.y->kayitBaslangici());
        // The refused second start leaves the first recording alone: the stop below still returns
        // its path.
        QCOMPARE(bekle(o.y->kayitBaslat(o.yol())), false); // one at a time
        const qsizetype n = o.surucu->cagrilar().size();
        // Preparing again could reopen the camera and break the film, so it completes without a
        // single driver call.
        QVERIFY(o.hazirla()); // skipped while recording
        QCOMPARE(o.surucu->cagrilar().size(), n);
        QCOMPARE(o.y->durum(), KameraDurumu::hazir);
        QCOMPARE(bekle(o.y->kayitDurdur()), std::optional(o.yol()));
        QVERIFY(QFileInfo(o.yol()).size() > 0);
        QVERIFY(!o.y->kayitBaslangici());
    }

    void zincirSirasi() {
        Ortam o;
        // The delay makes driver calls overlap in time unless the manager queues them; without it
        // the order could come out right by chance.
        o.surucu->gecikme = std::chrono::milliseconds(15);
        // With the size known beforehand a prepare is two calls, a listing and one opening, so the
        // expected list shows the order of the three jobs plainly.
        o.ayar.kameralar.insert(kKamera, {1920, 1080, false});
        QStringList biten;
        izle(o.y->hazirla(o.ayar, {}), &biten, QStringLiteral("hazirla1"));
        izle(o.y->kapat(), &biten, QStringLiteral("kapat"));
        izle(o.y->hazirla(o.ayar, {}), &biten, QStringLiteral("hazirla2"));
        QTRY_COMPARE(biten.size(), 3);
        QCOMPARE(biten, (QStringList{"hazirla1", "kapat", "hazirla2"}));
        QCOMPARE(o.surucu->cagrilar(), (QStringList{"kameralar", "ac " + kKamera + " 1", "kapat", "kameralar",
                                                    "ac " + kKamera + " 1"}));
        QCOMPARE(o.y->durum(), KameraDurumu::hazir);
    }

    // The program's driver from its library: a machine without a camera ends in "yok", and a
    // missing library does too, with its reason logged.
    void platformSurucusu_data() {
        QTest::addColumn<QString>("kutuphane");
        QTest::newRow("kitaplık") << tarvix::test::uygulamaVeriDizini() +
                                         QStringLiteral("/kamera_surucusu.so");
        QTest::newRow("kitaplık yok") << QStringLiteral("/yok/kamera_surucusu.so");
    }
    void platformSurucusu() {
        QFETCH(QString, kutuphane);
        // Both rows end in the same state and text, so a library that cannot be loaded looks to
        // the station like a machine without a camera.
        KameraYoneticisi y(platformKameraSurucusu(kutuphane));
        QVERIFY(bekle(y.hazirla({}, {})));
        QCOMPARE(y.durum(), KameraDurumu::yok);
        QCOMPARE(y.mesaj(), QStringLiteral("Kamera bulunamadı — kayıtsız devam."));
    }

    // A dispose during a running prepare lets it finish, closes the camera, deletes the manager
    // and sends no further signal, so a closed screen is not called back.
    void hazirlarkenBirak() {
        Ortam o;
        o.surucu->gecikme = std::chrono::milliseconds(20);
        // Taking y out of Ortam avoids a double delete, since the manager deletes itself after
        // dispose. The QPointer turns null when that happens.
        QPointer<KameraYoneticisi> y = std::exchange(o.y, nullptr);
        QSignalSpy duyulan(y.data(), &KameraYoneticisi::degisti);
        QStringList biten;
        izle(y->hazirla(o.ayar, o.kaydedici()), &biten, QStringLiteral("hazirla"));
        // The prepare runs up to its first wait inside the call, so the first signal is already
        // there without the event loop.
        QCOMPARE(duyulan.size(), 1); // aciliyor
        y->dispose();
        QTRY_COMPARE(biten.size(), 1);
        QTRY_VERIFY(!y);
        QCOMPARE(duyulan.size(), 1);
        QCOMPARE(o.surucu->acikKameraSayisi(), 0);
        QCOMPARE(o.surucu->cagrilar().last(), QStringLiteral("kapat"));
    }
};

} // namespace tst_kamera_yoneticisi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kamera_yoneticisi::TstKameraYoneticisi)
#include "tst_kamera_yoneticisi.moc"
