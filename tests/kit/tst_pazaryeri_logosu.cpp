#include "app/core/gomulu_png.h"
#include "app/kit/pazaryeri_logosu.h"

#include <QFile>
#include <QImage>
#include <QStringList>
#include <QtTest>

using namespace tarvix;

namespace tst_pazaryeri_logosu {

class TstPazaryeriLogosu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void logolar_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("var");
        for (const char *kod : {"trendyol", "hepsiburada", "n11", "pttavm", "trendruum", "pazarama", "web",
                                "idefix", "shopier"})
            QTest::newRow(kod) << QString::fromLatin1(kod) << true;
        QTest::newRow("bilinmeyen") << "ciceksepeti" << false;
        QTest::newRow("boş") << "" << false;
    }
    // Every channel the dashboard and the menu name has a picture at the asked height and ratio,
    // with transparent rounded corners; any other code has none.
    void logolar() {
        QFETCH(QString, kod);
        QFETCH(bool, var);
        QCOMPARE(pazaryeriLogosuVar(kod), var);
        const QPixmap p = pazaryeriLogosu(kod, 20, 2.0);
        QCOMPARE(p.isNull(), !var);
        if (!var)
            return;
        // 20 high, as wide as the picture: the marketplaces' 5 : 3, the program's own square.
        QCOMPARE(p.height(), 40);
        QCOMPARE(p.width(), kod.size() && QStringList({"web", "idefix", "shopier"}).contains(kod) ? 40 : 66);
        QCOMPARE(p.devicePixelRatio(), 2.0);
        const QImage r = p.toImage();
        QCOMPARE(qAlpha(r.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(r.pixel(20, 20)), 255);
    }
    // The pictures need no decoder of their own: drawn, and the marketplaces' read from their file
    // as the menu chip and the price cards read them, no logo loads an image plug-in (the JPEG
    // one and its library, half a megabyte resident, took the home screen's first moments).
    void resimEklentisiYuklenmez() {
        for (const char *kod : {"trendyol", "hepsiburada", "n11", "pttavm", "trendruum", "pazarama", "web",
                                "idefix", "shopier"}) {
            QVERIFY(!pazaryeriLogosu(QString::fromLatin1(kod), 22, 1.0).isNull());
            const QString yol = pazaryeriLogoYolu(QString::fromLatin1(kod));
            if (yol.endsWith(u".png"))
                QVERIFY(!gomuluPng(yol).isNull());
        }
        QFile haritalar(QStringLiteral("/proc/self/maps"));
        QVERIFY(haritalar.open(QIODevice::ReadOnly));
        QStringList cozuculer;
        for (const QByteArray &satir : haritalar.readAll().split('\n'))
            if (satir.contains("/imageformats/") || satir.contains("libjpeg"))
                cozuculer << QString::fromUtf8(satir.mid(satir.indexOf('/')));
        cozuculer.removeDuplicates();
        QVERIFY2(cozuculer.isEmpty(), qPrintable(cozuculer.join(QStringLiteral(", "))));
    }
};

} // namespace tst_pazaryeri_logosu

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazaryeri_logosu::TstPazaryeriLogosu)
#include "tst_pazaryeri_logosu.moc"
