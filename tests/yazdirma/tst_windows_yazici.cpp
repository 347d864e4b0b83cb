// The printer gateway against a print scheduler of the test's own: the list and default, the
// problem texts of stopped and refusing queues, names that must never reach the scheduler, the
// resolution, raw bytes and page jobs read back from what the queue printed.
#include "app/yazdirma/dosya_baskisi.h"
#include "app/yazdirma/windows_yazici.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "platform/yazici_sistemi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/ozel_yazici_sunucusu.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QtTest>

using namespace tarvix;

namespace tst_windows_yazici {

namespace {

// A label printer's driver description that says 300 dpi and nothing of its own resolution
// otherwise.
const char *const kPpd300 = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "ETIKET.PPD"
*Manufacturer: "Deneme"
*Product: "(Etiket)"
*ModelName: "Deneme Etiket 300"
*ShortNickName: "Deneme Etiket 300"
*NickName: "Deneme Etiket 300"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*OpenUI *PageSize: PickOne
*DefaultPageSize: w288h432
*PageSize w288h432/4x6: "<</PageSize[288 432]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*DefaultPageRegion: w288h432
*PageRegion w288h432/4x6: "<</PageSize[288 432]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: w288h432
*ImageableArea w288h432/4x6: "0 0 288 432"
*DefaultPaperDimension: w288h432
*PaperDimension w288h432/4x6: "288 432"
*OpenUI *Resolution: PickOne
*DefaultResolution: 300dpi
*Resolution 300dpi/300 DPI: "<</HWResolution[300 300]>>setpagedevice"
*CloseUI: *Resolution
)ppd";

// Keeps two kinds of answer apart: a problem that durumSorunu returns comes back as its bare text,
// while one it throws gets the "hata: " prefix. No problem at all reads "hazır", the same word the
// durumlar rows expect.
QCoro::Task<QString> durumMetni(QString yazici) {
    try {
        std::optional<QString> s = co_await WindowsYazici::durumSorunu(yazici);
        co_return s.value_or(QStringLiteral("hazır"));
    } catch (const YaziciHatasi &h) {
        co_return QStringLiteral("hata: ") + h.mesaj();
    }
}

// Gives the resolution as decimal text, so that a number and an error message can be compared
// through the same string.
QCoro::Task<QString> dpiMetni(QString yazici) {
    try {
        const int dpi = co_await WindowsYazici::yaziciDpi(yazici);
        co_return QString::number(dpi);
    } catch (const YaziciHatasi &h) {
        co_return QStringLiteral("hata: ") + h.mesaj();
    }
}

// The same text form for page jobs: "tamam" or "hata: " plus the message. Height precedes width,
// so a 40 × 20 mm label is passed as 20, 40.
QCoro::Task<QString> yazdirmaMetni(QString yazici, QList<QImage> goruntuler, double yukseklik,
                                   double genislik, int kopya) {
    try {
        co_await WindowsYazici::yazdir(yazici, goruntuler, QStringLiteral("Deneme"), yukseklik, genislik,
                                       kopya);
        co_return QStringLiteral("tamam");
    } catch (const YaziciHatasi &h) {
        co_return QStringLiteral("hata: ") + h.mesaj();
    }
}

// A page whose number shows as black bars: page n has n bars across its top half.
QImage numaraliSayfa(int n, QSize boyut) {
    QImage g(boyut, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the white has to be laid down before the bars.
    g.fill(Qt::white);
    // The width is split into eight stripes and bar i fills stripe 2i, leaving a white one after
    // it. At 320 pixels a stripe is 40 wide, so page 2 has bars at x 0 to 39 and 80 to 119. Four
    // bars are the limit, since a fifth would start beyond the right edge, and an image narrower
    // than eight pixels gets none.
    const int serit = boyut.width() / 8;
    for (int i = 0; i < n; ++i) {
        for (int y = 0; y < boyut.height() / 2; ++y) {
            for (int x = (2 * i) * serit; x < (2 * i + 1) * serit; ++x)
                g.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    return g;
}

// Reads a page's number back from a rendering: the dark bars across the top half.
int sayfaNumarasi(const QImage &g) {
    // A quarter of the height is the middle of the bars, which end at half height. A slight
    // vertical shift in the rendering therefore does not change the count.
    const int y = g.height() / 4;
    int seritler = 0;
    bool koyu = false;
    for (int x = 0; x < g.width(); ++x) {
        // Smoothed edges come out grey, so the midpoint 128 decides between dark and light. A bar
        // is counted at the step from light to dark, and because koyu starts false, a bar touching
        // the left edge counts too.
        const bool k = qGray(g.pixel(x, y)) < 128;
        if (k && !koyu)
            ++seritler;
        koyu = k;
    }
    return seritler;
}

} // namespace

// The test functions share one scheduler and its queues pile up as they run. Qt calls the slots in
// the order they are declared, and that order matters: the listing expects three queues exactly,
// and the last test stops the scheduler for good. Tests that count jobs use a queue of their own
// or compare with the count taken beforehand.
class TstWindowsYazici : public QObject {
    Q_OBJECT

    test::OzelYaziciSunucusu sunucu_;

private Q_SLOTS:
    void initTestCase() {
        const QString hata = sunucu_.baslat();
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        // The mix of upper and lower case is deliberate input for the listing test, which checks
        // the sort order. "Kasa" is neither first in the alphabet nor first created, so its place
        // at the top of the list can come from being the default.
        for (const char *ad : {"Depo", "Kasa", "belge"})
            QCOMPARE(sunucu_.kuyrukEkle(QString::fromLatin1(ad)), QString());
        // Besides the listing, dosyaVarsayilanaTekIs relies on this default, as it prints without
        // naming a queue.
        QCOMPARE(sunucu_.yonet(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("Kasa")}),
                 QString());
    }

    // First, while only the three queues exist.
    void listeVeVarsayilan() {
        QCOMPARE(WindowsYazici::varsayilanYazici(), std::optional<QString>(QStringLiteral("Kasa")));
        const QList<YaziciBilgisi> liste = WindowsYazici::yazicilar();
        QStringList adlar;
        for (const YaziciBilgisi &y : liste) {
            adlar << y.metin();
            QVERIFY(!y.ag);
        }
        // The default leads, and the rest follow without regard to case: a plain code point sort
        // would put "Depo" before "belge".
        QCOMPARE(adlar, QStringList({QStringLiteral("Kasa (varsayılan)"), QStringLiteral("belge"),
                                     QStringLiteral("Depo")}));
    }

    void durumlar_data() {
        // program is the administration command that brings the queue into the state under test.
        // Empty means the queue is left as created.
        QTest::addColumn<QString>("kuyruk");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("hazır") << QStringLiteral("Hazir") << QString() << QStringLiteral("hazır");
        QTest::newRow("durdurulmuş") << QStringLiteral("Durdurulan") << QStringLiteral("cupsdisable")
                                     << QStringLiteral(
                                            "Yazıcı duraklatılmış (Durdurulan). Sistem yazıcı kuyruğundan "
                                            "\"Devam et\" deyin.");
        QTest::newRow("iş kabul etmiyor") << QStringLiteral("Reddeden") << QStringLiteral("cupsreject")
                                          << QStringLiteral("Yazıcı kullanılamıyor (Reddeden).");
    }
    void durumlar() {
        QFETCH(QString, kuyruk);
        QFETCH(QString, program);
        QFETCH(QString, beklenen);
        // Each row makes its own queue, so a stopped or refusing one cannot affect the other rows.
        QCOMPARE(sunucu_.kuyrukEkle(kuyruk), QString());
        if (!program.isEmpty())
            QCOMPARE(sunucu_.yonet(program, {kuyruk}), QString());
        // The name is padded with spaces and a tab, while the expected texts hold it bare. This
        // checks that the gateway trims the name both for the lookup and for the message.
        QCOMPARE(test::bekle(durumMetni(QStringLiteral("  ") + kuyruk + QStringLiteral("\t"))), beklenen);
        // A queue with a problem must refuse a page job as well, with the same text, this time
        // thrown and therefore prefixed. The ready queue is left out because a print there would
        // succeed.
        if (beklenen != u"hazır")
            QCOMPARE(test::bekle(yazdirmaMetni(kuyruk, {numaraliSayfa(1, {80, 40})}, 5, 10, 1)),
                     QStringLiteral("hata: ") + beklenen);
    }

    void gecersizAdlar_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("gorunen"); // the trimmed name in the texts; empty: blank
        QTest::newRow("boş") << QStringLiteral(" \t ") << QString();
        QTest::newRow("bilinmeyen") << QStringLiteral("Yok") << QStringLiteral("Yok");
        QTest::newRow("yol") << QStringLiteral("../x") << QStringLiteral("../x");
        // Several rows start with "Kasa", a queue that exists. They would be accepted if the name
        // were matched by its beginning or cut at the odd character, so they show that the whole
        // name has to match.
        QTest::newRow("sınıf yolu") << QStringLiteral("Kasa/../../admin")
                                    << QStringLiteral("Kasa/../../admin");
        QTest::newRow("denetim karakteri") << QStringLiteral("Ka\u0001sa") << QStringLiteral("Ka\u0001sa");
        QTest::newRow("satır sonu içeride") << QStringLiteral("Kasa\nDepo") << QStringLiteral("Kasa\nDepo");
        // A name beginning with a dash could be read as an option if it ever reached a command
        // line.
        QTest::newRow("seçenek gibi") << QStringLiteral("-E") << QStringLiteral("-E");
        // Shows as another printer's name.
        QTest::newRow("görünmez boşluk") << QStringLiteral("Ka\u200Bsa") << QStringLiteral("Ka\u200Bsa");
        QTest::newRow("yön değiştiren")
            << QStringLiteral("Kasa\u202Eosed") << QStringLiteral("Kasa\u202Eosed");
        // Very long input must give the ordinary not-found answer, with the name in full in the
        // message.
        const QString uzun(10000, QLatin1Char('x'));
        QTest::newRow("10.000 karakter") << uzun << uzun;
    }
    void gecersizAdlar() {
        QFETCH(QString, ad);
        QFETCH(QString, gorunen);
        // A blank name is an error of its own and is thrown by all three gateway calls, so its
        // text already carries the prefix. For other names this is the status text, which is
        // returned and has none.
        const QString bulunamadi =
            gorunen.isEmpty()
                ? QStringLiteral("hata: Yazıcı seçilmedi.")
                : QStringLiteral("Yazıcı bulunamadı (%1). Yazıcının kurulu ve bağlı olduğunu kontrol edin.")
                      .arg(gorunen);
        QCOMPARE(test::bekle(durumMetni(ad)), bulunamadi);
        // The resolution query words an unknown printer more briefly, without the advice to check
        // the connection.
        QCOMPARE(test::bekle(dpiMetni(ad)),
                 gorunen.isEmpty() ? bulunamadi
                                   : QStringLiteral("hata: Yazıcı bulunamadı (%1).").arg(gorunen));
        // Printing throws the text that the status query returns, so the prefix is added here,
        // except for the blank name, where it is already present.
        QCOMPARE(test::bekle(yazdirmaMetni(ad, {numaraliSayfa(1, {80, 40})}, 5, 10, 1)),
                 gorunen.isEmpty() ? bulunamadi : QStringLiteral("hata: ") + bulunamadi);
        // Calls the layer below the gateway directly with the untrimmed name. It has to turn down
        // the same names by itself, the blank one included, with a result code and no exception.
        QCOMPARE(yaziciSistemi()->hamIs(ad, QStringLiteral("Deneme"), "x"), IsSonucu::Bulunamadi);
    }

    void cozunurluk() {
        QTemporaryFile ppd;
        QVERIFY(ppd.open());
        ppd.write(kPpd300);
        // Closing flushes the description to disk before the scheduler's tools read it by name.
        // The file itself stays until ppd goes out of scope.
        ppd.close();
        QCOMPARE(sunucu_.kuyrukEkle(QStringLiteral("Etiket300"), ppd.fileName()), QString());
        QCOMPARE(test::bekle(dpiMetni(QStringLiteral("Etiket300"))), QStringLiteral("300"));
        // "Kasa" was created without a description file, and the expected answer for it is 203.
        QCOMPARE(test::bekle(dpiMetni(QStringLiteral("Kasa"))), QStringLiteral("203"));
    }

    void hamBaytlarDegismedenGider() {
        QCOMPARE(sunucu_.kuyrukEkle(QStringLiteral("Ham")), QString());
        // Every byte value, a printer command with NUL and ESC, and text in UTF-8.
        QByteArray veri;
        // The counter is an int because a char cannot reach 256. The conversion to char keeps the
        // bit pattern, so the values 128 to 255 are stored unchanged.
        for (int i = 0; i < 256; ++i)
            veri.append(char(i));
        veri += QByteArray("\x1b@\x1d\x56\x00^XA^FDÇay ürün^FS^XZ\r\n", 25);
        veri += QStringLiteral("ğüşıöç").toUtf8();
        QCOMPARE(yaziciSistemi()->hamIs(QStringLiteral("Ham"), QStringLiteral("Fiş"), veri), IsSonucu::Tamam);
        QVERIFY(sunucu_.ciktiBekle(QStringLiteral("Ham"), 1));
        // Comparing whole lists checks two things at once: the queue received a single job, and
        // its bytes equal what was sent.
        QCOMPARE(sunucu_.ciktilar(QStringLiteral("Ham")), QList<QByteArray>{veri});
    }

    // A document file goes to the default queue as one job of its own type, its number above 0;
    // without a default printer no job is made.
    void dosyaVarsayilanaTekIs() {
        QTemporaryDir klasor;
        const QString yol = klasor.filePath(QStringLiteral("fatura.pdf"));
        const QByteArray pdf("%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\n%%EOF\n");
        QFile dosya(yol);
        QVERIFY(dosya.open(QIODevice::WriteOnly) && dosya.write(pdf) == pdf.size());
        // The file is printed by its path, so its content must be on disk before dosyaYazdir is
        // called.
        dosya.close();
        // "Kasa" is shared with other tests, so the new job is recognised by the count going up by
        // one, not by an absolute number.
        const qsizetype once = sunucu_.ciktilar(QStringLiteral("Kasa")).size();
        // The title contains a line break, which must neither stop the job nor split it.
        const int is = test::bekle(dosyaYazdir(yol, QStringLiteral("GIB2024\n42.pdf")));
        QVERIFY(is > 0);
        QVERIFY(sunucu_.ciktiBekle(QStringLiteral("Kasa"), int(once) + 1));
        QCOMPARE(sunucu_.ciktilar(QStringLiteral("Kasa")).constLast(), pdf);

        KayitliYaziciSistemi *kayitli = nullptr;
        {
            // The recording system knows a printer but is given no default, so the 0 below comes
            // from the missing default and not from an empty printer list. The raw pointer
            // outlives the local shared_ptr and is valid only while the installed system keeps its
            // share, so it has to be read before the reset.
            auto k = std::make_shared<KayitliYaziciSistemi>();
            k->yaziciEkle(QStringLiteral("Kasa"));
            kayitli = k.get();
            yaziciSisteminiAyarla(k);
        }
        QCOMPARE(test::bekle(dosyaYazdir(yol, QStringLiteral("x"))), 0);
        QVERIFY(kayitli->dosyaIsleri().isEmpty());
        // The tests that follow need the scheduler's real queues again, so the recording system
        // must not stay installed.
        yaziciSisteminiAyarla(nullptr);
    }

    void sayfalarVeKopyalarTekIs_data() {
        QTest::addColumn<QString>("kuyruk");
        QTest::addColumn<int>("kopya");
        QTest::addColumn<QList<int>>("sira");
        // sira is the expected page order. Copies are collated: the whole set 1, 2 is repeated,
        // rather than 1, 1, 1, 2, 2, 2.
        QTest::newRow("iki sayfa üç kopya") << QStringLiteral("Sayfa3") << 3 << QList<int>{1, 2, 1, 2, 1, 2};
        QList<int> doksanDokuz;
        for (int i = 0; i < 99; ++i)
            doksanDokuz << 1 << 2;
        // A request for 150 copies is expected to be capped at 99, which with two pages makes 198
        // pages in the PDF.
        QTest::newRow("kopya 150 doksan dokuz") << QStringLiteral("Sayfa150") << 150 << doksanDokuz;
    }
    void sayfalarVeKopyalarTekIs() {
        QFETCH(QString, kuyruk);
        QFETCH(int, kopya);
        QFETCH(QList<int>, sira);
        QCOMPARE(sunucu_.kuyrukEkle(kuyruk), QString());
        // 40 × 20 mm at 203 dpi: 319.7 × 159.8 dots.
        const QSize boyut(320, 160);
        // The long wait allows for the 198-page row. Each row prints to its own queue, so the
        // single job expected below must contain all copies.
        QCOMPARE(test::bekle(
                     yazdirmaMetni(kuyruk, {numaraliSayfa(1, boyut), numaraliSayfa(2, boyut)}, 20, 40, kopya),
                     60000),
                 QStringLiteral("tamam"));
        QVERIFY(sunucu_.ciktiBekle(kuyruk, 1, 30000));
        const QList<QByteArray> isler = sunucu_.ciktilar(kuyruk);
        QCOMPARE(isler.size(), 1);

        QBuffer tampon;
        tampon.setData(isler.first());
        QVERIFY(tampon.open(QIODevice::ReadOnly));
        QPdfDocument pdf;
        pdf.load(&tampon);
        QCOMPARE(pdf.status(), QPdfDocument::Status::Ready);
        QCOMPARE(pdf.pageCount(), int(sira.size()));
        // The page is the label, in millimetres: 40 × 20 mm is 113.4 × 56.7 pt.
        const QSizeF nokta = pdf.pagePointSize(0);
        QVERIFY2(qAbs(nokta.width() - 40 / 25.4 * 72) < 0.5 && qAbs(nokta.height() - 20 / 25.4 * 72) < 0.5,
                 qPrintable(QStringLiteral("%1 × %2 pt").arg(nokta.width()).arg(nokta.height())));
        // Each page is rendered at its original 320 × 160, so sayfaNumarasi reads row 40, well
        // inside bars that end at row 79. The numbers read back prove the order, which the page
        // count alone would not.
        QList<int> okunan;
        for (int i = 0; i < pdf.pageCount(); ++i)
            okunan << sayfaNumarasi(pdf.render(i, boyut));
        QCOMPARE(okunan, sira);
    }

    // Last: the scheduler goes away.
    void zamanlayiciYanitVermezken() {
        sunucu_.durdur();
        // With no scheduler the calls differ in how they fail: the list throws, since an empty
        // list would look like a system without printers, while the default printer is simply
        // absent.
        QVERIFY_THROWS_EXCEPTION(YaziciHatasi, WindowsYazici::yazicilar());
        QCOMPARE(WindowsYazici::varsayilanYazici(), std::nullopt);
        // "Kasa" did exist, and the expected text says offline, not "bulunamadı": an unreachable
        // scheduler must not be reported as a missing printer. The status query returns this text
        // and printing throws it.
        QCOMPARE(test::bekle(durumMetni(QStringLiteral("Kasa"))),
                 QStringLiteral("Yazıcı çevrimdışı (Kasa). Yazıcının açık ve bağlı olduğunu kontrol edin."));
        QCOMPARE(
            test::bekle(yazdirmaMetni(QStringLiteral("Kasa"), {numaraliSayfa(1, {80, 40})}, 5, 10, 1)),
            QStringLiteral("hata: Yazıcı çevrimdışı (Kasa). Yazıcının açık ve bağlı olduğunu kontrol edin."));
    }
};

} // namespace tst_windows_yazici

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_windows_yazici::TstWindowsYazici)
#include "tst_windows_yazici.moc"
