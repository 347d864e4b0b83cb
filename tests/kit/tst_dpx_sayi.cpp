#include "app/kit/dpx_sayi.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <optional>

using namespace tarvix;

namespace tst_dpx_sayi {

class TstDpxSayi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void yazVeGoster_data();
    void yazVeGoster();
    void oku_data();
    void oku();
};

void TstDpxSayi::yazVeGoster_data() {
    QTest::addColumn<double>("deger");
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("gosterilen");

    // The worked examples.
    QTest::newRow("3") << 3.0 << "3"
                       << "3";
    QTest::newRow("-12") << -12.0 << "-12"
                         << "-12";
    QTest::newRow("1234567") << 1234567.0 << "1234567"
                             << "1.234.567";
    QTest::newRow("1234.5") << 1234.5 << "1234.5"
                            << "1.234,5";
    QTest::newRow("-1500.25") << -1500.25 << "-1500.25"
                              << "-1.500,25";
    QTest::newRow("0.125") << 0.125 << "0.125"
                           << "0,125";
    QTest::newRow("1.23456") << 1.23456 << "1.2346"
                             << "1,2346";
    QTest::newRow("0.123456") << 0.123456 << "0.1235"
                              << "0,1235";
    QTest::newRow("2.00001") << 2.00001 << "2"
                             << "2";
    QTest::newRow("2.00005 stored below the half") << 2.00005 << "2"
                                                   << "2,0001";
    QTest::newRow("999.99995") << 999.99995 << "1000"
                               << "1.000";
    QTest::newRow("0.00004") << 0.00004 << "0"
                             << "0";
    QTest::newRow("-0.00005") << -0.00005 << "-0.0001"
                              << "-0,0001";

    // Signs of values that come out as zero.
    QTest::newRow("tiny negative") << -0.00001 << "-0"
                                   << "0";
    QTest::newRow("negative zero") << -0.0 << "-0"
                                   << "0";
    // An exact binary half at the fifth decimal rounds away from zero in both forms.
    QTest::newRow("exact half 1.03125") << 1.03125 << "1.0313"
                                        << "1,0313";
    QTest::newRow("exact half -0.40625") << -0.40625 << "-0.4063"
                                         << "-0,4063";
    QTest::newRow("half carries into integer") << 9.99996875 << "10"
                                               << "10";
    // Grouping only ever touches the integer digits.
    QTest::newRow("fraction not grouped") << 1234567.125 << "1234567.125"
                                          << "1.234.567,125";
    QTest::newRow("twelve digits") << 123456789012.0 << "123456789012"
                                   << "123.456.789.012";
    QTest::newRow("below 1000") << 999.0 << "999"
                                << "999";
    QTest::newRow("-1000") << -1000.0 << "-1000"
                           << "-1.000";
    // The fixed-notation writer's own limit.
    QTest::newRow("1e21") << 1e21 << "1e+21"
                          << "1e+21";
    QTest::newRow("-1.5e22") << -1.5e22 << "-1.5e+22"
                             << "-1.5e+22";
    QTest::newRow("1e20 still fixed") << 1e20 << "100000000000000000000"
                                      << "100.000.000.000.000.000.000";
}

void TstDpxSayi::yazVeGoster() {
    QFETCH(double, deger);
    QFETCH(QString, yazilan);
    QFETCH(QString, gosterilen);
    QCOMPARE(dpxSayiYaz(deger), yazilan);
    QCOMPARE(dpxSay(deger), gosterilen);

    // The edit form always reads back, as the value to within the last written decimal.
    const std::optional<double> geri = dpxSayiOku(yazilan);
    QVERIFY(geri.has_value());
    if (std::fabs(deger) < 1e15)
        QVERIFY2(std::fabs(*geri - deger) <= 0.00005 + 1e-12, qPrintable(QString::number(*geri, 'g', 17)));
    else
        QCOMPARE(*geri, deger);
}

void TstDpxSayi::oku_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<std::optional<double>>("beklenen");
    const std::optional<double> yok;

    // The worked examples.
    QTest::newRow("1.234,56") << "1.234,56" << std::optional(1234.56);
    QTest::newRow("1,5") << "1,5" << std::optional(1.5);
    QTest::newRow("1.5") << "1.5" << std::optional(1.5);
    QTest::newRow("1.234 is a decimal") << "1.234" << std::optional(1.234);
    QTest::newRow("1.234.567") << "1.234.567" << yok;
    QTest::newRow("1.234.567,89") << "1.234.567,89" << std::optional(1234567.89);
    QTest::newRow("-3,5 in spaces") << "  -3,5 \t" << std::optional(-3.5);
    QTest::newRow("1,2,3") << "1,2,3" << yok;
    QTest::newRow("12,50 TL") << "12,50 TL" << yok;
    QTest::newRow("empty") << "" << yok;
    QTest::newRow("spaces only") << "   " << yok;
    QTest::newRow("1e3") << "1e3" << std::optional(1000.0);

    // The display form of a whole number from 1000 on does not read back.
    QTest::newRow("display of 1234") << dpxSay(1234) << std::optional(1.234);
    QTest::newRow("display of 1234,5") << dpxSay(1234.5) << std::optional(1234.5);

    QTest::newRow("leading point") << ".5" << std::optional(0.5);
    QTest::newRow("trailing point") << "5." << std::optional(5.0);
    QTest::newRow("point alone") << "." << yok;
    QTest::newRow("comma alone") << "," << yok;
    QTest::newRow("plus sign") << "+2,25" << std::optional(2.25);
    QTest::newRow("two signs") << "--2" << yok;
    QTest::newRow("exponent with comma") << "1,5E-2" << std::optional(0.015);
    QTest::newRow("exponent without digits") << "1e" << yok;
    QTest::newRow("inner space") << "1 234" << yok;
    QTest::newRow("non-ASCII digit") << QStringLiteral("\u0663") << yok;
    QTest::newRow("hex") << "0x10" << yok;
    QTest::newRow("too large") << "1e400" << std::optional(std::numeric_limits<double>::infinity());
    QTest::newRow("too small") << "-1e-400" << std::optional(-0.0);
    QTest::newRow("Infinity") << "-Infinity" << std::optional(-std::numeric_limits<double>::infinity());
    QTest::newRow("lower-case inf") << "inf" << yok;
    QTest::newRow("NaN") << "NaN" << std::optional(std::numeric_limits<double>::quiet_NaN());
}

void TstDpxSayi::oku() {
    QFETCH(QString, metin);
    QFETCH(std::optional<double>, beklenen);
    const std::optional<double> okunan = dpxSayiOku(metin);
    QCOMPARE(okunan.has_value(), beklenen.has_value());
    if (beklenen && std::isnan(*beklenen)) {
        QVERIFY(std::isnan(*okunan));
    } else if (beklenen) {
        QCOMPARE(*okunan, *beklenen);
        QCOMPARE(std::signbit(*okunan), std::signbit(*beklenen));
    }
}

} // namespace tst_dpx_sayi

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_dpx_sayi::TstDpxSayi)
#include "tst_dpx_sayi.moc"
