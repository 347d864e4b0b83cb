// The gateway's own rules over the recording printer system: problem order, sizes, copies, the
// one-to-one rule and the black-and-white conversion.
#include "app/yazdirma/siyah_beyaz.h"
#include "app/yazdirma/windows_yazici.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/destek/bekle.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace tarvix;

namespace tst_windows_yazici_kurallari {

namespace {

// The colour goes into a premultiplied buffer, and the callers here pass only opaque colours, so
// the stored channel values equal the ones asked for.
QImage duzRenk(int w, int h, QColor renk) {
    QImage g(w, h, QImage::Format_ARGB32_Premultiplied);
    g.fill(renk);
    return g;
}

// Turns the outcome of a print into text: empty for success, the YaziciHatasi message for a
// refusal. Parameters are taken by value because a coroutine keeps its own copies across
// suspension, where a reference to a caller's temporary could dangle. Height comes before width,
// as in yazdir itself, so callers that think in width × height have to swap them. An exception of
// another type is not turned into text and fails the test instead.
QCoro::Task<QString> yazdirmaHatasi(QString yazici, QList<QImage> goruntuler, double yukseklik,
                                    double genislik, int kopya) {
    try {
        // The await has to stay inside the try. Handing the task back unawaited would leave the
        // block before a late exception arrives.
        co_await WindowsYazici::yazdir(yazici, goruntuler, QString(), yukseklik, genislik, kopya);
    } catch (const YaziciHatasi &h) {
        co_return h.mesaj();
    }
    co_return QString();
}

// Replaces "no problem" with the word "hazır", so a data row can hold either outcome in a single
// string column.
QCoro::Task<QString> durumMetni(QString yazici) {
    std::optional<QString> s = co_await WindowsYazici::durumSorunu(yazici);
    co_return s.value_or(QStringLiteral("hazır"));
}

} // namespace

// Each test drives the static WindowsYazici functions and reads the result back from sistem_, the
// recording system that init() installs globally. The fixture keeps a shared pointer to it so a
// test can change printers, states and failures after installation and inspect the recorded jobs.
class TstWindowsYaziciKurallari : public QObject {
    Q_OBJECT

    std::shared_ptr<KayitliYaziciSistemi> sistem_;

private Q_SLOTS:
    // Qt Test runs this before every test function and every data row, so recorded jobs, failure
    // switches and extra printers do not leak from one row to the next. Each of them starts with
    // the single printer "Etiket".
    void init() {
        sistem_ = std::make_shared<KayitliYaziciSistemi>();
        sistem_->yaziciEkle(QStringLiteral("Etiket"));
        yaziciSisteminiAyarla(sistem_);
    }
    // Takes the recording system out of the global slot again, so nothing later in the same
    // process prints into an old fixture.
    void cleanup() { yaziciSisteminiAyarla(nullptr); }

    // Four printers are registered but three are listed: the one whose name is only spaces is
    // dropped. The default comes first and the rest follow without regard to case. A plain
    // character comparison would put "Etiket" before "belge", since capital letters sort ahead of
    // small ones.
    void liste() {
        sistem_->yaziciEkle(QStringLiteral("Kasa"));
        sistem_->yaziciEkle(QStringLiteral("  "));
        sistem_->yaziciEkle(QStringLiteral("belge"), true);
        // The surrounding spaces are deliberate: the default must still match the printer "Kasa",
        // get its suffix in the list and come back trimmed.
        sistem_->varsayilaniAyarla(QStringLiteral(" Kasa "));
        const QList<YaziciBilgisi> liste = WindowsYazici::yazicilar();
        QCOMPARE(liste.size(), 3);
        QCOMPARE(liste[0].metin(), QStringLiteral("Kasa (varsayılan)"));
        QCOMPARE(liste[1].metin(), QStringLiteral("belge [ağ]"));
        QCOMPARE(liste[2].metin(), QStringLiteral("Etiket"));
        QCOMPARE(WindowsYazici::varsayilanYazici(), std::optional<QString>(QStringLiteral("Kasa")));

        sistem_->listeHatasiAyarla(true);
        // This check proves that the call throws. The try block after it only looks at the
        // message, and would pass silently if nothing were thrown.
        QVERIFY_THROWS_EXCEPTION(YaziciHatasi, WindowsYazici::yazicilar());
        // What the screens show of it says so once.
        try {
            WindowsYazici::yazicilar();
        } catch (const YaziciHatasi &h) {
            QCOMPARE(yaziciListesiHataMetni(h.mesaj()), QStringLiteral("Yazıcı listesi alınamadı."));
        }
        // A message that carries a reason of its own is appended after a colon. The general
        // message checked above stays a single sentence instead of being repeated behind itself.
        QCOMPARE(yaziciListesiHataMetni(QStringLiteral("CUPS yanıt vermiyor.")),
                 QStringLiteral("Yazıcı listesi alınamadı: CUPS yanıt vermiyor."));
        // A default name of spaces must come back as no value, not as blank text. The listing
        // failure is still switched on here, so this also shows that asking for the default does
        // not throw when the list does.
        sistem_->varsayilaniAyarla(QStringLiteral("   "));
        QCOMPARE(WindowsYazici::varsayilanYazici(), std::nullopt);
    }

    // Most rows combine two problems to fix which one wins. From strongest to weakest the order is
    // offline, paused or stopped, out of paper, jam, open cover, not accepting jobs, being
    // deleted. Only one message is shown, so moving a check in the gateway changes the text of
    // some row.
    void sorunSirasi_data() {
        QTest::addColumn<QStringList>("nedenler");
        QTest::addColumn<bool>("durdu");
        QTest::addColumn<bool>("kabul");
        QTest::addColumn<QString>("beklenen");
        const QString p =
            QStringLiteral("Yazıcı duraklatılmış (Etiket). Sistem yazıcı kuyruğundan \"Devam et\" deyin.");
        QTest::newRow("hazır") << QStringList() << false << true << QStringLiteral("hazır");
        // Reasons outside the known problems, such as low toner, must not block printing.
        QTest::newRow("başka nedenler hazır sayılır")
            << QStringList{QStringLiteral("toner-low"), QStringLiteral("other")} << false << true
            << QStringLiteral("hazır");
        // The weaker problem is present twice here, as the reason "paused" and as the stopped
        // state, and offline still wins.
        QTest::newRow("çevrimdışı ve duraklatılmış")
            << QStringList{QStringLiteral("offline"), QStringLiteral("paused")} << true << true
            << QStringLiteral("Yazıcı çevrimdışı (Etiket). Yazıcının açık ve bağlı olduğunu kontrol edin.");
        // The reasons are listed with the weaker one first, so a check that simply took the first
        // entry of the list would fail.
        QTest::newRow("duraklatılmış ve kağıt yok")
            << QStringList{QStringLiteral("media-empty"), QStringLiteral("paused")} << false << true << p;
        // A stopped printer that gives no reason gets the same text as a paused one.
        QTest::newRow("durdurulmuş") << QStringList() << true << true << p;
        QTest::newRow("kağıt yok ve sıkışma")
            << QStringList{QStringLiteral("media-jam"), QStringLiteral("media-empty")} << false << true
            << QStringLiteral("Yazıcıda kağıt/etiket bitmiş (Etiket).");
        QTest::newRow("sıkışma ve kapak")
            << QStringList{QStringLiteral("cover-open"), QStringLiteral("media-jam")} << false << true
            << QStringLiteral("Yazıcıda kağıt sıkışmış (Etiket).");
        QTest::newRow("kapak ve kabul etmiyor") << QStringList{QStringLiteral("door-open")} << false << false
                                                << QStringLiteral("Yazıcının kapağı açık (Etiket).");
        // Refusing jobs outranks deletion. The next row keeps the same reason but accepts jobs,
        // and only then does the deletion message appear.
        QTest::newRow("kabul etmiyor ve siliniyor")
            << QStringList{QStringLiteral("deleting")} << false << false
            << QStringLiteral("Yazıcı kullanılamıyor (Etiket).");
        QTest::newRow("siliniyor") << QStringList{QStringLiteral("deleting")} << false << true
                                   << QStringLiteral("Yazıcı siliniyor (Etiket).");
    }
    // Each row is checked through the status query and, when it names a problem, through a real
    // print call, so the two paths cannot drift apart in wording or order.
    void sorunSirasi() {
        QFETCH(QStringList, nedenler);
        QFETCH(bool, durdu);
        QFETCH(bool, kabul);
        QFETCH(QString, beklenen);
        YaziciDurumBilgisi b;
        b.nedenler = nedenler;
        b.durum = durdu ? YaziciDurumBilgisi::Durum::Durdu : YaziciDurumBilgisi::Durum::Bos;
        b.isKabulEdiyor = kabul;
        sistem_->durumAyarla(QStringLiteral("Etiket"), b);
        // The padded name shows that the lookup trims it. The message has "(Etiket)" without the
        // spaces.
        QCOMPARE(test::bekle(durumMetni(QStringLiteral(" Etiket "))), beklenen);
        // The same problem stops a print job before anything is sent.
        if (beklenen != u"hazır") {
            QCOMPARE(
                test::bekle(yazdirmaHatasi(QStringLiteral("Etiket"), {duzRenk(8, 8, Qt::white)}, 10, 10, 1)),
                beklenen);
            // The refusal must come before a job is recorded. An error raised after sending would
            // give the same text but leave an entry here.
            QVERIFY(sistem_->sayfaIsleri().isEmpty());
        }
    }

    void sistemYanitsiz() {
        // A scheduler that does not answer leaves the printer out of reach, not missing.
        sistem_->yanitsizAyarla(true);
        QCOMPARE(
            test::bekle(durumMetni(QStringLiteral("Etiket"))),
            QStringLiteral("Yazıcı çevrimdışı (Etiket). Yazıcının açık ve bağlı olduğunu kontrol edin."));
        // "Yok" was never registered, yet with no answer from the system its absence cannot be
        // known, so it is reported as offline too. Once the system answers again, the same name
        // gives "not found".
        QCOMPARE(test::bekle(durumMetni(QStringLiteral("Yok"))),
                 QStringLiteral("Yazıcı çevrimdışı (Yok). Yazıcının açık ve bağlı olduğunu kontrol edin."));
        sistem_->yanitsizAyarla(false);
        QCOMPARE(test::bekle(durumMetni(QStringLiteral("Yok"))),
                 QStringLiteral("Yazıcı bulunamadı (Yok). Yazıcının kurulu ve bağlı olduğunu kontrol edin."));
    }

    // The message gives width first, then height, each with one decimal: 0 becomes "0.0" and -12.5
    // stays "-12.5". The non-finite rows need a check of their own, because NaN compares false
    // with everything and infinity passes a plain "greater than zero" test.
    void olcuHatalari_data() {
        QTest::addColumn<double>("genislik");
        QTest::addColumn<double>("yukseklik");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("sıfır") << 0.0 << 150.0 << QStringLiteral("Etiket ölçüsü geçersiz (0.0 × 150.0 mm).");
        QTest::newRow("eksi ve kesirli")
            << -12.5 << 100.0 << QStringLiteral("Etiket ölçüsü geçersiz (-12.5 × 100.0 mm).");
        QTest::newRow("NaN") << 100.0 << std::numeric_limits<double>::quiet_NaN()
                             << QStringLiteral("Etiket ölçüsü geçersiz (100.0 × NaN mm).");
        QTest::newRow("sonsuz") << std::numeric_limits<double>::infinity() << 10.0
                                << QStringLiteral("Etiket ölçüsü geçersiz (Infinity × 10.0 mm).");
    }
    void olcuHatalari() {
        QFETCH(double, genislik);
        QFETCH(double, yukseklik);
        QFETCH(QString, beklenen);
        // The printer is ready and the image valid, so the size is the only thing that can be
        // refused. Height is passed first, the reverse of the order in the message.
        QCOMPARE(test::bekle(yazdirmaHatasi(QStringLiteral("Etiket"), {duzRenk(8, 8, Qt::white)}, yukseklik,
                                            genislik, 1)),
                 beklenen);
    }

    void bosVeOkunamayan() {
        // Nothing to print: no job, but a blank printer is still an error.
        QCOMPARE(test::bekle(yazdirmaHatasi(QStringLiteral("Etiket"), {}, 0, 0, 1)), QString());
        QVERIFY(sistem_->sayfaIsleri().isEmpty());
        // The list is empty again, but a blank printer name is refused, which places the name
        // check ahead of the early return for nothing to print.
        QCOMPARE(test::bekle(yazdirmaHatasi(QStringLiteral("  "), {}, 10, 10, 1)),
                 QStringLiteral("Yazıcı seçilmedi."));
        // A null QImage stands for a picture that could not be decoded. It is reported rather than
        // skipped, so a label cannot go missing unnoticed.
        QCOMPARE(test::bekle(yazdirmaHatasi(QStringLiteral("Etiket"), {QImage()}, 10, 10, 1)),
                 QStringLiteral("Etiket görüntüsü okunamadı."));
    }

    // The printable size rounds to 799 × 1199 dots. An 800 dot wide image is 0.79 away and keeps
    // its own size, which spares bars and small text a resampling. Copies are held between 1 and
    // 99, so 0 prints once and 150 prints 99 times.
    void birebirVeKopyalar_data() {
        QTest::addColumn<QSize>("goruntu");
        QTest::addColumn<int>("kopya");
        QTest::addColumn<QSize>("hedef");
        QTest::addColumn<int>("sayfa");
        // 100 × 150 mm at 203 dpi: 799.21 × 1198.82 dots.
        QTest::newRow("iki nokta içinde birebir") << QSize(800, 1199) << 1 << QSize(800, 1199) << 1;
        // 796 is 3.21 dots short of 799.21, beyond the tolerance of two, so the page is scaled to
        // the rounded size.
        QTest::newRow("fazlası ölçeklenir") << QSize(796, 1199) << 1 << QSize(799, 1199) << 1;
        QTest::newRow("kopya 0 bir kez") << QSize(799, 1199) << 0 << QSize(799, 1199) << 1;
        QTest::newRow("kopya 150 doksan dokuz") << QSize(799, 1199) << 150 << QSize(799, 1199) << 99;
    }
    void birebirVeKopyalar() {
        QFETCH(QSize, goruntu);
        QFETCH(int, kopya);
        QFETCH(QSize, hedef);
        QFETCH(int, sayfa);
        // Height 150 and width 100 are passed in that order. The recorded job must show them the
        // other way round, as 100 × 150.
        QCOMPARE(test::bekle(yazdirmaHatasi(QStringLiteral("Etiket"),
                                            {duzRenk(goruntu.width(), goruntu.height(), Qt::black)}, 150, 100,
                                            kopya)),
                 QString());
        const QList<KayitliYaziciSistemi::SayfaKaydi> isler = sistem_->sayfaIsleri();
        // Copies are repeated pages inside one job: 99 copies give one entry with 99 pages, not 99
        // entries.
        QCOMPARE(isler.size(), 1);
        // yazdirmaHatasi passes an empty document name, so this is the fallback title.
        QCOMPARE(isler[0].belgeAdi, QStringLiteral("Kargo etiketi"));
        QCOMPARE(isler[0].olcuMm, QSizeF(100, 150));
        QCOMPARE(isler[0].dpi, 203);
        QCOMPARE(isler[0].sayfalar.size(), sayfa);
        QCOMPARE(isler[0].sayfalar.first().hedef, hedef);
        // Solid black must stay exactly black through both scaling and the black-and-white
        // conversion.
        QCOMPARE(isler[0].sayfalar.first().goruntu.pixel(0, 0), qRgb(0, 0, 0));
    }

    // IsSonucu travels through the data table as an int and is cast back in isHatalari(). Each
    // failing stage of a job has its own message.
    void isHatalari_data() {
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("başlatılamadı")
            << int(IsSonucu::Baslatilamadi)
            << QStringLiteral(
                   "Yazdırma işi başlatılamadı (Etiket). Yazıcı çevrimdışı ya da meşgul olabilir.");
        QTest::newRow("sayfa") << int(IsSonucu::SayfaKabulEdilmedi)
                               << QStringLiteral("Yazıcı sayfayı kabul etmedi (Etiket).");
        QTest::newRow("tamamlanamadı")
            << int(IsSonucu::Tamamlanamadi) << QStringLiteral("Yazdırma işi tamamlanamadı (Etiket).");
    }
    // The printer itself reports no problem, so the status check passes and the error can only
    // come from the job.
    void isHatalari() {
        QFETCH(int, sonuc);
        QFETCH(QString, beklenen);
        sistem_->isSonucuAyarla(IsSonucu(sonuc));
        QCOMPARE(test::bekle(yazdirmaHatasi(QStringLiteral("Etiket"), {duzRenk(8, 8, Qt::white)}, 10, 10, 1)),
                 beklenen);
    }

    // Pixels are laid over white and then cut at the middle of the scale: 128 turns white, 127
    // black. Half-transparent black shows both steps. With alpha 128 the white adds 255 - 128 =
    // 127, which is black; with alpha 127 it adds 128, which is white.
    void siyahBeyaz_data() {
        QTest::addColumn<QRgb>("piksel"); // premultiplied ARGB
        QTest::addColumn<int>("beklenen");
        QTest::newRow("saydam kırmızı beyaz") << qRgba(255, 0, 0, 0) << 255;
        QTest::newRow("saydam siyah beyaz") << qRgba(0, 0, 0, 0) << 255;
        QTest::newRow("gri 128 beyaz") << qRgba(128, 128, 128, 255) << 255;
        QTest::newRow("gri 127 siyah") << qRgba(127, 127, 127, 255) << 0;
        QTest::newRow("yarı saydam siyah") << qRgba(0, 0, 0, 128) << 0;
        QTest::newRow("yarı saydam siyah az") << qRgba(0, 0, 0, 127) << 255;
        // Pure red and pure green both have one full channel but land on opposite sides, so the
        // channels are weighted by brightness and not judged by their maximum.
        QTest::newRow("saf kırmızı siyah") << qRgba(255, 0, 0, 255) << 0;
        QTest::newRow("saf yeşil beyaz") << qRgba(0, 255, 0, 255) << 255;
    }
    void siyahBeyaz() {
        QFETCH(QRgb, piksel);
        QFETCH(int, beklenen);
        // Two rows, so a flipped or shifted row would show.
        const uchar kaynak[] = {uchar(qRed(piksel)),
                                uchar(qGreen(piksel)),
                                uchar(qBlue(piksel)),
                                uchar(qAlpha(piksel)),
                                0,
                                0,
                                0,
                                255,
                                255,
                                255,
                                255,
                                255,
                                255,
                                255,
                                255,
                                255};
        // The tested pixel sits at the top left of a 2 × 2 image, with opaque black beside it and
        // white below. Bytes are written one by one, so the layout does not depend on the
        // machine's byte order.
        const QImage bw = bgraYaz(kaynak, sizeof kaynak, 2, 2);
        QCOMPARE(bw.format(), QImage::Format_Grayscale8);
        QCOMPARE(int(bw.constScanLine(0)[0]), beklenen);
        QCOMPARE(int(bw.constScanLine(0)[1]), 0);
        QCOMPARE(int(bw.constScanLine(1)[0]), 255);
        // One byte less than 2 × 2 × 4 = 16 must give a null image instead of a read past the end
        // of the buffer.
        QVERIFY(bgraYaz(kaynak, sizeof kaynak - 1, 2, 2).isNull());
    }
};

} // namespace tst_windows_yazici_kurallari

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_windows_yazici_kurallari::TstWindowsYaziciKurallari)
#include "tst_windows_yazici_kurallari.moc"
