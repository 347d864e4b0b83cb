/*
 * Checks which symbol a menu chip shows, and that SVG icons are drawn in one requested colour. The
 * chip tests feed marketplace keys and icon names from data tables into MenuCipi, then compare
 * visibility, code point, style and size. The SVG tests render markup through SvgIkon and pass the
 * image to a shared pixel counter, which reports how much was painted and whether the colour held.
 * Broken markup must lead to the fallback, while valid markup that paints nothing must not.
 */
#include "app/kabuk/kabuk_ikonlari.h"
#include "app/kabuk/menu_cipi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/svg_ikon.h"
#include "app/tarvix_shared/features/menu/yerlesik_menu.h"
#include "tests/destek/meta_tipleri.h"

#include <QFontMetricsF>
#include <QImage>
#include <QtTest>

using namespace tarvix;

// Qt Test stores table values as QVariant, so the style needs a metatype before addColumn and
// QFETCH can use it. The macro specialises a Qt template and therefore stays outside the
// namespaces.
Q_DECLARE_METATYPE(tarvix::IkonStili)

namespace tst_menu_ikonlari {

namespace {

// Painted pixels, and whether every one of them has exactly this colour.
struct Boyama {
    int adet = 0;
    // Stays true when nothing was painted, so a caller that expects a drawing must check adet as
    // well.
    bool hepsiRenkte = true;
};

// A null image has zero width and height, so it skips both loops and returns a count of 0 with
// hepsiRenkte still true.
Boyama incele(const QImage &resim, const QColor &renk) {
    Boyama b;
    const QImage duz = resim.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < duz.height(); ++y)
        for (int x = 0; x < duz.width(); ++x) {
            // fromRgba keeps the alpha; constructing QColor directly from the pixel value would
            // make it opaque and defeat the transparency test below.
            const QColor p = QColor::fromRgba(duz.pixel(x, y));
            if (p.alpha() == 0)
                continue;
            // Faint pixels count as painted too, but only those with alpha above 200 have their
            // colour checked, with a tolerance of 2 per channel.
            ++b.adet;
            // Edge pixels are partly transparent: compare the colour, not the coverage.
            if (p.alpha() > 200 && (qAbs(p.red() - renk.red()) > 2 || qAbs(p.green() - renk.green()) > 2 ||
                                    qAbs(p.blue() - renk.blue()) > 2))
                b.hepsiRenkte = false;
        }
    return b;
}

} // namespace

// Qt Test runs the private slots as tests and takes the rows for each from the slot of the same
// name ending in _data, so the two must be renamed together.
class TstMenuIkonlari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cipGosterilir_data();
    void cipGosterilir();
    void cipSimgesi_data();
    void cipSimgesi();
    void pazaryeriLogolari();
    void svgTekRenk();
    void yedekSimge_data();
    void yedekSimge();
    void hicBoyamayanSvg();
    void yerlesikVeKabukIkonlariCizilir();
};

void TstMenuIkonlari::cipGosterilir_data() {
    QTest::addColumn<std::optional<QString>>("pazaryeri");
    QTest::addColumn<QString>("ikon");
    QTest::addColumn<bool>("gosterilir");
    QTest::newRow("hiçbiri") << std::optional<QString>() << "" << false;
    QTest::newRow("bilinen pazaryeri") << std::optional<QString>("n11") << "" << true;
    // An unknown key does not hide the chip as long as there is an icon name to fall back on.
    QTest::newRow("bilinmeyen pazaryeri ve simge") << std::optional<QString>("amazon") << "bi-truck" << true;
    QTest::newRow("bilinmeyen pazaryeri yalnız") << std::optional<QString>("idefix") << "" << false;
    QTest::newRow("yalnız simge") << std::optional<QString>() << "bi-cart3" << true;
    // Keys are case-sensitive: "n11" is shown without an icon name, "N11" is not.
    QTest::newRow("büyük harfli anahtar") << std::optional<QString>("N11") << "" << false;
}

void TstMenuIkonlari::cipGosterilir() {
    QFETCH(std::optional<QString>, pazaryeri);
    QFETCH(QString, ikon);
    QFETCH(bool, gosterilir);
    QCOMPARE(MenuCipi::gosterilir(pazaryeri, ikon), gosterilir);
}

void TstMenuIkonlari::cipSimgesi_data() {
    QTest::addColumn<std::optional<QString>>("pazaryeri");
    QTest::addColumn<QString>("ikon");
    QTest::addColumn<uint>("kod");
    QTest::addColumn<IkonStili>("stil");
    const std::optional<QString> yok;
    QTest::newRow("kamyon") << yok << "bi-truck" << 0xF0D1u << IkonStili::Cizgi;
    QTest::newRow("kutu") << yok << "bi-box-seam" << 0xF49Eu << IkonStili::Dolu;
    QTest::newRow("kalkan") << yok << "bi-shield-exclamation" << 0xF3EDu << IkonStili::Dolu;
    QTest::newRow("barkod") << yok << "bi-upc-scan" << 0xF02Au << IkonStili::Dolu;
    QTest::newRow("palet") << yok << "bi-palette" << 0xF53Fu << IkonStili::Dolu;
    QTest::newRow("kod") << yok << "bi-code-square" << 0xF121u << IkonStili::Dolu;
    QTest::newRow("sihirli değnek") << yok << "bi-magic" << 0xE2CAu << IkonStili::Dolu;
    // A name without a mapping still yields a visible glyph, not an empty Ikon.
    QTest::newRow("tabloda yok: daire") << yok << "bi-grid-3x3-gap" << 0xF111u << IkonStili::Cizgi;
    QTest::newRow("satış ekranının sepeti") << yok << "bi-cart3" << 0xF07Au << IkonStili::Dolu;
    QTest::newRow("bilinmeyen pazaryerinde simge")
        << std::optional<QString>("amazon") << "bi-truck" << 0xF0D1u << IkonStili::Cizgi;
}

void TstMenuIkonlari::cipSimgesi() {
    QFETCH(std::optional<QString>, pazaryeri);
    QFETCH(QString, ikon);
    QFETCH(uint, kod);
    QFETCH(IkonStili, stil);
    MenuCipi cip(pazaryeri, ikon);
    QVERIFY(!cip.logoGosteriliyor());
    QCOMPARE(cip.simge(), (Ikon{char32_t(kod), stil}));
    QCOMPARE(cip.size(), QSize(26, 18));
    // Whatever style it comes in, the glyph drawn is one the icon font has: never an empty box.
    const Ikon cizilen = MenuCipi::cizilecek(cip.simge());
    // cizilecek may change the style but must keep the code point, which is why the font lookup
    // below uses cizilen.stil and not the style from the row.
    QCOMPARE(cizilen.kod, char32_t(kod));
    QVERIFY(QFontMetricsF(ikonYaziTipi(cizilen.stil, 10)).inFontUcs4(kod));
}

void TstMenuIkonlari::pazaryeriLogolari() {
    for (const char *anahtar : {"trendyol", "hepsiburada", "n11", "pttavm", "trendruum", "pazarama"}) {
        // The icon name is empty, so only the key can bring up the logo.
        MenuCipi cip(QString::fromLatin1(anahtar), QString());
        QVERIFY2(cip.logoGosteriliyor(), anahtar);
        // Logo and glyph exclude each other: a chip showing a logo holds an empty Ikon.
        QVERIFY(cip.simge().bos());
        QVERIFY(!cip.grab().isNull());
    }
}

void TstMenuIkonlari::svgTekRenk() {
    // Red and blue shapes come out all in the one colour, at the asked size.
    const QString svg =
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
                       "<rect x=\"0\" y=\"0\" width=\"5\" height=\"10\" fill=\"#ff0000\"/>"
                       "<rect x=\"5\" y=\"0\" width=\"5\" height=\"5\" fill=\"#0000ff\"/></svg>");
    const QColor yesil(0, 160, 0);
    const QImage resim = SvgIkon::ciz(svg, 20, yesil);
    QCOMPARE(resim.size(), QSize(20, 20));
    const Boyama b = incele(resim, yesil);
    // At 20 pixels one viewBox unit is 2 pixels: the left shape covers 10x20 = 200 and the right
    // one 10x10 = 100, about 300 in total. The range leaves room for edge smoothing.
    QVERIFY(b.adet >= 250 && b.adet <= 320); // three quarters of 400
    QVERIFY(b.hepsiRenkte);
    // Pixel (15, 15) lies near (7.5, 7.5) in the viewBox, in the lower right quarter that neither
    // rectangle covers.
    QCOMPARE(QColor::fromRgba(resim.pixel(15, 15)).alpha(), 0); // what the markup leaves clear stays clear

    SvgIkon ikon(svg, 26, yesil);
    QVERIFY(!ikon.yedekGosteriliyor());
    QCOMPARE(ikon.size(), QSize(26, 26));
    // The last argument scales the pixel size: 16 at a ratio of 2.0 gives 32x32.
    QCOMPARE(SvgIkon::ciz(svg, 16, yesil, 2.0).size(), QSize(32, 32));
}

void TstMenuIkonlari::yedekSimge_data() {
    QTest::addColumn<QString>("svg");
    QTest::newRow("boş") << "";
    QTest::newRow("yalnız boşluk") << "   \n ";
    QTest::newRow("SVG değil") << "bir ikon";
    QTest::newRow("yarım SVG") << "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect";
}

void TstMenuIkonlari::yedekSimge() {
    QFETCH(QString, svg);
    SvgIkon ikon(svg, 26, Qt::black);
    QVERIFY(ikon.yedekGosteriliyor());
    // The static call has no fallback of its own: unusable markup returns a null image, and only
    // the widget substitutes a symbol.
    QVERIFY(SvgIkon::ciz(svg, 26, Qt::black).isNull());
    // The fallback paints something in the colour.
    const Boyama b = incele(ikon.grab().toImage(), Qt::black);
    QVERIFY(b.adet > 0);
    // Setting valid markup on the same widget must clear the fallback state left by the bad input.
    ikon.svgAyarla(KabukIkonlari::ucCizgi());
    QVERIFY(!ikon.yedekGosteriliyor());
}

void TstMenuIkonlari::hicBoyamayanSvg() {
    const QString bos =
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\"></svg>");
    // The fallback depends on whether the markup can be read, not on whether it leaves any pixels.
    SvgIkon ikon(bos, 24, Qt::black);
    QVERIFY(!ikon.yedekGosteriliyor()); // drawn unchanged: nothing
    QCOMPARE(incele(SvgIkon::ciz(bos, 24, Qt::black), Qt::black).adet, 0);
}

void TstMenuIkonlari::yerlesikVeKabukIkonlariCizilir() {
    QStringList cizimler = {KabukIkonlari::sagaOk(), KabukIkonlari::solaOk(), KabukIkonlari::katmanlar(),
                            KabukIkonlari::soruIsareti(), KabukIkonlari::ucCizgi()};
    for (const SunucuMenuModul &m : yerlesikMenuAgaci().moduller)
        cizimler << m.ikonSvg;
    const QColor mavi(37, 99, 235);
    for (const QString &svg : cizimler) {
        const Boyama b = incele(SvgIkon::ciz(svg, 24, mavi), mavi);
        // The count catches markup that fails to render, since a null image would pass the colour
        // check alone. The markup is printed on failure to show which icon it was.
        QVERIFY2(b.adet > 20, qPrintable(svg));
        QVERIFY2(b.hepsiRenkte, qPrintable(svg));
    }
}

} // namespace tst_menu_ikonlari

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_menu_ikonlari::TstMenuIkonlari)
#include "tst_menu_ikonlari.moc"
