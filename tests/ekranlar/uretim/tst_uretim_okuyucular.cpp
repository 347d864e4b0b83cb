// The production readers and texts as tables: quantities that read back unchanged, the one money
// text of the program, and the lenient readings of numbers and flags.
#include "app/ekranlar/uretim/uretim_okuyucular.h"
#include "app/ekranlar/uretim/uretim_parcalari.h"
#include "app/kit/dpx_sayi.h"
#include "tests/destek/meta_tipleri.h"

#include <nlohmann/json.hpp>

#include <QtTest>

using namespace tarvix;

namespace tst_uretim_okuyucular {

// The functions under test take a value and return a text or a number, so the rows need no server,
// session or window. The _data slots hold the edge values.
class TstUretimOkuyucular : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sayi_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("enFazla");
        QTest::addColumn<QString>("metin");
        QTest::newRow("2,5") << 2.5 << 4 << "2,5";
        QTest::newRow("tam") << 3.0 << 4 << "3";
        // Rounded at the fourth decimal and without a thousands dot, unlike the money text in
        // para().
        QTest::newRow("dört hane") << 1234.56789 << 4 << "1234,5679";
        QTest::newRow("altı hane") << 0.1234567 << 6 << "0,123457";
        // -0.00001 rounds to zero at four decimals, and the sign must go with it: "0", not "-0".
        QTest::newRow("eksi sıfır") << -0.00001 << 4 << "0";
        QTest::newRow("eksi") << -1.5 << 4 << "-1,5";
        QTest::newRow("on") << 10.0 << 4 << "10";
    }
    void sayi() {
        QFETCH(double, x);
        QFETCH(int, enFazla);
        const QString t = urSayi(x, enFazla);
        QTEST(t, "metin");
        // What the editors write, the kit's reader reads back as the same value.
        DpxSayiKurali kural = urMiktarKurali();
        // Lowered so that the rule's minimum does not refuse the row with -1,5.
        kural.enAz = -1e12;
        // The two fallbacks differ on purpose: if both readers failed, equal ones would let the
        // comparison pass.
        QCOMPARE(dpxSayiOku(t, kural).value_or(-99), dpxSayiMetniOku(t).value_or(-98));
    }

    void para() {
        // Money has a thousands dot and two decimals even for whole amounts.
        QCOMPARE(urTl(1234.5), QStringLiteral("1.234,50 ₺"));
        QCOMPARE(urTl(-7), QStringLiteral("-7,00 ₺"));
        QCOMPARE(urTl(0), QStringLiteral("0,00 ₺"));
    }

    void okuyucular_data() {
        QTest::addColumn<Json>("v");
        QTest::addColumn<qint64>("i");
        QTest::addColumn<double>("d");
        QTest::addColumn<bool>("b");
        QTest::newRow("null") << Json() << qint64(0) << 0.0 << false;
        QTest::newRow("gerçel") << Json(2.9) << qint64(2) << 2.9 << false;
        QTest::newRow("bir") << Json(1) << qint64(1) << 1.0 << true;
        QTest::newRow("metin 1") << Json(" 1 ") << qint64(1) << 1.0 << true;
        // As an integer the text "2.5" is 0, while the number 2.9 is cut to 2; only the decimal
        // reader takes the text.
        QTest::newRow("metin gerçel") << Json("2.5") << qint64(0) << 2.5 << false;
        // A JSON true is a flag but not a number, and the text "true" is neither.
        QTest::newRow("true") << Json(true) << qint64(0) << 0.0 << true;
        QTest::newRow("metin true") << Json("true") << qint64(0) << 0.0 << false;
        // Only 1 counts as yes, so 2 is not a flag.
        QTest::newRow("iki") << Json(2) << qint64(2) << 2.0 << false;
    }
    void okuyucular() {
        QFETCH(Json, v);
        QTEST(urI(v), "i");
        QTEST(urD(v), "d");
        QTEST(urB(v), "b");
    }

    void sayiVeyaYok() {
        // Missing, blank and unreadable values give nothing, which keeps them apart from a real 0.
        QVERIFY(!urSayiVeyaYok(Json()));
        QVERIFY(!urSayiVeyaYok(Json(" ")));
        QVERIFY(!urSayiVeyaYok(Json("abc")));
        QCOMPARE(urSayiVeyaYok(Json(0)), std::optional<double>(0));
        QCOMPARE(urSayiVeyaYok(Json("3.25")), std::optional<double>(3.25));
    }

    void etiketler() {
        QCOMPARE(urReceteDurumEtiketi(QStringLiteral("passive")), QStringLiteral("Pasif"));
        // An unknown state is shown as it came, so it is never blank.
        QCOMPARE(urReceteDurumEtiketi(QStringLiteral("archived")), QStringLiteral("archived"));
        QCOMPARE(urEmirDurumEtiketi(QStringLiteral("quality_control")), QStringLiteral("Kalite kontrol"));
        QCOMPARE(urEmirDurumEtiketi(QStringLiteral("x")), QStringLiteral("x"));
        QCOMPARE(urEmirDurumlari().size(), 10);
    }
};

} // namespace tst_uretim_okuyucular

#include "tests/destek/test_kaydi.h"
// No widgets are used, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(tst_uretim_okuyucular::TstUretimOkuyucular)
#include "tst_uretim_okuyucular.moc"
