/*
 * Drives the connection test window with a fake prober whose delays and answers decide how each
 * step ends. Most tests wait for the report to be saved, or for saving to fail, and then read the
 * widgets, which are found by object name. The report goes either through a saver function handed
 * to the window or, without one, to logs/baglanti_testi.txt under the temporary data folder. The
 * tests cover both the states seen while a run is going on and the final ones.
 */
#include "app/giris/baglanti_testi.h"
#include "app/giris/baglanti_testi_parcalari.h"
#include "app/giris/baglanti_testi_penceresi.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/giris/sahte_yoklayici.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <stdexcept>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_baglanti_testi_penceresi {

namespace {

// Finds the row named "adim_" plus the step key, then the mark inside it. The result is null if
// either is absent, and the first test checks the dns mark before it reads any state.
AdimIsareti *isaret(QWidget &pencere, const QString &anahtar) {
    QWidget *satir = pencere.findChild<QWidget *>(QStringLiteral("adim_") + anahtar);
    return satir ? satir->findChild<AdimIsareti *>(QStringLiteral("isaret")) : nullptr;
}

QLabel *sureEtiketi(QWidget &pencere, const QString &anahtar) {
    QWidget *satir = pencere.findChild<QWidget *>(QStringLiteral("adim_") + anahtar);
    return satir ? satir->findChild<QLabel *>(QStringLiteral("sure")) : nullptr;
}

// A missing label yields "<yok>" instead of a null dereference, so the comparison fails with a
// readable text.
QString metin(QWidget &pencere, const char *ad) {
    auto *etiket = pencere.findChild<QLabel *>(QString::fromLatin1(ad));
    return etiket ? etiket->text() : QStringLiteral("<yok>");
}

} // namespace

class TstBaglantiTestiPenceresi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void adimlariCanliGosterirVeRaporuKaydeder();
    void kopyalaIkiSaniyeKopyalandiDer();
    void sonucKutusuRenkleri_data();
    void sonucKutusuRenkleri();
    void kayitHatasiAltSatirdaGorunur();
    void erkenKapatilincaRaporYineYazilir();
};

void TstBaglantiTestiPenceresi::initTestCase() {
    // Must be set before any window is built, since the expected texts depend on it: the host
    // appears in the subtitle, port 9 in the TCP step, and the plain http scheme makes the tls
    // step be skipped.
    qputenv("TARVIX_API_URL", "http://127.0.0.1:9/api/mobile");
}

void TstBaglantiTestiPenceresi::adimlariCanliGosterirVeRaporuKaydeder() {
    GeciciVeriKlasoru klasor;
    auto yoklayici = std::make_shared<SahteYoklayici>();
    // The delay holds the dns step in its running state long enough for the checks before the
    // wait; with an immediate answer they could meet a later state.
    yoklayici->dnsD.gecikmeMs = 300;
    BaglantiTestiPenceresi pencere(yoklayici);
    pencere.show();

    QCOMPARE(metin(pencere, "altBaslik"), "Bu bilgisayardan 127.0.0.1 adresine giden yol adım adım sınanır.");
    QCOMPARE(pencere.focusWidget(), pencere.findChild<QPushButton *>("kapatDugmesi"));
    QVERIFY(isaret(pencere, "dns"));
    QCOMPARE(isaret(pencere, "dns")->durum(), AdimDurumu::calisiyor);
    QCOMPARE(isaret(pencere, "surum")->durum(), AdimDurumu::bekliyor);
    QVERIFY(!pencere.findChild<SonucKutusu *>()->isVisible());

    // The path is set only once the report is saved, so from here on the marks and the result box
    // can be read in their final state.
    QTRY_VERIFY_WITH_TIMEOUT(pencere.raporYolu().has_value(), 5000);
    const QString yol = klasor.veriKlasoru() + QStringLiteral("/logs/baglanti_testi.txt");
    QCOMPARE(*pencere.raporYolu(), yol);
    for (const char *anahtar : {"dns", "tcp", "https", "depo", "cihaz", "vekil", "surum"})
        QCOMPARE(isaret(pencere, anahtar)->durum(), AdimDurumu::basarili);
    QVERIFY(sureEtiketi(pencere, "dns")->text().endsWith(" ms"));
    // Plain http: the handshake step is skipped, with its grey mark and no duration.
    QCOMPARE(isaret(pencere, "tls")->durum(), AdimDurumu::atlandi);
    QVERIFY(sureEtiketi(pencere, "tls")->isHidden());

    auto *sonuc = pencere.findChild<SonucKutusu *>();
    QVERIFY(sonuc->isVisible());
    QCOMPARE(sonuc->findChild<QLabel *>("ozet")->text(), "Sonuç: Tüm adımlar başarılı.");
    QCOMPARE(sonuc->findChildren<QLabel *>("oneri").size(), 1);
    QCOMPARE(pencere.findChild<QLabel *>("durumYazisi")->toolTip(), "Rapor kaydedildi: " + yol);

    QFile dosya(yol);
    QVERIFY(dosya.open(QIODevice::ReadOnly));
    // The file must hold the same text as the report in memory, encoded as UTF-8.
    QCOMPARE(QString::fromUtf8(dosya.readAll()), pencere.test()->rapor());
}

void TstBaglantiTestiPenceresi::kopyalaIkiSaniyeKopyalandiDer() {
    GeciciVeriKlasoru klasor;
    auto yoklayici = std::make_shared<SahteYoklayici>();
    // Keeps step 1 unfinished while the first copy is made, so that the copied report contains a
    // running step, waiting steps and no final result.
    yoklayici->dnsD.gecikmeMs = 2000;
    // This saver returns a path without writing, so the test leaves no report on disk.
    BaglantiTestiPenceresi pencere(yoklayici, [](const QString &) { return QStringLiteral("/yok"); });
    pencere.kopyalandiSuresiniAyarla(400ms);
    pencere.show();
    auto *kopyala = pencere.findChild<QPushButton *>("kopyalaDugmesi");
    QVERIFY(kopyala);
    QCOMPARE(kopyala->text(), "Kopyala");

    // While the test runs, the report shows the running and waiting steps.
    QTest::mouseClick(kopyala, Qt::LeftButton);
    const QString pano = QGuiApplication::clipboard()->text();
    QVERIFY(pano.contains("[SÜRÜYOR] 1. DNS çözümleme — \n"));
    // The TCP step names the port the program uses.
    QVERIFY(pano.contains("[BEKLİYOR] 2. TCP bağlantısı (9) — \n"));
    QVERIFY(pano.contains("\nSonuç: Test sürüyor…\n"));
    QCOMPARE(kopyala->text(), "Kopyalandı");
    QVERIFY(kopyala->isEnabled());

    // A second copy starts the time afresh.
    QTest::qWait(250);
    QTest::mouseClick(kopyala, Qt::LeftButton);
    QTest::qWait(300);
    // By now about 250 + 300 = 550 ms have passed since the first click, more than the 400 ms set
    // above, but only about 300 ms since the second. The text can still be "Kopyalandı" only if
    // the second click restarted the timer.
    QCOMPARE(kopyala->text(), "Kopyalandı");
    QTRY_COMPARE_WITH_TIMEOUT(kopyala->text(), QStringLiteral("Kopyala"), 1000);
    QVERIFY(!pencere.kopyalandi());
    // The run holds the prober: it ends here, not after the last test.
    QTRY_VERIFY_WITH_TIMEOUT(pencere.test()->bitti(), 5000);
    pencere.reject();
}

void TstBaglantiTestiPenceresi::sonucKutusuRenkleri_data() {
    QTest::addColumn<bool>("dnsHatasi");
    QTest::addColumn<int>("httpsKodu");
    QTest::addColumn<QString>("zemin");
    QTest::addColumn<QString>("ozet");
    QTest::newRow("temiz") << false << 401 << "#ecfdf5"
                           << "Sonuç: Tüm adımlar başarılı.";
    QTest::newRow("uyarı") << false << 426 << "#fffbeb"
                           << "Sonuç: 1 uyarı";
    // The failed dns step gives the one error and the 426 answer the one warning. The tcp step,
    // skipped because of dns, adds to neither count, and the error decides the background colour.
    QTest::newRow("hata") << true << 426 << "#fef2f2"
                          << "Sonuç: 1 hata, 1 uyarı";
}

void TstBaglantiTestiPenceresi::sonucKutusuRenkleri() {
    QFETCH(bool, dnsHatasi);
    QFETCH(int, httpsKodu);
    QFETCH(QString, zemin);
    QFETCH(QString, ozet);
    auto yoklayici = std::make_shared<SahteYoklayici>();
    if (dnsHatasi)
        yoklayici->dnsD.hata = QStringLiteral("Host not found");
    yoklayici->https.durumKodu = httpsKodu;
    // Declared before the window because the saver holds a reference to it and must not outlive
    // it.
    bool kaydedildi = false;
    BaglantiTestiPenceresi pencere(yoklayici, [&kaydedildi](const QString &) {
        kaydedildi = true;
        return QStringLiteral("/rapor.txt");
    });
    pencere.show();
    QTRY_VERIFY_WITH_TIMEOUT(kaydedildi, 5000);
    auto *sonuc = pencere.findChild<SonucKutusu *>();
    QVERIFY(sonuc->isVisible());
    QVERIFY2(sonuc->styleSheet().contains("background:" + zemin), qPrintable(sonuc->styleSheet()));
    QCOMPARE(sonuc->findChild<QLabel *>("ozet")->text(), ozet);
    if (dnsHatasi) {
        QCOMPARE(isaret(pencere, "dns")->durum(), AdimDurumu::hata);
        QCOMPARE(isaret(pencere, "tcp")->durum(), AdimDurumu::atlandi);
        // A skipped step shows no duration, while a failed one still shows how long it took.
        QVERIFY(sureEtiketi(pencere, "tcp")->isHidden());
        QVERIFY(!sureEtiketi(pencere, "dns")->isHidden());
    }
}

void TstBaglantiTestiPenceresi::kayitHatasiAltSatirdaGorunur() {
    auto yoklayici = std::make_shared<SahteYoklayici>();
    const QString uzun = QStringLiteral("Disk dolu:\n") + QString(300, u'x');
    BaglantiTestiPenceresi pencere(
        yoklayici, [&uzun](const QString &) -> QString { throw std::runtime_error(uzun.toStdString()); });
    pencere.show();
    QTRY_VERIFY_WITH_TIMEOUT(pencere.kayitHatasi().has_value(), 5000);
    // The line break becomes a space and the message is cut to 120 characters: 11 for "Disk dolu:
    // ", 108 of the 300 x's, and the ellipsis.
    QCOMPARE(*pencere.kayitHatasi(), "Disk dolu: " + QString(108, u'x') + QStringLiteral("…"));
    QCOMPARE(pencere.findChild<QLabel *>("durumYazisi")->toolTip(),
             "Rapor dosyaya yazılamadı: " + *pencere.kayitHatasi());
    // A failed save leaves no path behind, yet the report can still be copied from the window.
    QVERIFY(!pencere.raporYolu());
    QVERIFY(pencere.findChild<QPushButton *>("kopyalaDugmesi")->isEnabled());
}

void TstBaglantiTestiPenceresi::erkenKapatilincaRaporYineYazilir() {
    GeciciVeriKlasoru klasor;
    auto yoklayici = std::make_shared<SahteYoklayici>();
    // The https step stays running for 300 ms, which leaves time to close the window in the middle
    // of the run.
    yoklayici->httpsD.gecikmeMs = 300;
    QPointer<BaglantiTestiPenceresi> pencere = new BaglantiTestiPenceresi(yoklayici);
    pencere->setAttribute(Qt::WA_DeleteOnClose);
    pencere->show();
    QTRY_COMPARE(isaret(*pencere, "https")->durum(), AdimDurumu::calisiyor);
    pencere->close();
    // The window is deleted on close and the QPointer then turns null. What follows therefore
    // shows that the run goes on and writes its report without the window.
    QTRY_VERIFY(pencere.isNull());

    QFile dosya(klasor.veriKlasoru() + QStringLiteral("/logs/baglanti_testi.txt"));
    QTRY_VERIFY_WITH_TIMEOUT(dosya.exists(), 5000);
    QVERIFY(dosya.open(QIODevice::ReadOnly));
    const QString rapor = QString::fromUtf8(dosya.readAll());
    QVERIFY2(rapor.contains("\nSonuç: Tüm adımlar başarılı.\n"), qPrintable(rapor));
    // The report is written after the run has ended, not at the moment of closing, so no step may
    // still be marked as running.
    QVERIFY(!rapor.contains("[SÜRÜYOR]"));
}

} // namespace tst_baglanti_testi_penceresi

#include "tests/destek/test_kaydi.h"
// Widgets need a full application object, which this macro creates before running the tests.
QTEST_MAIN(tst_baglanti_testi_penceresi::TstBaglantiTestiPenceresi)
#include "tst_baglanti_testi_penceresi.moc"
