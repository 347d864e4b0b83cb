// A wall-clock time of a day as an instant in the computer's zone, on the days the clock changes:
// in zones named here, so the table holds on any machine.
#include "app/core/yerel_an.h"
#include "tests/destek/saat_dilimi.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_yerel_an {

// Each test pairs a table of rows with a body that puts the row's zone in place first and then
// calls yerelAn, which is given a date and a time but no zone. dilim has to live to the end of the
// body, because the results are still read as local times there.
class TstYerelAn : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void duvarSaati_data() {
        QTest::addColumn<QByteArray>("bolge");
        QTest::addColumn<QDate>("gun");
        QTest::addColumn<QTime>("saat");
        QTest::addColumn<QString>("an"); // ISO with the offset of that moment
        const QByteArray berlin("Europe/Berlin"), newYork("America/New_York");
        QTest::newRow("Berlin, ileri alınmadan önceki akşam")
            << berlin << QDate(2026, 3, 28) << QTime(22, 0) << "2026-03-28T22:00:00+01:00";
        QTest::newRow("Berlin, ileri alındığı gün")
            << berlin << QDate(2026, 3, 29) << QTime(22, 0) << "2026-03-29T22:00:00+02:00";
        // The clock jumps from 02:00 to 03:00, so 02:00 is the first minute that does not exist;
        // read at +01:00 it is 01:00 UTC, the very moment of the change.
        QTest::newRow("Berlin, atlanan saatin başı")
            << berlin << QDate(2026, 3, 29) << QTime(2, 0) << "2026-03-29T03:00:00+02:00";
        // Read with the offset from before the change, 02:30+01:00 is 01:30 UTC, which the new
        // offset shows as 03:30.
        QTest::newRow("Berlin, atlanan saatin içi ileri okunur")
            << berlin << QDate(2026, 3, 29) << QTime(2, 30) << "2026-03-29T03:30:00+02:00";
        QTest::newRow("Berlin, geri alındığı gün")
            << berlin << QDate(2026, 10, 25) << QTime(20, 0) << "2026-10-25T20:00:00+01:00";
        QTest::newRow("New York, atlanan saat")
            << newYork << QDate(2026, 3, 8) << QTime(2, 15) << "2026-03-08T03:15:00-04:00";
        QTest::newRow("New York, geri alındığı gün")
            << newYork << QDate(2026, 11, 1) << QTime(12, 0) << "2026-11-01T12:00:00-05:00";
        // The date and time that Berlin skips, to show that the shift comes from the zone's rules.
        QTest::newRow("İstanbul, değişiklik yok") << QByteArray("Europe/Istanbul") << QDate(2026, 3, 29)
                                                  << QTime(2, 30) << "2026-03-29T02:30:00+03:00";
    }
    void duvarSaati() {
        QFETCH(QByteArray, bolge);
        QFETCH(QDate, gun);
        QFETCH(QTime, saat);
        QFETCH(QString, an);
        const SaatDilimi dilim(bolge);
        const QDateTime sonuc = yerelAn(gun, saat);
        QVERIFY(sonuc.isValid());
        // A local time prints in ISO form without its offset, so it is first fixed to the offset
        // it has at that moment.
        QCOMPARE(sonuc.toOffsetFromUtc(sonuc.offsetFromUtc()).toString(Qt::ISODate), an);
    }

    // The same time on the next calendar day is 23 or 25 hours on across a change, never 24.
    void ertesiGun_data() {
        QTest::addColumn<QByteArray>("bolge");
        QTest::addColumn<QDate>("gun");
        QTest::addColumn<int>("saat");
        // From 21:45+01:00 (20:45 UTC) to 21:45+02:00 (19:45 UTC the next day) is 23 hours.
        QTest::newRow("Berlin, ilkbahar") << QByteArray("Europe/Berlin") << QDate(2026, 3, 28) << 23;
        QTest::newRow("Berlin, sonbahar") << QByteArray("Europe/Berlin") << QDate(2026, 10, 24) << 25;
        QTest::newRow("New York, ilkbahar") << QByteArray("America/New_York") << QDate(2026, 3, 7) << 23;
        QTest::newRow("New York, sonbahar") << QByteArray("America/New_York") << QDate(2026, 10, 31) << 25;
        QTest::newRow("İstanbul") << QByteArray("Europe/Istanbul") << QDate(2026, 3, 28) << 24;
    }
    void ertesiGun() {
        QFETCH(QByteArray, bolge);
        QFETCH(QDate, gun);
        QFETCH(int, saat);
        const SaatDilimi dilim(bolge);
        const QTime aksam(21, 45);
        const QDateTime bas = yerelAn(gun, aksam), bit = yerelAn(gun.addDays(1), aksam);
        // Adding a flat 86400 seconds would land on 22:45 in spring and 20:45 in autumn.
        QCOMPARE(bit.date(), gun.addDays(1));
        QCOMPARE(bit.time(), aksam);
        QCOMPARE(bas.secsTo(bit), qint64(saat) * 3600);
    }
};

} // namespace tst_yerel_an

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_yerel_an::TstYerelAn)
#include "tst_yerel_an.moc"
