// The sweep of what a write through QSaveFile leaves when the program is killed in the middle:
// only our own stale temporary files, in the data folder and one level down, never through a
// link and never a write that may still be going on.
#include "app/core/yarim_kalan_yazilar.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;

namespace tst_yarim_kalan_yazilar {

namespace {

// Writes a small file last changed at an: the sweep compares that time with the moment it is
// given, so both come from the test's one reading of the clock, not from the kernel's.
void yaz(const QString &yol, const QDateTime &an) {
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("{}");
    QVERIFY(f.flush()); // a write left in the buffer would stamp the file again when it is closed
    QVERIFY(f.setFileTime(an, QFileDevice::FileModificationTime));
}

} // namespace

class TstYarimKalanYazilar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void yalnizBizimEskiGecicilerGider_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<bool>("gider");
        QTest::newRow("json geçicisi") << "ayar.json.a1B2c3" << true;
        QTest::newRow("alt klasörde") << "kasa/oturum_1_2.json.Zz9yY8" << true;
        QTest::newRow("rapor geçicisi") << "logs/baglanti_testi.txt.Qq1Ww2" << true;
        QTest::newRow("asıl dosya") << "ayar.json" << false;
        QTest::newRow("başka ek") << "resim.png.a1B2c3" << false;
        QTest::newRow("altı harf değil") << "ayar.json.a1B2c" << false;
        QTest::newRow("iki kat aşağıda") << "kasa/eski/ayar.json.a1B2c3" << false;
    }
    void yalnizBizimEskiGecicilerGider() {
        QFETCH(QString, ad);
        QFETCH(bool, gider);
        QTemporaryDir kok;
        const QDir d(kok.path());
        QVERIFY(d.mkpath(QFileInfo(d.filePath(ad)).path()));
        const QDateTime simdi = QDateTime::currentDateTimeUtc();
        yaz(d.filePath(ad), simdi);
        // Two minutes on: old enough to be a dead write.
        const QDateTime sonra = simdi.addSecs(120);
        QCOMPARE(yarimKalanYazilariSil(kok.path(), sonra), gider ? 1 : 0);
        QCOMPARE(QFile::exists(d.filePath(ad)), !gider);
    }

    // A write of this moment may be going on: its temporary file stays.
    void yeniOlanKalir() {
        QTemporaryDir kok;
        const QString yol = QDir(kok.path()).filePath(QStringLiteral("ayar.json.a1B2c3"));
        const QDateTime simdi = QDateTime::currentDateTimeUtc();
        yaz(yol, simdi);
        QCOMPARE(yarimKalanYazilariSil(kok.path(), simdi), 0);
        QVERIFY(QFile::exists(yol));
    }

    // Links are neither followed nor removed: not a linked folder, nor a link with our name, nor
    // a data folder that is itself a link.
    void baglantilaraDokunmaz() {
        QTemporaryDir kok;
        QTemporaryDir disari;
        const QDir d(kok.path());
        const QString hedef = QDir(disari.path()).filePath(QStringLiteral("ayar.json.a1B2c3"));
        const QDateTime simdi = QDateTime::currentDateTimeUtc();
        yaz(hedef, simdi);
        QVERIFY(QFile::link(disari.path(), d.filePath(QStringLiteral("bagli"))));
        QVERIFY(QFile::link(hedef, d.filePath(QStringLiteral("kasa.json.x1Y2z3"))));
        const QString veri = QDir(disari.path()).filePath(QStringLiteral("Tarvix"));
        QVERIFY(QFile::link(kok.path(), veri));
        const QDateTime sonra = simdi.addSecs(120);
        QCOMPARE(yarimKalanYazilariSil(kok.path(), sonra), 0);
        QCOMPARE(yarimKalanYazilariSil(veri, sonra), 0);
        QVERIFY(QFile::exists(hedef));
        QVERIFY(QFileInfo(d.filePath(QStringLiteral("kasa.json.x1Y2z3"))).isSymLink());
    }
};

} // namespace tst_yarim_kalan_yazilar

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_yarim_kalan_yazilar::TstYarimKalanYazilar)
#include "tst_yarim_kalan_yazilar.moc"
