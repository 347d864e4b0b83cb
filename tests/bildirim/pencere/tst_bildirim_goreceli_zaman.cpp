/*
 * Checks how a notification's age is worded and which accent colour it gets. Each check is a
 * data-driven pair: the _data slot fills a table, and Qt Test runs the slot of the matching name
 * once per row. The current time is passed in as a fixed value, so the results do not depend on
 * the day the test runs. Rows carry plain integers, with -1 standing for an absent value, and the
 * slots turn them into the optional time or colour.
 */
#include "app/bildirim/pencere/bildirim_goreceli_zaman.h"
#include "app/bildirim/pencere/bildirim_vurgusu.h"

#include <QtTest>

using namespace tarvix;

namespace tst_bildirim_goreceli_zaman {

class TstBildirimGoreceliZaman : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void goreceliZaman_data() {
        QTest::addColumn<qint64>("once"); // seconds before now; -1: no time
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("zaman yok") << qint64(-1) << QString();
        QTest::newRow("aynı an") << qint64(0) << QStringLiteral("şimdi");
        QTest::newRow("59 saniye") << qint64(59) << QStringLiteral("şimdi");
        QTest::newRow("10 dk ileride") << qint64(-600) << QStringLiteral("şimdi");
        QTest::newRow("1 dk") << qint64(60) << QStringLiteral("1 dk önce");
        // Ages are rounded down, not to the nearest unit: 3599 s is still 59 minutes, and 86340 s
        // is still 23 hours.
        QTest::newRow("59 dk 59 sn") << qint64(59 * 60 + 59) << QStringLiteral("59 dk önce");
        QTest::newRow("60 dk") << qint64(3600) << QStringLiteral("1 sa önce");
        QTest::newRow("23 sa 59 dk") << qint64(24 * 3600 - 60) << QStringLiteral("23 sa önce");
        QTest::newRow("24 sa: tarihi") << qint64(24 * 3600) << QStringLiteral("04.03.2025");
        // 400 days back from 5 March 2025 crosses 29 February 2024, which gives 30 January.
        QTest::newRow("yıl önce") << qint64(400LL * 24 * 3600) << QStringLiteral("30.01.2024");
    }
    void goreceliZaman() {
        QFETCH(qint64, once);
        QFETCH(QString, beklenen);
        const QDateTime simdi(QDate(2025, 3, 5), QTime(14, 30));
        std::optional<QDateTime> zaman;
        // A negative age lands in the future: -600 gives 14:40 against a now of 14:30.
        if (once != -1)
            zaman = simdi.addSecs(-once);
        QCOMPARE(bildirimGoreceliZaman(zaman, simdi), beklenen);
    }

    void vurgu_data() {
        QTest::addColumn<int>("tur");
        // 64 bits wide so that -1 stays apart from every 32-bit colour, 0 included.
        QTest::addColumn<qint64>("renk"); // -1: none
        QTest::addColumn<uint>("beklenen");
        QTest::newRow("hatırlatma") << int(BildirimTuru::hatirlatma) << qint64(-1) << 0xFF5B4AF5u;
        QTest::newRow("etiket") << int(BildirimTuru::etiket) << qint64(-1) << 0xFFD97706u;
        QTest::newRow("bilgi") << int(BildirimTuru::bilgi) << qint64(-1) << 0xFF2563EBu;
        QTest::newRow("sipariş") << int(BildirimTuru::siparis) << qint64(-1) << 0xFF16A34Au;
        QTest::newRow("soru") << int(BildirimTuru::soru) << qint64(-1) << 0xFF0891B2u;
        QTest::newRow("kendi rengi türden önce")
            << int(BildirimTuru::siparis) << qint64(0xFFDB2777) << 0xFFDB2777u;
        QTest::newRow("yarı saydam renk olduğu gibi")
            << int(BildirimTuru::bilgi) << qint64(0x80112233) << 0x80112233u;
    }
    void vurgu() {
        QFETCH(int, tur);
        QFETCH(qint64, renk);
        QFETCH(uint, beklenen);
        ZelpaBildirim b;
        b.id = QStringLiteral("x");
        b.tur = BildirimTuru(tur);
        if (renk >= 0)
            b.renk = quint32(renk);
        QCOMPARE(uint(bildirimVurgusu(b)), beklenen);
    }
};

} // namespace tst_bildirim_goreceli_zaman

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_bildirim_goreceli_zaman::TstBildirimGoreceliZaman)
#include "tst_bildirim_goreceli_zaman.moc"
