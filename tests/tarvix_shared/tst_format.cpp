#include "app/tarvix_shared/core/utils/format.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace tarvix;

namespace tst_format {

class TstFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void para_data() {
        QTest::addColumn<double>("deger");
        QTest::addColumn<int>("ondalik");
        QTest::addColumn<QString>("beklenen");

        QTest::newRow("milyon") << 1234567.891 << 2 << "1.234.567,89";
        QTest::newRow("negatif") << -12.5 << 2 << "-12,50";
        QTest::newRow("sıfır") << 0.0 << 2 << "0,00";
        QTest::newRow("eksi sıfır") << -0.0 << 2 << "0,00";
        QTest::newRow("sıfıra yuvarlanan negatif") << -0.001 << 2 << "0,00";
        QTest::newRow("küçük negatif") << -0.005 << 2 << "-0,01";
        QTest::newRow("üç hane") << 999.0 << 2 << "999,00";
        QTest::newRow("dört hane") << 1000.0 << 2 << "1.000,00";
        QTest::newRow("yuvarlama taşar") << 999.999 << 2 << "1.000,00";
        QTest::newRow("yarım yukarı") << 0.125 << 2 << "0,13";
        QTest::newRow("ikilik değer aşağı") << 1.005 << 2 << "1,00";
        QTest::newRow("ondalıksız") << 1234.5 << 0 << "1.235";
        QTest::newRow("ondalıksız negatif") << -1234.4 << 0 << "-1.234";
        QTest::newRow("üç ondalık") << 1234.5678 << 3 << "1.234,568";
        QTest::newRow("negatif ondalık sayısı") << 12.34 << -1 << "12";
        QTest::newRow("büyük") << 1e21 << 2 << "1.000.000.000.000.000.000.000,00";
        QTest::newRow("NaN") << std::nan("") << 2 << "NaN";
        QTest::newRow("sonsuz") << std::numeric_limits<double>::infinity() << 2 << "Infinity";
        QTest::newRow("eksi sonsuz") << -std::numeric_limits<double>::infinity() << 2 << "-Infinity";
    }
    void para() {
        QFETCH(double, deger);
        QFETCH(int, ondalik);
        QTEST(formatMoney(deger, ondalik), "beklenen");
    }

    void varsayilanIkiOndalik() { QCOMPARE(formatMoney(1234.5), QStringLiteral("1.234,50")); }

    void tamSayi_data() {
        QTest::addColumn<qint64>("deger");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("negatif") << qint64(-1234) << "-1.234";
        QTest::newRow("999") << qint64(999) << "999";
        QTest::newRow("sıfır") << qint64(0) << "0";
        QTest::newRow("milyon") << qint64(1000000) << "1.000.000";
        QTest::newRow("en büyük") << std::numeric_limits<qint64>::max() << "9.223.372.036.854.775.807";
        QTest::newRow("en küçük") << std::numeric_limits<qint64>::min() << "-9.223.372.036.854.775.808";
    }
    void tamSayi() {
        QFETCH(qint64, deger);
        QTEST(formatInt(deger), "beklenen");
    }
};

} // namespace tst_format

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_format::TstFormat)
#include "tst_format.moc"
