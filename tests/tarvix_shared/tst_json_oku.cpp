// The reader of outside JSON text gives the very tree the library's own reader gives: the same
// values of the same kinds in the same order, and a refusal for the same texts.
#include "app/tarvix_shared/core/json.h"

#include <QtTest>

#include <string>

using namespace tarvix;

namespace tst_json_oku {

namespace {

// Kind by kind and in key order: Json's == takes 2 and 2u and 2.0 for one value.
bool ayniAgac(const Json &a, const Json &b) {
    // The type check also keeps signed, unsigned and floating numbers apart, so 2 against 2.0
    // fails here before any value is compared.
    if (a.type() != b.type())
        return false;
    if (a.is_object()) {
        if (a.size() != b.size())
            return false;
        // Both iterators move in step and the loop tests only the first against its end; the equal
        // sizes checked above keep the second in range.
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
            if (i.key() != j.key() || !ayniAgac(i.value(), j.value()))
                return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!ayniAgac(a[i], b[i]))
                return false;
        return true;
    }
    // Comparing the written text as well separates values that == calls equal: -0.0 equals 0.0 but
    // is written with its sign.
    return a == b && a.dump() == b.dump();
}

// Many records with lists and objects inside, as a long answer's page has.
QByteArray uzunCevap() {
    std::string s = "{\"success\":true,\"data\":{\"satirlar\":[";
    for (int i = 0; i < 1500; ++i) {
        if (i)
            s += ',';
        // The inner object repeats "z" around another key, so repeated keys are also met deep
        // inside a long text, and -i gives a negative number in every record after the first.
        s += "{\"id\":" + std::to_string(i) + ",\"ad\":\"Ürün " + std::to_string(i) +
             " uzun bir başlık\",\"fiyat\":" + std::to_string(i) + ".5,\"etiketler\":[\"a\",{\"b\":[" +
             std::to_string(-i) + ",null,true]}],\"bos\":{},\"ic\":{\"z\":1,\"a\":[[]],\"z\":2}}";
    }
    s += "],\"kesildi\":false,\"sayac\":{\"taslak\":3,\"onay\":18446744073709551615}}}";
    return QByteArray::fromStdString(s);
}

} // namespace

class TstJsonOku : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kutuphaneninkiyleAyni_data() {
        QTest::addColumn<QByteArray>("metin");
        QTest::addColumn<bool>("okunur");

        QTest::newRow("tekrarlanan anahtar") << QByteArray("{\"a\":1,\"b\":2,\"a\":3}") << true;
        QTest::newRow("tekrarlanan anahtar, iç içe")
            << QByteArray("{\"a\":{\"x\":1},\"b\":[],\"a\":{\"y\":[1,{\"y\":2,\"y\":3}]}}") << true;
        QTest::newRow("anahtar sırası")
            << QByteArray("{\"z\":1,\"y\":{\"b\":1,\"a\":2},\"x\":[3,{\"q\":null}]}") << true;
        QTest::newRow("boş kaplar") << QByteArray("[[],{},[{}],{\"a\":[]}]") << true;
        QTest::newRow("yalnız sayı") << QByteArray(" 42 ") << true;
        QTest::newRow("yalnız metin") << QByteArray("\"x\"") << true;
        QTest::newRow("null") << QByteArray("null") << true;
        // The ends of both 64-bit integer ranges stand beside 2, 2.0 and -0.0, so a reader that
        // turned every number into a double would fail the tree comparison.
        QTest::newRow("sayı türleri")
            << QByteArray("[18446744073709551615,-9223372036854775808,2,2.0,-0.0,1.5e3,1E-2]") << true;
        QTest::newRow("kaçışlar") << QByteArray("{\"\\u00e7\":\"\\ud83d\\ude00 \\\" \\n\",\"ş\":\"ğ\"}")
                                  << true;
        QTest::newRow("uzun cevap") << uzunCevap() << true;
        QTest::newRow("sonda fazlası") << QByteArray("{\"a\":1} x") << false;
        QTest::newRow("yarım") << QByteArray("{\"a\":[1,") << false;
        QTest::newRow("boş") << QByteArray() << false;
        QTest::newRow("yalnız boşluk") << QByteArray("  \n") << false;
        QTest::newRow("sondaki virgül") << QByteArray("[1,2,]") << false;
        QTest::newRow("taşan sayı") << QByteArray("[1e400]") << false;
        QTest::newRow("bozuk UTF-8") << QByteArray("[\"a\xff\"]") << false;
        QTest::newRow("yalnız vekil") << QByteArray("[\"\\ud800\"]") << false;
        QTest::newRow("iki değer") << QByteArray("{} {}") << false;
    }
    void kutuphaneninkiyleAyni() {
        QFETCH(QByteArray, metin);
        QFETCH(bool, okunur);
        const std::string_view v(metin.constData(), size_t(metin.size()));
        // The last argument turns exceptions off, so a refused text comes back as a discarded
        // value, which both checks below look at.
        const Json beklenen = Json::parse(v.begin(), v.end(), nullptr, false);
        const Json okunan = jsonOku(v);
        // The library's result is held against the table first, so a wrong expectation in a row
        // shows up apart from a wrong jsonOku.
        QCOMPARE(beklenen.is_discarded(), !okunur);
        QCOMPARE(okunan.is_discarded(), !okunur);
        if (okunur)
            QVERIFY2(ayniAgac(okunan, beklenen), okunan.dump().substr(0, 300).c_str());
    }

    // Checks against a fixed text instead of the library's tree. The second "a" takes the place of
    // the first, and the second "b" drops {"c":2} whole: a later value replaces the earlier one
    // and is not merged into it.
    void tekrarlananAnahtarIlkYerindeSonDegerle() {
        const Json j = jsonOku("{\"a\":1,\"b\":{\"c\":2},\"a\":{\"d\":[3]},\"b\":4}");
        QCOMPARE(QString::fromStdString(j.dump()), QStringLiteral("{\"a\":{\"d\":[3]},\"b\":4}"));
    }
};

} // namespace tst_json_oku

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_json_oku::TstJsonOku)
#include "tst_json_oku.moc"
