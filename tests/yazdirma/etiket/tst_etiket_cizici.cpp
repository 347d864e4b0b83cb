/*
 * Renders labels and printer test pages to images, then checks them by reading pixels and Code 128
 * barcodes back. Whole labels go through ciz(), which waits for the renderer's task, while
 * sol_sutun_kuculur drives SablonCizim directly because it needs the layout figures. The logo
 * downloader and the logo cache are static state shared by the tests, so cleanup() resets both
 * after each one. Expected sizes come from mm × dpi / 25.4, rounded: at 203 dpi, 100 mm is 799 px
 * and 150 mm is 1199 px.
 */
#include "app/yazdirma/etiket/etiket_cizici.h"
#include "app/yazdirma/etiket/etiket_cizim_hatasi.h"
#include "app/yazdirma/etiket/etiket_logolari.h"
#include "app/yazdirma/etiket/etiket_paragrafi.h"
#include "app/yazdirma/etiket/sablon_cizimi.h"
#include "tests/destek/bekle.h"
#include "tests/yazdirma/etiket/barkod_cozucu.h"
#include "tests/destek/meta_tipleri.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_etiket_cizici {

namespace {

// Gives the image in the form the resmi_png field takes: PNG bytes as Base64 text. The buffer
// writes into bayt without owning it, so bayt is declared first and outlives it.
QString pngBase64(const QImage &resim) {
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return QString::fromLatin1(bayt.toBase64());
}

QImage beyaz(int w, int h) {
    QImage resim(w, h, QImage::Format_RGB32);
    // A new QImage starts with undefined pixels; without the fill the parts a test does not paint
    // would hold random colours.
    resim.fill(Qt::white);
    return resim;
}

// Leaves room for dark greys: a grey value below 64 of 255 counts as black. Both coordinates must
// lie inside the image.
bool siyahMi(const QImage &resim, int x, int y) {
    return qGray(resim.pixel(x, y)) < 64;
}

// Runs the asynchronous renderer to its end and returns the label. An EtiketCizimHatasi raised
// while drawing comes out of this call, which takip_numarasiz_hata relies on.
QImage ciz(const Json &veri, const Json &sablon, int dpi = 203) {
    return bekle(EtiketCizici::ciz(veri, sablon, dpi));
}

// Stands in for a download that has already finished. The bytes are taken by value, so the
// coroutine holds its own copy and does not depend on the caller's variable.
QCoro::Task<std::optional<QByteArray>> hazirBaytlar(QByteArray bayt) {
    co_return bayt;
}

} // namespace

// Qt Test runs each private slot as a test, except cleanup() and the slots ending in _data. A
// _data slot is matched to its test by name, so the two have to be renamed together.
class TestEtiketCizici : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void yazi_tipi();
    void boyutlar_data();
    void boyutlar();
    void bos_sablon_okunur();
    void barkod_modulu_ve_sol_kenar();
    void tam_etiket_okunur();
    void sol_sutun_kuculur_data();
    void sol_sutun_kuculur();
    void resmi_gorsel_data();
    void resmi_gorsel();
    void takip_numarasiz_hata_data();
    void takip_numarasiz_hata();
    void test_sayfasi();
};

// Called after each test function and also after each data row. Without it a fake downloader or a
// cached logo would carry over into the next test.
void TestEtiketCizici::cleanup() {
    EtiketLogolari::indiriciAyarla({});
    EtiketCizici::logoOnbelleginiTemizle();
}

void TestEtiketCizici::yazi_tipi() {
    // "Arial" is Liberation Sans here (fonts-liberation2): same metrics, so the line breaks of a
    // label match what the template screens were designed with.
    QCOMPARE(QFontInfo(etiketYaziTipi(800, 20)).family(), QStringLiteral("Liberation Sans"));
}

void TestEtiketCizici::boyutlar_data() {
    QTest::addColumn<Json>("sablon");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("beklenen");
    QTest::newRow("boş şablon 203") << Json::object() << 203 << QSize(799, 799);
    // A dpi of zero or below falls back to 203, so this row and the next expect the same 799 px as
    // an explicit 203.
    QTest::newRow("dpi 0 203 sayılır") << Json::object() << 0 << QSize(799, 799);
    QTest::newRow("eksi dpi") << Json::object() << -4 << QSize(799, 799);
    QTest::newRow("100 × 150") << Json{{"en_mm", 100}, {"boy_mm", 150}} << 203 << QSize(799, 1199);
    QTest::newRow("300 dpi") << Json{{"en_mm", 100}, {"boy_mm", 150}} << 300 << QSize(1181, 1772);
    // Sides are raised to at least 40 mm before the conversion: 40 × 203 / 25.4 = 319.7, which
    // rounds to 320 px.
    QTest::newRow("en küçük") << Json{{"en_mm", 1}, {"boy_mm", 1}} << 203 << QSize(320, 320);
}

void TestEtiketCizici::boyutlar() {
    QFETCH(Json, sablon);
    QFETCH(int, dpi);
    QFETCH(QSize, beklenen);
    const QImage etiket = ciz(Json{{"takip_no", "1234567"}}, sablon, dpi);
    QCOMPARE(etiket.size(), beklenen);
    // The corner must be opaque white; a canvas left transparent would fail here because the alpha
    // byte is compared too.
    QCOMPARE(etiket.pixel(0, 0), 0xFFFFFFFFu);
}

void TestEtiketCizici::bos_sablon_okunur() {
    const QImage etiket = ciz(Json{{"takip_no", "1234567"}}, Json::object());
    QCOMPARE(etiket.size(), QSize(799, 799));
    // The horizontal barcode and the vertical one on the right.
    QCOMPARE(code128Coz(etiket), (QStringList{QStringLiteral("1234567"), QStringLiteral("1234567")}));
    // Without the vertical one, only across.
    const QImage yataySadece =
        ciz(Json{{"takip_no", "1234567"}}, Json{{"alanlar", {{"dikey_barkod", false}}}});
    // Equality, not contains(): a vertical barcode that is still drawn would add a second entry to
    // the list and fail the test.
    QCOMPARE(code128Coz(yataySadece), QStringList{QStringLiteral("1234567")});
}

void TestEtiketCizici::barkod_modulu_ve_sol_kenar() {
    // 16 digits: Start C, eight pairs, check and stop, 123 modules; at 78 % of the usable width
    // of a 100 mm label at 203 dpi each module is 5 px, centred from x 92.
    const QImage etiket =
        ciz(Json{{"takip_no", "1234567890123456"}}, Json{{"en_mm", 100}, {"boy_mm", 150}, {"barkod_en", 78}});
    const int y = 60; // inside the bars: no top strip, so they run from y 37 to 106
    int ilk = -1;
    int son = -1;
    // Scans the whole row rather than just the expected span, so ilk and son also show that
    // nothing black lies to the left or right of the barcode.
    for (int x = 0; x < etiket.width(); ++x) {
        const int gri = qGray(etiket.pixel(x, y));
        QVERIFY2(gri == 0 || gri == 255, "bars are drawn without anti-aliasing");
        if (gri == 0) {
            if (ilk < 0)
                ilk = x;
            son = x;
        }
    }
    QCOMPARE(ilk, 92);
    // 123 modules of 5 px make 615 px, centred at (799 - 615) / 2 = 92, so the last black column
    // is 706.
    QCOMPARE(son, 92 + 123 * 5 - 1);
    // Start C begins with a two-module bar and a one-module space.
    QVERIFY(siyahMi(etiket, 101, y));
    // The first bar covers x 92 to 101, two modules of 5 px, and the space after it starts at 102.
    // A wrong module width or a shifted start moves this edge.
    QVERIFY(!siyahMi(etiket, 102, y));
    QVERIFY(!siyahMi(etiket, 92, 36));
    QVERIFY(siyahMi(etiket, 92, 37));
    QVERIFY(siyahMi(etiket, 92, 106));
    QVERIFY(!siyahMi(etiket, 92, 107));
    QVERIFY(code128Coz(etiket).contains(QStringLiteral("1234567890123456")));
}

void TestEtiketCizici::tam_etiket_okunur() {
    QImage logo(300, 100, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is saved.
        QPainter p(&logo);
        p.setBrush(Qt::black);
        p.drawEllipse(QRect(10, 10, 80, 80));
        p.fillRect(QRect(120, 30, 160, 40), Qt::darkGray);
    }
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    logo.save(&tampon, "PNG");
    // The lambda keeps its own copy of png, because the hook stays installed until cleanup(),
    // which runs after the locals of this function are gone.
    EtiketLogolari::indiriciAyarla([png](QString) { return hazirBaytlar(png); });

    // Long enough to make the left column shrink its text.
    const QString uzunAdres = QStringLiteral("Moda Caddesi Bahariye Sokak No: 12 Daire 4 ").repeated(12);
    const Json veri = {{"takip_no", "1234567"},          {"siparis_no", "S-1001"},
                       {"kargo_firma", "Yurtiçi Kargo"}, {"sube", "Kadıköy Şube"},
                       {"ad_soyad", "Ayşe Yılmaz"},      {"adres", uzunAdres.toStdString()},
                       {"mahalle", "Caferağa Mah."},     {"ilce_il", "Kadıköy / İstanbul"},
                       {"posta_kodu", "34710"},          {"telefon", "0555 000 00 00"},
                       {"lokasyon_kodu", "IST-34-A"},    {"pazaryeri_adi", "Pazar"},
                       {"firma_adi", "tarvix iç giyim"}, {"logo_url", "https://logo.example/l.png"},
                       {"hediye_paketi", true}};
    for (const char *konum : {"sol_ust", "sag_ust", "orta"}) {
        // An empty "alanlar" names no field to hide, so the label is as crowded as the data allows
        // while the logo moves between the three positions.
        const Json sablon = {
            {"en_mm", 100}, {"boy_mm", 150}, {"logo_konum", konum}, {"alanlar", Json::object()}};
        const QImage etiket = ciz(veri, sablon);
        QCOMPARE(etiket.size(), QSize(799, 1199));
        // The barcode must stay readable wherever the logo goes. The position is passed as the
        // message, so a failure tells which of the three broke.
        QVERIFY2(code128Coz(etiket).contains(QStringLiteral("1234567")), konum);
    }
}

void TestEtiketCizici::sol_sutun_kuculur_data() {
    QTest::addColumn<int>("tekrar"); // how many times the address line is repeated
    QTest::addColumn<double>("boyMm");
    QTest::addColumn<bool>("kuculur");
    QTest::addColumn<bool>("dikey");
    QTest::newRow("kısa adres") << 1 << 150.0 << false << true;
    QTest::newRow("uzun adres") << 20 << 150.0 << true << true;
    // With 60 repeats the text does not fit at any allowed size; shrinking stops at 6 pt instead
    // of going on until it fits.
    QTest::newRow("sığmayan adres 6 pt'de durur") << 60 << 150.0 << true << true;
    // A 30 mm top strip on a 40 mm label leaves no height below the top blocks.
    QTest::newRow("yer kalmadı") << 1 << 40.0 << true << false;
}

// Calls the template drawing without EtiketCizici::ciz, since only SablonCizim exposes the chosen
// font size and the column width. The steps before it are therefore done by hand here: read the
// settings and data, convert mm to pixels, make the canvas and open a painter on it.
void TestEtiketCizici::sol_sutun_kuculur() {
    QFETCH(int, tekrar);
    QFETCH(double, boyMm);
    QFETCH(bool, kuculur);
    QFETCH(bool, dikey);
    const Json veri = {
        {"takip_no", "1234567"},
        {"ad_soyad", "Ayşe Yılmaz"},
        {"hediye_paketi", true},
        {"adres", QStringLiteral("Moda Caddesi Bahariye Sokak No: 12 ").repeated(tekrar).toStdString()}};
    Json veriDuzeni = veri;
    Json sablon = {{"en_mm", 100}, {"boy_mm", boyMm}, {"yazi_pt", 12}};
    // Applies to the 40 mm row alone. The label is 320 px high; a 30 mm strip takes about 240 px
    // and two 3 mm margins about 48, which leaves some 32 px for everything else.
    if (boyMm < 50) {
        veriDuzeni["firma_adi"] = "Tarvix";
        sablon["logo_boy_mm"] = 30;
    }
    const EtiketSablonAyari ayar = EtiketSablonAyari::oku(sablon);
    const int w = EtiketCizici::mmPiksel(203, 100);
    const int h = EtiketCizici::mmPiksel(203, boyMm);
    QImage tuval = etiketTuvali(w, h);
    QPainter ressam(&tuval);
    SablonCizim cizim(ressam, EtiketVerisi::oku(veriDuzeni), ayar, EtiketOlcegi{203}, w, h,
                      QStringLiteral("1234567"), QImage());
    cizim.ciz();
    // The painter is ended before the pixels of tuval are read below. The layout figures are valid
    // to read because ciz() has already run.
    ressam.end();
    const double punto = cizim.yerlesim().solSutunPunto;
    // The template asks for 12 pt, so any smaller result means that the column was shrunk.
    QCOMPARE(punto < 12, kuculur);
    QVERIFY(punto >= 6);
    if (tekrar == 60)
        QCOMPARE(punto, 6.0);
    QCOMPARE(cizim.yerlesim().dikeyBarkod, dikey);
    // The column leaves room for the vertical barcode even when there is none to draw.
    QCOMPARE(cizim.yerlesim().solSutunGenisligi, w - 2 * (3 * 203 / 25.4) - 15 * 203 / 25.4 - 2 * 203 / 25.4);
    // The left column never runs into the bottom margin (with no room left, the top blocks
    // themselves do: they are not cut).
    if (!dikey)
        return;
    // For the 150 mm rows h is 1199 and the margin 23.98 px, rounded up to 24, so the rows from
    // 1176 down to 1198 must be pure white. The added 1 lets the column touch one row at the edge.
    const int altKenar = h - int(std::ceil(3 * 203 / 25.4)) + 1;
    for (int y = altKenar; y < h; ++y)
        for (int x = 0; x < w; ++x)
            QVERIFY2(tuval.pixel(x, y) == 0xFFFFFFFFu, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void TestEtiketCizici::resmi_gorsel_data() {
    QTest::addColumn<QImage>("resim");
    QTest::addColumn<QString>("takipNo");
    QTest::addColumn<int>("solSiyahBas"); // first black column in the label (stripe of 10 px)
    QTest::addColumn<bool>("yalnizSiyahBeyaz");

    // Within 3 % of the label: unscaled, centred (half pixels away from zero), cut at the sides.
    QImage buyukce = beyaz(812, 1218);
    // A stripe at x 7..16 of the image lands at 0..9 of the label.
    QPainter(&buyukce).fillRect(QRect(7, 0, 10, 1218), Qt::black);
    // The offset is (799 - 812) / 2 = -6.5, rounded away from zero to -7, which moves image column
    // 7 to label column 0. Rounding towards zero would leave column 0 white.
    QTest::newRow("812 × 1218 kesilir") << buyukce << QString() << 0 << true;

    QImage kare = beyaz(800, 800);
    // The painter is a temporary that ends with this statement, so the image is complete when it
    // is copied into the data row. The stripe starts at 1 because the offset is -0.5, rounded to
    // -1.
    QPainter(&kare).fillRect(QRect(1, 0, 10, 800), Qt::black);
    QTest::newRow("800 × 800 sol kenar -1") << kare << QStringLiteral("1234567") << 0 << true;

    QImage kucuk = beyaz(400, 600);
    // Draws a one-pixel chessboard: even rows start black at x 0, odd rows at x 1. Any smoothing
    // during enlargement would mix neighbours into grey, which the black and white check would
    // catch.
    for (int y = 0; y < 600; ++y)
        for (int x = (y % 2); x < 400; x += 2)
            kucuk.setPixel(x, y, 0xFF000000);
    QTest::newRow("400 × 600 filtresiz büyütülür") << kucuk << QString() << 0 << true;

    QImage siyah(1200, 1800, QImage::Format_RGB32);
    siyah.fill(Qt::black);
    // An all-black image shows that the reduced picture reaches the first and last pixel of the
    // label. The check for pure black and white is switched off for this row.
    QTest::newRow("1200 × 1800 küçültülür") << siyah << QString() << 0 << false;
}

void TestEtiketCizici::resmi_gorsel() {
    QFETCH(QImage, resim);
    QFETCH(QString, takipNo);
    QFETCH(int, solSiyahBas);
    QFETCH(bool, yalnizSiyahBeyaz);
    // Only the 800 × 800 row carries a tracking number. The others show that an official image can
    // be drawn without one, where the template would raise an error.
    const Json veri = {{"resmi_png", pngBase64(resim).toStdString()}, {"takip_no", takipNo.toStdString()}};
    const QImage etiket = ciz(veri, Json{{"en_mm", 100}, {"boy_mm", 150}});
    QCOMPARE(etiket.size(), QSize(799, 1199));
    QVERIFY(siyahMi(etiket, solSiyahBas, 300));
    // Both images have a 10 px stripe placed to land on label columns 0 to 9, so column 9 is the
    // last black one and column 10 the first white one.
    if (resim.width() == 812 || resim.width() == 800) {
        QVERIFY(siyahMi(etiket, 9, 300));
        QVERIFY(!siyahMi(etiket, 10, 300));
    }
    // Row 1000 is below the 800 px image whether that sits at the top, ending at row 799, or is
    // centred, ending at row 999.
    if (resim.width() == 800)
        QVERIFY(!siyahMi(etiket, 5, 1000)); // below the image the label stays white
    if (resim.width() == 1200) {
        QVERIFY(siyahMi(etiket, 798, 1198));
        QVERIFY(siyahMi(etiket, 0, 0));
    }
    if (yalnizSiyahBeyaz) {
        for (int y = 0; y < etiket.height(); y += 7)
            for (int x = 0; x < etiket.width(); ++x) {
                const int gri = qGray(etiket.pixel(x, y));
                QVERIFY2(gri == 0 || gri == 255,
                         qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(gri)));
            }
    }
    // The official image replaces the template: no barcode of our own.
    if (!takipNo.isEmpty())
        QVERIFY(!code128Coz(etiket).contains(takipNo));
}

void TestEtiketCizici::takip_numarasiz_hata_data() {
    QTest::addColumn<Json>("veri");
    QTest::addColumn<QString>("mesaj");
    // The message begins with the order number, or with "Etiket" when the data has none; the rest
    // is the same in each row.
    const QString son = QStringLiteral(": kargo takip numarası yok, etiket basılamaz.");
    QTest::newRow("sipariş S1") << Json{{"siparis_no", "S1"}} << QStringLiteral("S1") + son;
    QTest::newRow("boş") << Json::object() << QStringLiteral("Etiket") + son;
    QTest::newRow("yalnız boşluk") << Json{{"siparis_no", "S1"}, {"takip_no", " \t\n"}}
                                   << QStringLiteral("S1") + son;
    QTest::newRow("çözülmeyen resmi görsel")
        << Json{{"siparis_no", "S2"}, {"resmi_png", "***"}} << QStringLiteral("S2") + son;
    // This text is valid Base64 but not a picture, so it fails one step later than the row above:
    // at image decoding rather than at Base64 decoding. Both end in the same message.
    QTest::newRow("görsel olmayan Base64")
        << Json{{"siparis_no", "S3"}, {"resmi_png", "aGVsbG8="}} << QStringLiteral("S3") + son;
}

void TestEtiketCizici::takip_numarasiz_hata() {
    QFETCH(Json, veri);
    QFETCH(QString, mesaj);
    try {
        ciz(veri, Json::object());
        // Reached only when nothing was thrown. An exception of another type is not caught here
        // and so does not pass as the expected one.
        QFAIL("no error");
    } catch (const EtiketCizimHatasi &hata) {
        QCOMPARE(hata.mesaj(), mesaj);
    }
    // An official image that does not decode leaves the template, when there is a number.
    Json numarali = veri;
    // Overwrites the blank number of the whitespace row as well, so each data row is drawn a
    // second time with a usable number and with its broken image still in place.
    numarali["takip_no"] = "99887766";
    QVERIFY(code128Coz(ciz(numarali, Json::object())).contains(QStringLiteral("99887766")));
}

void TestEtiketCizici::test_sayfasi() {
    const QDateTime an(QDate(2026, 3, 4), QTime(5, 6, 7));
    // The height comes before the width in this call: 150 and 100 give a page 799 px wide and 1199
    // px high.
    const QImage sayfa = EtiketCizici::testSayfasiCiz(203, QStringLiteral("  Etiket  "), 150, 100, an);
    QCOMPARE(sayfa.size(), QSize(799, 1199));
    // The barcode holds the given time down to the minute; the 7 seconds are dropped. Equality
    // also shows that the page has a single barcode.
    QCOMPARE(code128Coz(sayfa), QStringList{QStringLiteral("202603040506")});
    // A frame 12 px from the edges, 4 px thick.
    const int orta = sayfa.height() / 2;
    QVERIFY(!siyahMi(sayfa, 11, orta));
    QVERIFY(siyahMi(sayfa, 12, orta));
    QVERIFY(siyahMi(sayfa, 15, orta));
    QVERIFY(!siyahMi(sayfa, 16, orta));
    // The right side mirrors the left one: 12 px in from the edge is column 798 - 12 = 786, and
    // the 4 px line covers 783 to 786.
    QVERIFY(siyahMi(sayfa, 799 - 13, orta));
    QVERIFY(!siyahMi(sayfa, 799 - 17, orta));

    // No time is passed in here, so the content of the barcode cannot be predicted and only the
    // number of barcodes is compared. The dpi of 0 must give the 203 dpi size.
    const QImage simdi = bekle(EtiketCizici::testSayfasi(0, QString(), 50, 80));
    QCOMPARE(simdi.size(), QSize(EtiketCizici::mmPiksel(203, 80), EtiketCizici::mmPiksel(203, 50)));
    QCOMPARE(code128Coz(simdi).size(), 1);
}

} // namespace tst_etiket_cizici

#include "tests/destek/test_kaydi.h"
// Stands outside the namespace, so the class name is qualified. The .moc include after it is
// needed because a class with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(tst_etiket_cizici::TestEtiketCizici)
#include "tst_etiket_cizici.moc"
