/*
 * Checks a Code 128 encoder from text to bars: text becomes symbol values ending in a check value
 * and Stop, the values become element widths in modules, and the widths become bar positions.
 * Expected values are written out by hand in data tables, while the pattern table is tested
 * against the structural rules of the symbology. Trimming of the input text is tested on its own,
 * against the character set PHP's trim strips by default.
 */
#include "app/yazdirma/etiket/code128.h"

#include <QSet>
#include <QtTest>

using namespace tarvix;

namespace tst_code128 {

class TestCode128 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a slot with its rows by the _data suffix, so the two names must change
    // together.
    void kodlar_data();
    void kodlar();
    void kodSeti_data();
    void kodSeti();
    void desenTablosu();
    void cubuklar();
    void phpTrim_data();
    void phpTrim();
};

void TestCode128::kodlar_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QList<int>>("beklenen");
    QTest::addColumn<int>("modul");
    // The check value is the start value plus each value times its position, modulo 103: 105 +
    // 1*12 + 2*34 = 185, and 185 % 103 = 82.
    QTest::newRow("1234") << QStringLiteral("1234") << QList<int>{105, 12, 34, 82, 106} << 57;
    QTest::newRow("12345") << QStringLiteral("12345") << QList<int>{104, 17, 18, 19, 20, 21, 90, 106} << 90;
    // The odd digit at the end needs a switch, and the switch value 100 is weighted like data: 105
    // + 12 + 68 + 168 + 4*100 + 5*23 = 868, which leaves 44.
    QTest::newRow("1234567") << QStringLiteral("1234567") << QList<int>{105, 12, 34, 56, 100, 23, 44, 106}
                             << 90;
    QTest::newRow("AB1") << QStringLiteral("AB1") << QList<int>{104, 33, 34, 17, 50, 106} << 68;
    // With no data the check value is the start value alone, 104 % 103 = 1.
    QTest::newRow("bos") << QString() << QList<int>{104, 1, 106} << 35;
    // Two UTF-8 bytes become two spaces; the digit stays in code set B.
    QTest::newRow("ş ve rakam") << QStringLiteral("\u015f7")
                                << QList<int>{104, 0, 0, 23, (104 + 0 + 0 + 3 * 23) % 103, 106} << 68;
    // The tab takes one position with value 0, the same as a space, so the B after it is still
    // weighted by 3.
    QTest::newRow("denetim karakteri")
        << QStringLiteral("A\tB") << QList<int>{104, 33, 0, 34, (104 + 33 + 0 + 3 * 34) % 103, 106} << 68;
}

void TestCode128::kodlar() {
    QFETCH(QString, metin);
    QFETCH(QList<int>, beklenen);
    QFETCH(int, modul);
    QCOMPARE(Code128::kodlar(metin), beklenen);
    const QList<int> moduller = Code128::moduller(metin);
    QCOMPARE(Code128::toplamModul(moduller), modul);
    // Ties the two expected columns together: each value is 11 modules wide except Stop with 13,
    // so the five values of "1234" give 4 * 11 + 13 = 57.
    QCOMPARE(modul, 11 * int(beklenen.size() - 1) + 13);
}

void TestCode128::kodSeti_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<int>("baslangic");
    QTest::addColumn<bool>("sondaB");
    QTest::newRow("1 rakam") << QStringLiteral("7") << 104 << false;
    QTest::newRow("2 rakam") << QStringLiteral("42") << 105 << false;
    QTest::newRow("3 rakam") << QStringLiteral("123") << 104 << false;
    // Five and seven digits bracket the point from which an odd run starts in code set C.
    QTest::newRow("5 rakam") << QStringLiteral("12345") << 104 << false;
    QTest::newRow("6 rakam") << QStringLiteral("123456") << 105 << false;
    QTest::newRow("7 rakam") << QStringLiteral("1234567") << 105 << true;
    QTest::newRow("9 rakam") << QStringLiteral("123456789") << 105 << true;
    QTest::newRow("rakam ve harf") << QStringLiteral("1234X") << 104 << false;
    QTest::newRow("boşluklu rakam") << QStringLiteral("12 34") << 104 << false;
}

void TestCode128::kodSeti() {
    QFETCH(QString, metin);
    QFETCH(int, baslangic);
    QFETCH(bool, sondaB);
    const QList<int> kodlar = Code128::kodlar(metin);
    QCOMPARE(kodlar.first(), baslangic);
    QCOMPARE(kodlar.last(), Code128::kStop);
    // The switch to code set B sits just before the last digit, and only there.
    QCOMPARE(kodlar.size() >= 4 && kodlar.at(kodlar.size() - 4) == Code128::kKodB, sondaB);
    // Counted from the end come Stop, the check value, then the last digit. Code set B stores a
    // character as its code minus 32, so '7' is 55 - 32 = 23.
    if (sondaB)
        QCOMPARE(kodlar.at(kodlar.size() - 3), metin.back().unicode() - 32);
}

void TestCode128::desenTablosu() {
    QCOMPARE(Code128::desen(0), (QList<int>{2, 1, 2, 2, 2, 2}));
    QCOMPARE(Code128::desen(104), (QList<int>{2, 1, 1, 2, 1, 4}));
    QCOMPARE(Code128::desen(106), (QList<int>{2, 3, 3, 1, 1, 1, 2}));
    QVERIFY(Code128::desen(107).isEmpty());
    QVERIFY(Code128::desen(-1).isEmpty());
    // Every symbol character is 11 modules of three bars and three spaces, each 1..4 wide, with
    // an even bar total; no two alike.
    QSet<QList<int>> gorulen;
    // Stop (106) stays out of the loop because it has seven elements and 13 modules.
    for (int deger = 0; deger <= 105; ++deger) {
        const QList<int> desen = Code128::desen(deger);
        QCOMPARE(desen.size(), 6);
        QCOMPARE(Code128::toplamModul(desen), 11);
        QCOMPARE((desen.at(0) + desen.at(2) + desen.at(4)) % 2, 0);
        for (const int genislik : desen)
            QVERIFY(genislik >= 1 && genislik <= 4);
        QVERIFY2(!gorulen.contains(desen), qPrintable(QString::number(deger)));
        gorulen.insert(desen);
    }
}

void TestCode128::cubuklar() {
    const QList<int> moduller = Code128::moduller(QStringLiteral("1234"));
    const QList<Code128::Cubuk> cubuklar = Code128::cubuklar(moduller);
    QCOMPARE(cubuklar.first(), (Code128::Cubuk{0, 2}));  // Start C begins with a two-module bar
    QCOMPARE(cubuklar.last(), (Code128::Cubuk{55, 57})); // the final bar of Stop
    // Widths alternate bar and space and both ends are bars: 4 * 6 + 7 = 31 widths give 16 bars.
    QCOMPARE(cubuklar.size(), (moduller.size() + 1) / 2);
    for (qsizetype i = 1; i < cubuklar.size(); ++i)
        QVERIFY(cubuklar.at(i).bas > cubuklar.at(i - 1).son);
}

void TestCode128::phpTrim_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("iç boşluk kalır") << QStringLiteral("  12 34\t") << QStringLiteral("12 34");
    QTest::newRow("NUL ve dikey sekme")
        << QString(QChar(0)) + QStringLiteral("AB") + QChar(0x0b) << QStringLiteral("AB");
    QTest::newRow("yalnız boşluklar") << QStringLiteral(" \t\n\r\v") + QChar(0) << QString();
    QTest::newRow("form feed boşluk sayılmaz") << QStringLiteral("\fAB") << QStringLiteral("\fAB");
    QTest::newRow("bölünmez boşluk sayılmaz") << QStringLiteral("\u00a0AB ") << QStringLiteral("\u00a0AB");
    QTest::newRow("boş") << QString() << QString();
}

void TestCode128::phpTrim() {
    QFETCH(QString, metin);
    QFETCH(QString, beklenen);
    // QString compares null and empty as equal, so rows expecting QString() accept either.
    QCOMPARE(Code128::phpTrim(metin), beklenen);
}

} // namespace tst_code128

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_code128::TestCode128)
#include "tst_code128.moc"
