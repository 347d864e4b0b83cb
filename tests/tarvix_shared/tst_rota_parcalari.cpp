/*
 * Checks how a route text is split into a path and decoded query parameters, how strictly whole
 * numbers are read, and how typed lookups in the query fall back to a default. Splitting and
 * number reading are table tests: Qt Test runs the _data method first and then the body of the
 * same name once per row. The column names and types given to addColumn must therefore match the
 * QFETCH lines. The lookup test works on a ready-made parameter map and does not depend on the
 * splitting.
 */
#include "app/tarvix_shared/core/utils/rota_parcalari.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

using namespace tarvix;

namespace tst_rota_parcalari {

class TstRotaParcalari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ayristir_data();
    void ayristir();
    void tamSayiOku_data();
    void tamSayiOku();
    void sorguSayilari();
};

void TstRotaParcalari::ayristir_data() {
    QTest::addColumn<QString>("rota");
    QTest::addColumn<QString>("yol");
    QTest::addColumn<RotaParametreleri>("sorgu");

    QTest::newRow("yalın yol") << "/depo/urunler"
                               << "/depo/urunler" << RotaParametreleri{};
    QTest::newRow("sorgulu") << "/musteriler?tip=musteri&sayfa=2"
                             << "/musteriler" << RotaParametreleri{{"tip", "musteri"}, {"sayfa", "2"}};
    // In form encoding "+" stands for a space, and %C3%BC%C3%A7 are the UTF-8 bytes of "üç", so
    // both kinds of decoding are covered.
    QTest::newRow("form çözümü") << "/x?q=ali+veli&k=%C3%BC%C3%A7"
                                 << "/x" << RotaParametreleri{{"q", "ali veli"}, {"k", "üç"}};
    QTest::newRow("son değer sayılır") << "/x?a=1&a=2"
                                       << "/x" << RotaParametreleri{{"a", "2"}};
    // A name without "=" and a name with nothing after it give the same entry, an empty value; the
    // name is not dropped.
    QTest::newRow("eşittirsiz ad boş") << "/x?bayrak&b="
                                       << "/x" << RotaParametreleri{{"bayrak", ""}, {"b", ""}};
    // Between the "&" signs lie "=5", an empty piece and "c=3". The first has no name and the
    // second holds nothing, so only c is left.
    QTest::newRow("adsız değer yok sayılır") << "/x?=5&&c=3"
                                             << "/x" << RotaParametreleri{{"c", "3"}};
    // Only the first "=" separates, which leaves "a=b" whole as the value of f.
    QTest::newRow("değerde eşittir") << "/x?f=a=b"
                                     << "/x" << RotaParametreleri{{"f", "a=b"}};
    QTest::newRow("parça işareti sorguya girmez") << "/d?x=1#y=2"
                                                  << "/d" << RotaParametreleri{{"x", "1"}};
    QTest::newRow("sondaki eğik çizgi kalır") << "/dashboard/"
                                              << "/dashboard/" << RotaParametreleri{};
    QTest::newRow("harf büyüklüğü kalır") << "/Depo"
                                          << "/Depo" << RotaParametreleri{};
    QTest::newRow("baştaki eğik çizgisiz") << "depo"
                                           << "depo" << RotaParametreleri{};
    QTest::newRow("boşluklu yol") << "/a b?q=x y"
                                  << "/a b" << RotaParametreleri{{"q", "x y"}};
    QTest::newRow("Türkçe yol") << "/müşteri?ş=ğ"
                                << "/müşteri" << RotaParametreleri{{"ş", "ğ"}};
    // "zz" is not a pair of hex digits, so the escape stays in the value as plain text and the
    // route is still split.
    QTest::newRow("bozuk kaçış") << "/x?a=%zz"
                                 << "/x" << RotaParametreleri{{"a", "%zz"}};
    // "abc" cannot be a port, so the text is no valid URL. It then comes back whole as the path,
    // "?a=1" included, with an empty query.
    QTest::newRow("ayrıştırılamayan bütün yol") << "http://x:abc/?a=1"
                                                << "http://x:abc/?a=1" << RotaParametreleri{};
    QTest::newRow("kapanmayan köşeli ayraç") << "http://[::1?q=1"
                                             << "http://[::1?q=1" << RotaParametreleri{};
    QTest::newRow("boş") << ""
                         << "" << RotaParametreleri{};
}

void TstRotaParcalari::ayristir() {
    QFETCH(QString, rota);
    QFETCH(QString, yol);
    QFETCH(RotaParametreleri, sorgu);
    const RotaParcalari p = RotaParcalari::ayristir(rota);
    QCOMPARE(p.metin, rota);
    QCOMPARE(p.yol, yol);
    QCOMPARE(p.sorgu, sorgu);
    // The shortcut for the path alone must agree with the full split on every row, the unparsable
    // ones included.
    QCOMPARE(rotaYolu(rota), yol);
}

void TstRotaParcalari::tamSayiOku_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<std::optional<qint64>>("beklenen");
    QTest::newRow("sayı") << "42" << std::optional<qint64>(42);
    QTest::newRow("artı işaretli") << "+7" << std::optional<qint64>(7);
    QTest::newRow("eksi") << "-3" << std::optional<qint64>(-3);
    QTest::newRow("çevresinde boşluk") << "  12 " << std::optional<qint64>(12);
    QTest::newRow("boş") << "" << std::optional<qint64>();
    QTest::newRow("yalnız işaret") << "-" << std::optional<qint64>();
    QTest::newRow("ondalık") << "1.5" << std::optional<qint64>();
    QTest::newRow("onaltılık") << "0x10" << std::optional<qint64>();
    QTest::newRow("harf") << "abc" << std::optional<qint64>();
    QTest::newRow("içinde boşluk") << "1 2" << std::optional<qint64>();
    // U+0663 is the Arabic-Indic digit three. Unicode counts it as a digit, but the reader does
    // not accept it.
    QTest::newRow("Arap rakamı") << QString::fromUtf8("\u0663") << std::optional<qint64>();
    // Twenty nines do not fit in 64 bits; the result is none, not a clamped or wrapped number. The
    // next row is the largest value that still fits.
    QTest::newRow("taşan") << "99999999999999999999" << std::optional<qint64>();
    QTest::newRow("en büyük") << "9223372036854775807" << std::optional<qint64>(9223372036854775807LL);
}

void TstRotaParcalari::tamSayiOku() {
    QFETCH(QString, metin);
    QFETCH(std::optional<qint64>, beklenen);
    // The qualifier is needed: inside the class the plain name finds the test method, which hides
    // the function under test.
    QCOMPARE(tarvix::tamSayiOku(metin), beklenen);
}

void TstRotaParcalari::sorguSayilari() {
    const RotaParametreleri s{{"a", "5"}, {"b", ""}, {"c", "x"}, {"d", "3000000000"}};
    QCOMPARE(sorguSayisi(s, "a", 9), 5);
    // A name that is present but empty gets the default 9, the same as unreadable text and a
    // missing name.
    QCOMPARE(sorguSayisi(s, "b", 9), 9);
    QCOMPARE(sorguSayisi(s, "c", 9), 9);
    QCOMPARE(sorguSayisi(s, "yok", 9), 9);
    // 3000000000 is above 2147483647, the largest 32-bit int, so this shows that the lookup works
    // in 64 bits.
    QCOMPARE(sorguSayisi(s, "d", 9), 3000000000LL);
    QCOMPARE(sorguTamSayisi(s, "d", 1), 1); // beyond int: unreadable for an int field
    QCOMPARE(sorguMetni(s, "c"), QStringLiteral("x"));
    // QCOMPARE treats a null and an empty QString as equal, so this line does not tell the two
    // apart.
    QCOMPARE(sorguMetni(s, "yok"), QString());
}

} // namespace tst_rota_parcalari

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_rota_parcalari::TstRotaParcalari)
#include "tst_rota_parcalari.moc"
