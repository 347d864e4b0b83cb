// A second line of non-empty parts joined with " · ".
#include "app/ekranlar/ortak/noktali_birlesik.h"

#include <QtTest>

using namespace tarvix;

namespace tst_noktali_birlesik {

class TstNoktaliBirlesik : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Empty parts are dropped before joining, so no separator is left at the start, at the end or
    // doubled in the middle.
    void birlesik_data() {
        QTest::addColumn<QStringList>("parcalar");
        QTest::addColumn<QString>("metin");
        QTest::newRow("hepsi") << QStringList{"a", "b", "c"} << "a · b · c";
        QTest::newRow("boşlar atlanır") << QStringList{"", "a", "", "b", ""} << "a · b";
        // With nothing left to join the result is an empty text, not a lone separator.
        QTest::newRow("hiçbiri") << QStringList{"", ""} << "";
    }
    // The order of the parts is kept, and the comparison covers the spaces around the dot.
    void birlesik() {
        QFETCH(QStringList, parcalar);
        QFETCH(QString, metin);
        QCOMPARE(noktaliBirlesik(parcalar), metin);
    }
};

} // namespace tst_noktali_birlesik

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_noktali_birlesik::TstNoktaliBirlesik)
#include "tst_noktali_birlesik.moc"
