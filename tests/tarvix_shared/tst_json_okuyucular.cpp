// The lenient readers over every kind of JSON value.
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QtTest>

#include <limits>

using namespace tarvix;

namespace tst_json_okuyucular {

namespace {

// The JSON text of a table row; the empty text stands for a key that is not there.
const Json &deger(const QByteArray &metin, Json &tutucu) {
    // The holder is reset on each call. The returned reference may point into it, so the caller
    // must keep tutucu alive and unchanged while using the result.
    tutucu = Json::object();
    // An empty text leaves "x" out, while the text null stores a null under it; the first two rows
    // of the table thus take different paths to the same answers. The JSON text "" is two quote
    // characters long, so it does get stored.
    if (!metin.isEmpty())
        tutucu["x"] = Json::parse(metin.toStdString());
    return azAlan(tutucu, "x");
}

} // namespace

class TstJsonOkuyucular : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okuyucular_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("s");
        QTest::addColumn<qint64>("i");
        QTest::addColumn<double>("d");
        QTest::addColumn<bool>("nesne"); // azM gives the object itself
        QTest::addColumn<int>("liste");  // length of azL

        const qint64 enBuyuk = std::numeric_limits<qint64>::max();
        // Values must be streamed in column order and with the exact column type, which is why the
        // integer column takes 0LL and not 0.
        QTest::newRow("eksik anahtar") << QByteArray() << QString() << 0LL << 0.0 << false << 0;
        QTest::newRow("null") << QByteArray("null") << QString() << 0LL << 0.0 << false << 0;
        // A boolean has a text form but counts as no number: true reads as 0, not 1.
        QTest::newRow("true") << QByteArray("true") << QStringLiteral("true") << 0LL << 0.0 << false << 0;
        QTest::newRow("false") << QByteArray("false") << QStringLiteral("false") << 0LL << 0.0 << false << 0;
        QTest::newRow("tam") << QByteArray("42") << QStringLiteral("42") << 42LL << 42.0 << false << 0;
        QTest::newRow("eksi tam") << QByteArray("-7") << QStringLiteral("-7") << -7LL << -7.0 << false << 0;
        // The value does not fit qint64, so azI must stop at the largest one, 9223372036854775807;
        // a plain cast would wrap round to -1.
        QTest::newRow("en büyük işaretsiz")
            << QByteArray("18446744073709551615") << QStringLiteral("18446744073709551615") << enBuyuk
            << 18446744073709551615.0 << false << 0;
        QTest::newRow("kesirli") << QByteArray("7.9") << QStringLiteral("7.9") << 7LL << 7.9 << false << 0;
        // Fractions are cut toward zero: -7.9 gives -7, where rounding down would give -8.
        QTest::newRow("eksi kesirli")
            << QByteArray("-7.9") << QStringLiteral("-7.9") << -7LL << -7.9 << false << 0;
        QTest::newRow("gerçek üç") << QByteArray("3.0") << QStringLiteral("3.0") << 3LL << 3.0 << false << 0;
        // The text is written anew from the stored number, not copied from the source, hence
        // 1e+300 for 1e300. As an integer it is held at the upper limit.
        QTest::newRow("çok büyük gerçek")
            << QByteArray("1e300") << QStringLiteral("1e+300") << enBuyuk << 1e300 << false << 0;
        QTest::newRow("çok küçük gerçek")
            << QByteArray("1e-7") << QStringLiteral("1e-7") << 0LL << 1e-7 << false << 0;
        QTest::newRow("metin sayı") << QByteArray("\"42\"") << QStringLiteral("42") << 42LL << 42.0 << false
                                    << 0;
        // Blanks around the number are passed over by azI and azD, but azS hands them back
        // untouched.
        QTest::newRow("boşluklu metin sayı")
            << QByteArray("\" 42 \"") << QStringLiteral(" 42 ") << 42LL << 42.0 << false << 0;
        QTest::newRow("artı işaretli")
            << QByteArray("\"+5\"") << QStringLiteral("+5") << 5LL << 5.0 << false << 0;
        // A text must be a number as a whole; the leading 42 is not taken on its own.
        QTest::newRow("harfle biten")
            << QByteArray("\"42abc\"") << QStringLiteral("42abc") << 0LL << 0.0 << false << 0;
        // Text and number differ here: the number 7.9 gives azI 7, but the text "3.25" is no
        // integer and gives 0, while azD still reads 3.25. The text "1e3" below follows the same
        // rule with 0 and 1000.
        QTest::newRow("metin kesir noktalı")
            << QByteArray("\"3.25\"") << QStringLiteral("3.25") << 0LL << 3.25 << false << 0;
        // The comma is not taken as a decimal sign, and the grouped form in the next row is
        // refused as well, so both read as 0 instead of a partial 3 or 1.234.
        QTest::newRow("metin kesir virgüllü")
            << QByteArray("\"3,25\"") << QStringLiteral("3,25") << 0LL << 0.0 << false << 0;
        QTest::newRow("binlik ayırıcılı")
            << QByteArray("\"1.234,50\"") << QStringLiteral("1.234,50") << 0LL << 0.0 << false << 0;
        QTest::newRow("üslü metin") << QByteArray("\"1e3\"") << QStringLiteral("1e3") << 0LL << 1000.0
                                    << false << 0;
        // azD must not let a non-finite value out: NaN here and the overflowing 1e999 in the next
        // row both become 0.
        QTest::newRow("metin NaN") << QByteArray("\"NaN\"") << QStringLiteral("NaN") << 0LL << 0.0 << false
                                   << 0;
        QTest::newRow("metin sonsuz")
            << QByteArray("\"1e999\"") << QStringLiteral("1e999") << 0LL << 0.0 << false << 0;
        QTest::newRow("sayı olmayan metin")
            << QByteArray("\"abc\"") << QStringLiteral("abc") << 0LL << 0.0 << false << 0;
        QTest::newRow("boş metin") << QByteArray("\"\"") << QString() << 0LL << 0.0 << false << 0;
        // The length is 2 although the first element is no object; azL does not shorten the list.
        QTest::newRow("liste") << QByteArray("[1,{\"a\":1}]") << QStringLiteral("[1,{\"a\":1}]") << 0LL << 0.0
                               << false << 2;
        QTest::newRow("boş liste") << QByteArray("[]") << QStringLiteral("[]") << 0LL << 0.0 << false << 0;
        QTest::newRow("nesne") << QByteArray("{\"a\":1}") << QStringLiteral("{\"a\":1}") << 0LL << 0.0 << true
                               << 0;
    }

    void okuyucular() {
        QFETCH(QByteArray, json);
        QFETCH(QString, s);
        QFETCH(qint64, i);
        QFETCH(double, d);
        QFETCH(bool, nesne);
        QFETCH(int, liste);
        Json tutucu;
        const Json &v = deger(json, tutucu);
        QCOMPARE(azS(v), s);
        QCOMPARE(azI(v), i);
        // QCOMPARE allows doubles a small relative tolerance, so this is not a bit-for-bit check.
        QCOMPARE(azD(v), d);
        const Json m = azM(v);
        QVERIFY(m.is_object());
        // For a value that is no object, azM must give an empty object, which differs from v; that
        // is why one comparison serves both outcomes.
        QCOMPARE(m == v, nesne);
        if (!nesne)
            QVERIFY(m.empty());
        QCOMPARE(int(azL(v).size()), liste);
    }

    // A list's page number, as every module's page reader takes it.
    void sayfa_data() {
        // In the rows, ilk is the number the incoming count starts from, 0 or 1, and son is the
        // last page, with 0 standing for not known. The expected page counts from 1 in either
        // case.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("ilk");
        QTest::addColumn<qint64>("son");
        QTest::addColumn<int>("sayfa");
        const int enCok = std::numeric_limits<int>::max();
        QTest::newRow("eksik") << QByteArray() << 1 << 0LL << 1;
        QTest::newRow("null") << QByteArray("null") << 1 << 0LL << 1;
        QTest::newRow("eksi") << QByteArray("-5") << 1 << 0LL << 1;
        QTest::newRow("sıfır") << QByteArray("0") << 1 << 0LL << 1;
        QTest::newRow("yedi") << QByteArray("7") << 1 << 0LL << 7;
        QTest::newRow("metin") << QByteArray("\" 3 \"") << 1 << 0LL << 3;
        QTest::newRow("sayı olmayan metin") << QByteArray("\"üç\"") << 1 << 0LL << 1;
        QTest::newRow("kesirli") << QByteArray("2.9") << 1 << 0LL << 2;
        QTest::newRow("INT_MAX") << QByteArray("2147483647") << 1 << 0LL << enCok;
        // With no known last page, a number too large for int falls back to page 1 and is not held
        // at INT_MAX.
        QTest::newRow("INT_MAX + 1") << QByteArray("2147483648") << 1 << 0LL << 1;
        QTest::newRow("en büyük 64 bit") << QByteArray("9223372036854775807") << 1 << 0LL << 1;
        QTest::newRow("en büyük işaretsiz") << QByteArray("18446744073709551615") << 1 << 0LL << 1;
        QTest::newRow("1e300") << QByteArray("1e300") << 1 << 0LL << 1;
        QTest::newRow("sıfırdan: 0") << QByteArray("0") << 0 << 0LL << 1;
        QTest::newRow("sıfırdan: 7") << QByteArray("7") << 0 << 0LL << 8;
        QTest::newRow("sıfırdan: eksi") << QByteArray("-1") << 0 << 0LL << 1;
        // Counting from zero adds one, so 2147483646 becomes 2147483647, the last page that fits;
        // the next row is one higher and falls back to 1.
        QTest::newRow("sıfırdan: INT_MAX - 1") << QByteArray("2147483646") << 0 << 0LL << enCok;
        QTest::newRow("sıfırdan: INT_MAX") << QByteArray("2147483647") << 0 << 0LL << 1;
        // Adding one to this value would overflow qint64 itself, so the range has to be settled
        // before the shift.
        QTest::newRow("sıfırdan: en büyük 64 bit") << QByteArray("9223372036854775807") << 0 << 0LL << 1;
        QTest::newRow("son bilinir: içinde") << QByteArray("3") << 1 << 5LL << 3;
        // A known last page changes the rule for large numbers: 12 of 5 gives 5, and even the
        // 64-bit maximum gives 5 and not 1.
        QTest::newRow("son bilinir: ötesi") << QByteArray("12") << 1 << 5LL << 5;
        QTest::newRow("son bilinir: çok ötesi") << QByteArray("9223372036854775807") << 0 << 5LL << 5;
        QTest::newRow("son bilinir: sıfır") << QByteArray("0") << 1 << 5LL << 1;
        // The page does not exceed son, but the result must still fit int, so it ends at INT_MAX.
        QTest::newRow("son int'e sığmaz")
            << QByteArray("9223372036854775807") << 1 << 9223372036854775807LL << enCok;
    }
    void sayfa() {
        QFETCH(QByteArray, json);
        QFETCH(int, ilk);
        QFETCH(qint64, son);
        QFETCH(int, sayfa);
        Json tutucu;
        QCOMPARE(azSayfa(deger(json, tutucu), ilk, son), sayfa);
    }

    // Elements that are no objects become empty objects in azL, so every index still matches the
    // source list: 5 and null keep places 1 and 3.
    void listeUzunluguKorunur() {
        const QList<Json> liste = azL(Json::array({Json{{"a", 1}}, 5, Json{{"b", "x"}}, nullptr}));
        QCOMPARE(liste.size(), 4);
        QCOMPARE(azI(azAlan(liste[0], "a")), 1);
        QVERIFY(liste[1].is_object() && liste[1].empty());
        QCOMPARE(azS(azAlan(liste[2], "b")), QStringLiteral("x"));
        QVERIFY(liste[3].is_object() && liste[3].empty());
    }

    // The objects of a list keep their order and drop the rest; only azNesneDegerleri reads an
    // object's values, and neither reads anything else.
    void nesneler_data() {
        // A plain literal streamed into a row is stored as a QString, so these columns are QString
        // and need no wrapping.
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("listeden");
        QTest::addColumn<QString>("degerlerden");
        // The inner list is dropped as a whole and not searched, so "b" does not appear in either
        // result.
        QTest::newRow("karışık liste") << "[{\"a\":1},5,null,\"x\",[{\"b\":2}],{\"c\":3}]"
                                       << "a,c"
                                       << "a,c";
        // The two readers part here: azNesneler finds no list and gives nothing, while
        // azNesneDegerleri takes the values under "k" and "m" and drops the 2.
        QTest::newRow("nesnenin değerleri") << "{\"k\":{\"a\":1},\"l\":2,\"m\":{\"c\":3}}"
                                            << ""
                                            << "a,c";
        QTest::newRow("boş liste") << "[]"
                                   << ""
                                   << "";
        QTest::newRow("sayı") << "7"
                              << ""
                              << "";
        // A string that happens to hold JSON text stays a string and is not parsed again.
        QTest::newRow("metin") << "\"[{}]\""
                               << ""
                               << "";
        QTest::newRow("null") << "null"
                              << ""
                              << "";
    }

    void nesneler() {
        QFETCH(QString, json);
        QFETCH(QString, listeden);
        QFETCH(QString, degerlerden);
        const Json v = Json::parse(json.toStdString());
        // Names each object by its single key, so order and content fit in one short text.
        // Anything else is written out in full: a 5 wrongly kept from the mixed list would show as
        // "a,5,c".
        const auto anahtarlar = [](const QList<Json> &l) {
            QStringList sonuc;
            for (const Json &o : l)
                sonuc << (o.is_object() && o.size() == 1 ? QString::fromStdString(o.begin().key())
                                                         : QString::fromStdString(o.dump()));
            return sonuc.join(u',');
        };
        QCOMPARE(anahtarlar(azNesneler(v)), listeden);
        QCOMPARE(anahtarlar(azNesneDegerleri(v)), degerlerden);
    }

    // A key lookup on a list, a string or a null must answer with null, where the library's own
    // operator[] on a constant value of these kinds would not.
    void alanNesneOlmayandaBos() {
        QVERIFY(azAlan(Json::array({1, 2}), "a").is_null());
        QVERIFY(azAlan(Json("metin"), "a").is_null());
        QVERIFY(azAlan(Json(), "a").is_null());
    }
};

} // namespace tst_json_okuyucular

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_json_okuyucular::TstJsonOkuyucular)
#include "tst_json_okuyucular.moc"
