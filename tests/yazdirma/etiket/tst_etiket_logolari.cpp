/*
 * Tests how logos are fetched, cached, decoded and turned into black and white, and how a download
 * is cut off when it takes too long. Requests run against scripted local servers or a replaced
 * downloader, and the clock is faked, so ten minutes pass without waiting. logoIndir makes one
 * request and judges the address, status and size, while logoGetir adds the cache and the memory
 * of failures on top and returns an image, null on failure. Clock, downloader and cache are
 * static, so init() and cleanup() reset them around each test.
 */
#include "app/yazdirma/etiket/etiket_cizici.h"
#include "app/yazdirma/etiket/etiket_cizim_hatasi.h"
#include "app/yazdirma/etiket/etiket_logolari.h"
#include "app/yazdirma/etiket/sinirli_bekleme.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/sahipli_bekleme.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_etiket_logolari {

namespace {

// Makes a real PNG of one colour. The size serves as the mark by which tests recognise the image
// after it has been downloaded and decoded.
QByteArray pngBaytlari(QSize boyut, QColor renk) {
    QImage resim(boyut, QImage::Format_ARGB32);
    resim.fill(renk);
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return bayt;
}

Basliklar pngBasliklari() {
    return {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("image/png")}};
}

// The rectangle covers the whole picture, so the centre pixel is black at whatever scale it is
// drawn. Each arg() call fills both places that carry its number, which is why two calls serve
// four markers.
QByteArray svg(double w, double h) {
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                          "<rect width=\"%1\" height=\"%2\" fill=\"black\"/></svg>")
        .arg(w)
        .arg(h)
        .toUtf8();
}

// A download that succeeds at once. An optional without a value would stand for a failed one, as
// logoIndir reports it.
QCoro::Task<std::optional<QByteArray>> hazirBaytlar(QByteArray bayt) {
    co_return bayt;
}

// A download that takes ms, or ends with the test that owns omur.
QCoro::Task<int> gecikmeli(QObject *omur, int ms, int deger) {
    SahipliBekleme bekleme = sahipliBekle(omur, std::chrono::milliseconds(ms));
    co_await bekleme;
    co_return deger;
}

// Gives 7 when the delay ends within the limit and no value when the limit comes first. The 7 only
// has to be recognisable in the result.
QCoro::Task<std::optional<int>> sinirla(QObject *omur, int gecikme, int sinirMs) {
    QCoro::Task<int> gorev = gecikmeli(omur, gecikme, 7);
    const std::chrono::milliseconds sinir(sinirMs);
    co_return co_await tarvix::sinirliBekle(std::move(gorev), sinir);
}

} // namespace

// The fixture owns the fake time; the hook installed by init() reads it through this, so a test
// moves the clock by adding to saat_.
class TestEtiketLogolari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void indirilir();
    void http_disi_adresler_data();
    void http_disi_adresler();
    void hata_600_saniye_hatirlanir();
    void boyut_siniri();
    void yonlendirme_ve_200_disi();
    void dokuzuncu_adres_ilkini_cikarir();
    void svg_mi_data();
    void svg_mi();
    void svg_boyutu_data();
    void svg_boyutu();
    void titretme();
    void toplam_sure_siniri();

private:
    // Fake clock in milliseconds. Only init() and hata_600_saniye_hatirlanir change it.
    qint64 saat_ = 0;
};

// Runs before each test function and each data row. Setting the clock back to the same start keeps
// the time one test has added out of the next.
void TestEtiketLogolari::init() {
    saat_ = 1'000'000;
    EtiketLogolari::saatAyarla([this] { return saat_; });
    EtiketLogolari::indiriciAyarla({});
    EtiketCizici::logoOnbelleginiTemizle();
}

void TestEtiketLogolari::cleanup() {
    // Removes the hook that captured this, so the static state does not point at the fixture after
    // the tests. The same call drops downloaders that captured local variables by reference.
    EtiketLogolari::saatAyarla({});
    EtiketLogolari::indiriciAyarla({});
    EtiketCizici::logoOnbelleginiTemizle();
}

// No downloader is installed here, so the built-in one makes a real HTTP request to the local
// server.
void TestEtiketLogolari::indirilir() {
    BetikliSunucu sunucu;
    sunucu.yanitla("GET", QStringLiteral("/logo.png"), 200, pngBaytlari({40, 20}, Qt::red), pngBasliklari());
    const QString adres = sunucu.url(QStringLiteral("/logo.png")).toString();
    const QImage logo = bekle(EtiketLogolari::logoGetir(adres));
    QCOMPARE(logo.size(), QSize(40, 20));
    // No session token goes with it.
    QVERIFY(!sunucu.sonIstek().baslikVar("Authorization"));
    QCOMPARE(sunucu.sonIstek().baslik("User-Agent"), QByteArray("Tarvix-Masaustu"));
    // Cached: the second render asks nobody.
    QCOMPARE(bekle(EtiketLogolari::logoGetir(adres)).size(), QSize(40, 20));
    QCOMPARE(sunucu.istekSayisi(), 1);
}

void TestEtiketLogolari::http_disi_adresler_data() {
    QTest::addColumn<QString>("adres");
    QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/logo.png");
    QTest::newRow("file") << QStringLiteral("file:///etc/hostname");
    QTest::newRow("makinesiz") << QStringLiteral("http:///logo.png");
    QTest::newRow("göreli") << QStringLiteral("/logo.png");
    QTest::newRow("bozuk") << QStringLiteral("ht tp://x");
}

// The replaced downloader counts its calls and passes them on to the real logoIndir, so the
// addresses are still judged by the real code.
void TestEtiketLogolari::http_disi_adresler() {
    QFETCH(QString, adres);
    int cagri = 0;
    EtiketLogolari::indiriciAyarla([&cagri](QString a) {
        ++cagri;
        return EtiketLogolari::logoIndir(a);
    });
    // Called directly, not through the hook, so this does not raise the count and the first
    // logoGetir below brings it to 1.
    QVERIFY(!bekle(EtiketLogolari::logoIndir(adres)).has_value());
    QVERIFY(bekle(EtiketLogolari::logoGetir(adres)).isNull());
    // The count shows that logoGetir hands over even an address that cannot work; the refusal
    // comes from logoIndir.
    QCOMPARE(cagri, 1);
    // Recorded as failed: not tried again at once.
    QVERIFY(bekle(EtiketLogolari::logoGetir(adres)).isNull());
    QCOMPARE(cagri, 1);
}

void TestEtiketLogolari::hata_600_saniye_hatirlanir() {
    BetikliSunucu sunucu;
    // The server gives the answers in list order: a 404 first, then a good image. A retry that
    // comes too early would receive the image and fail the null check.
    sunucu.yanitla("GET", QStringLiteral("/yok.png"),
                   QList<Yanit>{Yanit::ham(404, "yok"),
                                Yanit::ham(200, pngBaytlari({8, 8}, Qt::black), pngBasliklari())});
    const QString adres = sunucu.url(QStringLiteral("/yok.png")).toString();
    QVERIFY(bekle(EtiketLogolari::logoGetir(adres)).isNull());
    QCOMPARE(sunucu.istekSayisi(), 1);

    // One second short of the limit the failure still counts and no request goes out. This lookup
    // must not restart the waiting time either, or the retry one second later would not happen.
    saat_ += 599'000;
    QVERIFY(bekle(EtiketLogolari::logoGetir(adres)).isNull());
    QCOMPARE(sunucu.istekSayisi(), 1);

    // Now exactly 600,000 ms have passed since the failure. The limit itself already allows a new
    // attempt.
    saat_ += 1'000;
    QCOMPARE(bekle(EtiketLogolari::logoGetir(adres)).size(), QSize(8, 8));
    QCOMPARE(sunucu.istekSayisi(), 2);

    // After clearing, a failed address is tried again at once.
    sunucu.yanitla(
        "GET", QStringLiteral("/yok2.png"),
        QList<Yanit>{Yanit::ham(500, "x"), Yanit::ham(200, pngBaytlari({4, 4}, Qt::black), pngBasliklari())});
    const QString ikinci = sunucu.url(QStringLiteral("/yok2.png")).toString();
    QVERIFY(bekle(EtiketLogolari::logoGetir(ikinci)).isNull());
    // The clock has not moved since the 500 answer, so only the clearing can explain the second
    // request.
    EtiketCizici::logoOnbelleginiTemizle();
    QCOMPARE(bekle(EtiketLogolari::logoGetir(ikinci)).size(), QSize(4, 4));
}

// The limit is inclusive: a body of exactly kEnFazlaBayt is accepted and one byte more is refused.
// The bodies are not images, which shows that logoIndir does not look at the content; decoding
// comes later.
void TestEtiketLogolari::boyut_siniri() {
    BetikliSunucu sunucu;
    const QByteArray tam(EtiketLogolari::kEnFazlaBayt, 'x');
    sunucu.yanitla("GET", QStringLiteral("/tam"), 200, tam, pngBasliklari());
    sunucu.yanitla("GET", QStringLiteral("/fazla"), 200, tam + 'x', pngBasliklari());
    const std::optional<QByteArray> kabul =
        bekle(EtiketLogolari::logoIndir(sunucu.url(QStringLiteral("/tam")).toString()));
    QVERIFY(kabul.has_value());
    QCOMPARE(kabul->size(), EtiketLogolari::kEnFazlaBayt);
    QVERIFY(!bekle(EtiketLogolari::logoIndir(sunucu.url(QStringLiteral("/fazla")).toString())).has_value());
}

void TestEtiketLogolari::yonlendirme_ve_200_disi() {
    BetikliSunucu sunucu;
    BetikliSunucu baska;
    baska.yanitla("GET", QStringLiteral("/asil.png"), 200, pngBaytlari({6, 3}, Qt::blue), pngBasliklari());
    // The logo may live behind a redirect to another host of the firm.
    sunucu.yanitla("GET", QStringLiteral("/logo"),
                   Yanit::yonlendir(302, baska.url(QStringLiteral("/asil.png")).toString()));
    // Following redirects must not open a way around the address rules: the target is held to http
    // and https just like the first address.
    sunucu.yanitla("GET", QStringLiteral("/ftp"),
                   Yanit::yonlendir(302, QStringLiteral("ftp://127.0.0.1/x.png")));
    // A 204 is a success in HTTP terms, yet it brings no logo and counts as a failure here.
    sunucu.yanitla("GET", QStringLiteral("/bos"), 204, QByteArray(), pngBasliklari());
    QCOMPARE(bekle(EtiketLogolari::logoGetir(sunucu.url(QStringLiteral("/logo")).toString())).size(),
             QSize(6, 3));
    QVERIFY(!bekle(EtiketLogolari::logoIndir(sunucu.url(QStringLiteral("/ftp")).toString())).has_value());
    QVERIFY(!bekle(EtiketLogolari::logoIndir(sunucu.url(QStringLiteral("/bos")).toString())).has_value());
}

// The cache holds eight logos and drops the one stored first. Each download is counted, so the
// count tells a cache hit from a new fetch.
void TestEtiketLogolari::dokuzuncu_adres_ilkini_cikarir() {
    int indirme = 0;
    EtiketLogolari::indiriciAyarla([&indirme](QString) {
        ++indirme;
        return hazirBaytlar(pngBaytlari({2, 2}, Qt::black));
    });
    auto adres = [](int i) {
        return QStringLiteral("https://logo.example/%1.png").arg(i);
    };
    for (int i = 1; i <= 8; ++i)
        QVERIFY(!bekle(EtiketLogolari::logoGetir(adres(i))).isNull());
    // The first one used again does not save it: first in, first out.
    QVERIFY(!bekle(EtiketLogolari::logoGetir(adres(1))).isNull());
    // Eight addresses were fetched; the repeated first one came from the cache and added nothing.
    QCOMPARE(indirme, 8);
    QVERIFY(!bekle(EtiketLogolari::logoGetir(adres(9))).isNull());
    QCOMPARE(EtiketLogolari::onbellektekiler().size(), 8);
    QVERIFY(!EtiketLogolari::onbellektekiler().contains(adres(1)));
    QVERIFY(EtiketLogolari::onbellektekiler().contains(adres(2)));
    QVERIFY(!bekle(EtiketLogolari::logoGetir(adres(1))).isNull());
    // Eight first fetches, one for address 9 and one more for address 1, which had been pushed
    // out, make 10.
    QCOMPARE(indirme, 10);
}

void TestEtiketLogolari::svg_mi_data() {
    QTest::addColumn<QByteArray>("bayt");
    QTest::addColumn<bool>("beklenen");
    // Leading whitespace is skipped and the tag is matched without regard to case.
    QTest::newRow("boşluk ve büyük harf") << QByteArray(" \n\t<SVG width='1'/>") << true;
    QTest::newRow("xml bildirimi") << QByteArray("<?xml version='1.0'?>\n<svg/>") << true;
    QTest::newRow("BOM ile") << QByteArray("\xEF\xBB\xBF<svg/>") << false;
    // The declaration is 21 bytes long, so with 240 spaces the tag starts at offset 261, beyond
    // the 256 bytes that are searched.
    QTest::newRow("svg 256. bayttan sonra")
        << QByteArray("<?xml version='1.0'?>") + QByteArray(240, ' ') + "<svg/>" << false;
    QTest::newRow("png") << pngBaytlari({2, 2}, Qt::black) << false;
    // Containing an svg tag is not enough; the data has to begin with the tag or with an XML
    // declaration.
    QTest::newRow("html") << QByteArray("<html><svg/></html>") << false;
}

void TestEtiketLogolari::svg_mi() {
    QFETCH(QByteArray, bayt);
    QFETCH(bool, beklenen);
    QCOMPARE(EtiketLogolari::svgMi(bayt), beklenen);
}

void TestEtiketLogolari::svg_boyutu_data() {
    QTest::addColumn<QByteArray>("bayt");
    QTest::addColumn<QSize>("beklenen");
    // Small drawings are enlarged while they are still vectors, here by a factor of 6, and the
    // aspect ratio is kept.
    QTest::newRow("100 × 50 büyütülür") << svg(100, 50) << QSize(600, 300);
    QTest::newRow("1200 × 800 küçültülmez") << svg(1200, 800) << QSize(1200, 800);
    QTest::newRow("boyutsuz") << QByteArray(
                                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"10\"/>")
                              << QSize();
    // An invalid QSize marks the rows where no image may come out; both a zero width and broken
    // XML end that way.
    QTest::newRow("bozuk") << QByteArray("<svg><g></svg") << QSize();
}

void TestEtiketLogolari::svg_boyutu() {
    QFETCH(QByteArray, bayt);
    QFETCH(QSize, beklenen);
    const QImage resim = EtiketLogolari::svgCoz(bayt);
    QCOMPARE(resim.isNull(), !beklenen.isValid());
    if (beklenen.isValid()) {
        QCOMPARE(resim.size(), beklenen);
        // Shows that the drawing really was rendered at the new size and not just put on a larger
        // blank image.
        QCOMPARE(qGray(resim.pixel(resim.width() / 2, resim.height() / 2)), 0);
    }
    // Through the cache: an SVG logo comes back rasterised, a broken one as no logo.
    EtiketLogolari::indiriciAyarla([bayt](QString) { return hazirBaytlar(bayt); });
    // Each row asks for the same address. This works only because the cache is emptied between
    // rows; otherwise later rows would get the first row's result.
    const QImage logo = bekle(EtiketLogolari::logoGetir(QStringLiteral("https://x/l.svg")));
    QCOMPARE(logo.isNull(), !beklenen.isValid());
    if (beklenen.isValid())
        QCOMPARE(logo.size(), beklenen);
}

void TestEtiketLogolari::titretme() {
    QImage saydam(30, 10, QImage::Format_ARGB32);
    saydam.fill(Qt::transparent);
    // The image is stretched to exactly the requested size, here from 30 × 10 to 17 × 9, and
    // transparent areas become opaque white rather than black.
    const QImage beyaz = EtiketLogolari::logoHazirla(saydam, 17, 9);
    QCOMPARE(beyaz.size(), QSize(17, 9));
    for (int y = 0; y < beyaz.height(); ++y)
        for (int x = 0; x < beyaz.width(); ++x)
            QCOMPARE(beyaz.pixel(x, y), 0xFFFFFFFFu);

    // A mid grey has no black or white equivalent, so it has to come out as a mixture of both.
    QImage gri(20, 20, QImage::Format_RGB32);
    gri.fill(QColor(128, 128, 128));
    const QImage desen = EtiketLogolari::logoHazirla(gri, 20, 20);
    QCOMPARE(desen.pixel(0, 0), 0xFFFFFFFFu); // 128 counts as white
    int siyah = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const QRgb p = desen.pixel(x, y);
            QVERIFY(p == 0xFF000000u || p == 0xFFFFFFFFu);
            // The comparison is evaluated first, so this adds 1 for each black pixel.
            siyah += p == 0xFF000000u;
        }
    // Grey 128 is about half brightness, so close to 199 of the 400 pixels should be black. The
    // bounds accept 181 to 219 and do not fix the exact pattern.
    QVERIFY2(siyah > 180 && siyah < 220, qPrintable(QString::number(siyah)));

    // A null image is reported as an exception, not as a blank or null result, so a caller has to
    // check for a missing logo first.
    QVERIFY_THROWS_EXCEPTION(EtiketCizimHatasi, EtiketLogolari::logoHazirla(QImage(), 4, 4));
}

void TestEtiketLogolari::toplam_sure_siniri() {
    // The overall limit of a logo download gives up on a download that is still running; one
    // that ends in time gives its result.
    QObject omur; // the download left running ends with the test
    QElapsedTimer saat;
    saat.start();
    // The delay is 5 s and the limit 50 ms. The elapsed time is checked as well, since a version
    // that waited for the download and then discarded its result would also return no value.
    QCOMPARE(bekle(sinirla(&omur, 5000, 50)), std::optional<int>());
    QVERIFY(saat.elapsed() < 2000);
    QCOMPARE(bekle(sinirla(&omur, 10, 2000)), std::optional<int>(7));
}

} // namespace tst_etiket_logolari

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_etiket_logolari::TestEtiketLogolari)
#include "tst_etiket_logolari.moc"
