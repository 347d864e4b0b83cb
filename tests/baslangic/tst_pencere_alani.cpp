// Where the main window opens on displays of common sizes: never with its title bar off the
// screen, never below the smallest size the screens are laid out for.
#include "app/baslangic/pencere_alani.h"

#include <QtTest>

using namespace tarvix;

namespace tst_pencere_alani {

class TstPencereAlani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void alan_data() {
        QTest::addColumn<QRect>("kullanilabilir");
        QTest::addColumn<QRect>("beklenen");
        QTest::newRow("1920×1080, ortada") << QRect(0, 0, 1920, 1040) << QRect(260, 90, 1400, 860);
        QTest::newRow("ikinci ekran") << QRect(1920, 0, 2560, 1400) << QRect(1920 + 580, 270, 1400, 860);
        QTest::newRow("1366×768 dizüstü, tüm alan") << QRect(0, 32, 1366, 736) << QRect(0, 32, 1366, 736);
        QTest::newRow("tam 1400×860") << QRect(0, 0, 1400, 860) << QRect(0, 0, 1400, 860);
        QTest::newRow("en küçükten dar, sol üstte") << QRect(0, 24, 1024, 576) << QRect(0, 24, 1100, 700);
        QTest::newRow("eksi konumlu ekran") << QRect(-1280, 0, 1280, 1000) << QRect(-1280, 70, 1280, 860);
    }
    void alan() {
        QFETCH(QRect, kullanilabilir);
        QFETCH(QRect, beklenen);
        QCOMPARE(pencereAlani(kullanilabilir), beklenen);
    }
};

} // namespace tst_pencere_alani

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_pencere_alani::TstPencereAlani)
#include "tst_pencere_alani.moc"
