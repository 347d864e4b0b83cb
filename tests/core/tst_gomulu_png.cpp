#include "app/core/gomulu_png.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;

// The program's own PNGs are read by the built-in PNG reader alone: a PNG comes back whole and no
// image plugin is loaded on the way.
namespace tst_gomulu_png {

class TstGomuluPng : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void yalnizPngOkunur() {
        QTemporaryDir klasor;
        // A 3 × 2 picture of one colour, written as bytes: saving through Qt would load the
        // plugins itself.
        const QString png = klasor.filePath(QStringLiteral("a.png"));
        QFile dosya(png);
        QVERIFY(dosya.open(QIODevice::WriteOnly));
        dosya.write(QByteArray::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAYAAACddGYaAAAAEUlEQVR4nGPgEpE7AcMMyBwASIY"
            "GGaGHSyEAAAAASUVORK5CYII="));
        dosya.close();
        const QImage okunan = gomuluPng(png);
        QCOMPARE(okunan.size(), QSize(3, 2));
        QCOMPARE(okunan.pixelColor(2, 1), QColor(10, 20, 30, 200));

        // No image plugin was asked, so none was loaded.
        QFile haritalar(QStringLiteral("/proc/self/maps"));
        QVERIFY(haritalar.open(QIODevice::ReadOnly));
        QVERIFY(!haritalar.readAll().contains("imageformats"));
        QVERIFY(gomuluPng(klasor.filePath(QStringLiteral("yok.png"))).isNull());
    }
};

} // namespace tst_gomulu_png

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_gomulu_png::TstGomuluPng)
#include "tst_gomulu_png.moc"
