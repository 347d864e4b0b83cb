// A rendered shipping label sent through the printer gateway to a queue of the test's own print
// scheduler: the page that comes out is the label's size and its barcodes still read.
#include "app/yazdirma/etiket/etiket_cizici.h"
#include "app/yazdirma/windows_yazici.h"
#include "tests/destek/bekle.h"
#include "tests/destek/ozel_yazici_sunucusu.h"
#include "tests/yazdirma/etiket/barkod_cozucu.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QtTest>

using namespace tarvix;

namespace tst_etiket_baskisi {

namespace {

// Prints one label and turns the outcome into text, so the tests compare a single string: "tamam"
// on success, "hata: " plus the message when the gateway throws YaziciHatasi. Other exception
// types are not caught here. Height comes before width, as in yazdir, and the parameters are taken
// by value so that the coroutine frame owns them across the co_await.
QCoro::Task<QString> bas(QString yazici, QImage etiket, double boyMm, double enMm) {
    try {
        QList<QImage> sayfalar{etiket};
        co_await WindowsYazici::yazdir(yazici, sayfalar, QStringLiteral("Etiket"), boyMm, enMm, 1);
        co_return QStringLiteral("tamam");
    } catch (const YaziciHatasi &h) {
        co_return QStringLiteral("hata: ") + h.mesaj();
    }
}

QCoro::Task<QString> testBas(QString yazici) {
    try {
        co_await WindowsYazici::testSayfasi(yazici, 150, 100);
        co_return QStringLiteral("tamam");
    } catch (const YaziciHatasi &h) {
        co_return QStringLiteral("hata: ") + h.mesaj();
    }
}

} // namespace

// Both tests share one scheduler, started once in initTestCase. Each prints to a queue of its own,
// which is why each can expect exactly one job there whatever order they run in.
class TstEtiketBaskisi : public QObject {
    Q_OBJECT

    test::OzelYaziciSunucusu sunucu_;

private Q_SLOTS:
    void initTestCase() {
        // baslat and kuyrukEkle report failure as text, and an empty string means success. Qt
        // skips the test functions when initTestCase fails, so a scheduler that did not start
        // shows up once, with its reason.
        const QString hata = sunucu_.baslat();
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QCOMPARE(sunucu_.kuyrukEkle(QStringLiteral("Etiket")), QString());
        QCOMPARE(sunucu_.kuyrukEkle(QStringLiteral("Test")), QString());
    }

    void basilanEtiketOkunur() {
        // The number set here is the text looked for in the decoded barcodes at the end, so the
        // two must change together.
        const Json veri{{"takip_no", "1234567"}};
        const Json sablon = Json::object();
        const QImage etiket = test::bekle(EtiketCizici::ciz(veri, sablon, 203));
        // 100 mm at 203 dpi is 100 / 25.4 × 203 = 799.2 dots, hence 799 on both sides.
        QCOMPARE(etiket.size(), QSize(799, 799));
        QCOMPARE(test::bekle(bas(QStringLiteral("Etiket"), etiket, 100, 100), 60000),
                 QStringLiteral("tamam"));
        // A finished yazdir call is not taken as proof of output, so the test waits for the
        // queue's first file before reading it.
        QVERIFY(sunucu_.ciktiBekle(QStringLiteral("Etiket"), 1, 30000));
        const QList<QByteArray> isler = sunucu_.ciktilar(QStringLiteral("Etiket"));
        QCOMPARE(isler.size(), 1);

        // The buffer must be open before load and must outlive the document that reads from it.
        // Declared first, it is destroyed last.
        QBuffer tampon;
        tampon.setData(isler.first());
        QVERIFY(tampon.open(QIODevice::ReadOnly));
        QPdfDocument pdf;
        pdf.load(&tampon);
        QCOMPARE(pdf.status(), QPdfDocument::Status::Ready);
        QCOMPARE(pdf.pageCount(), 1);
        const QSizeF nokta = pdf.pagePointSize(0);
        // 100 mm is 283.5 pt. The half point of tolerance, about 0.18 mm, absorbs rounding on the
        // way to the PDF.
        QVERIFY(qAbs(nokta.width() - 100 / 25.4 * 72) < 0.5 && qAbs(nokta.height() - 100 / 25.4 * 72) < 0.5);
        // Rendering at the label's own dot count maps about one pixel to one printed dot, which
        // keeps narrow bars from being blurred by scaling.
        const QImage sayfa = pdf.render(0, QSize(799, 799));
        QVERIFY(test::code128Coz(sayfa).contains(QStringLiteral("1234567")));
    }

    // The gateway's test print: one page of the label's size under the document name
    // "Tarvix test sayfası", its barcode the time of printing; a blank name is refused before
    // anything is drawn.
    void testSayfasi() {
        QCOMPARE(test::bekle(testBas(QStringLiteral("  ")), 5000), QStringLiteral("hata: Yazıcı seçilmedi."));
        // The barcode holds the minute of printing, which may change while the job runs. Stamps
        // taken before and after cover both cases: a print begun at 12:59:59 may carry 1259 or
        // 1300 as its last four digits.
        const QString once = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmm"));
        QCOMPARE(test::bekle(testBas(QStringLiteral("Test")), 60000), QStringLiteral("tamam"));
        const QString sonra = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmm"));
        QVERIFY(sunucu_.ciktiBekle(QStringLiteral("Test"), 1, 30000));
        const QList<QByteArray> isler = sunucu_.ciktilar(QStringLiteral("Test"));
        QCOMPARE(isler.size(), 1);

        QBuffer tampon;
        tampon.setData(isler.first());
        QVERIFY(tampon.open(QIODevice::ReadOnly));
        QPdfDocument pdf;
        pdf.load(&tampon);
        QCOMPARE(pdf.status(), QPdfDocument::Status::Ready);
        QCOMPARE(pdf.pageCount(), 1);
        QCOMPARE(pdf.metaData(QPdfDocument::MetaDataField::Title).toString(),
                 QStringLiteral("Tarvix test sayfası"));
        // Height before width: 150 high, 100 wide.
        const QSizeF nokta = pdf.pagePointSize(0);
        QVERIFY(qAbs(nokta.width() - 100 / 25.4 * 72) < 0.5 && qAbs(nokta.height() - 150 / 25.4 * 72) < 0.5);
        // 100 × 150 mm at 203 dpi is 799.2 × 1198.8 dots, rounded to 799 × 1199.
        const QStringList kodlar = test::code128Coz(pdf.render(0, QSize(799, 1199)));
        QVERIFY2(kodlar.contains(once) || kodlar.contains(sonra), qPrintable(kodlar.join(u',')));
    }
};

} // namespace tst_etiket_baskisi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_etiket_baskisi::TstEtiketBaskisi)
#include "tst_etiket_baskisi.moc"
