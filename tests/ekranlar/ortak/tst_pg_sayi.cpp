// The tolerant amount reader, on the examples its owner gives.
#include "app/ekranlar/ortak/pg_sayi.h"

#include <QtTest>

using namespace tarvix;

namespace tst_pg_sayi {

class TstPgSayi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // When both marks occur, the last one is the decimal mark: "1.234,56" and "1,234.56" both give
    // 1234.56. A mark that repeats groups thousands.
    void okur_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("var");
        QTest::addColumn<double>("deger");
        QTest::newRow("tr binlik ve ₺") << "1.234,56 ₺" << true << 1234.56;
        QTest::newRow("en binlik") << "1,234.56" << true << 1234.56;
        QTest::newRow("virgül ondalık") << "12,5" << true << 12.5;
        QTest::newRow("iki virgül binlik") << "1,234,567" << true << 1234567.0;
        // A single dot with three digits after it groups thousands, so this is 1234 and not 1.234.
        QTest::newRow("nokta binlik") << "1.234" << true << 1234.0;
        QTest::newRow("eksi binlik") << "-12.500" << true << -12500.0;
        // Four digits before the dot cannot be a thousands group, so here the dot is decimal.
        QTest::newRow("dört hane ondalık kalır") << "1234.567" << true << 1234.567;
        QTest::newRow("nokta ondalık") << "12.5" << true << 12.5;
        QTest::newRow("iki nokta binlik") << "1.234.567" << true << 1234567.0;
        QTest::newRow("TL ve boşluk") << " 150 TL" << true << 150.0;
        QTest::newRow("tr ve TL") << "1.250,75 TL" << true << 1250.75;
        // The case of the currency text matters: "TL" is removed, small "try" makes the whole text
        // unreadable.
        QTest::newRow("küçük try") << "150 try" << false << 0.0;
        QTest::newRow("dolar") << "$150" << false << 0.0;
        QTest::newRow("parantez") << "(150)" << false << 0.0;
        QTest::newRow("harf") << "abc" << false << 0.0;
        // Nothing is left once the sign and spaces are gone, and that is no value rather than
        // zero.
        QTest::newRow("boş") << "  ₺ " << false << 0.0;
    }
    void okur() {
        QFETCH(QString, metin);
        QFETCH(bool, var);
        QFETCH(double, deger);
        const std::optional<double> d = pgSayi(metin);
        QCOMPARE(d.has_value(), var);
        // Where nothing was read there is no value to dereference, and the 0.0 in the row is a
        // filler.
        if (var)
            QCOMPARE(*d, deger);
    }
};

} // namespace tst_pg_sayi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pg_sayi::TstPgSayi)
#include "tst_pg_sayi.moc"
