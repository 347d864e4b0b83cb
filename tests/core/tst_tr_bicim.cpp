/*
 * Pins down, through Qt Test tables, how loosely typed JSON values, numbers, money, dates, labels
 * and CSV cells are read and written in Turkish form. A slot ending in _data fills a table, and
 * the slot of the same name without that ending fetches one row, calls the functions under test
 * and compares. JSON inputs travel as source text and pass through bicimJson first. Number
 * formatting is checked twice: against hand-written rows, and against a second rounding worked out
 * from the full decimal expansion of 20000 generated values.
 */
#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <cstdio>

using namespace tarvix;

namespace tst_tr_bicim {

namespace {

// A JSON value written in the table; "yok" stands for a missing value (null).
Json bicimJson(const QByteArray &metin) {
    // Rows hold JSON source text, so "1" with inner quotes becomes a string and a bare 1 a number.
    // The word yok is not valid JSON and cannot collide with a real value.
    return metin == "yok" ? Json() : Json::parse(metin.toStdString());
}

} // namespace

// Qt Test runs the private slots and calls a matching _data slot first. QFETCH looks a column up
// by name, so variable and addColumn must agree in name and type; a mismatch shows at run time,
// not at compile time.
class TstTrBicim : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each reader over the same inputs: one row per value, one column per reader.
    void okuyucular_data() {
        QTest::addColumn<QByteArray>("deger");
        QTest::addColumn<bool>("b");
        QTest::addColumn<qint64>("i");
        QTest::addColumn<double>("d");
        QTest::addColumn<QString>("s");
        QTest::newRow("EVET") << QByteArray(R"("EVET")") << true << qint64(0) << 0.0 << "EVET";
        QTest::newRow("on, boşluklu") << QByteArray(R"(" on ")") << true << qint64(0) << 0.0 << "on";
        QTest::newRow("2") << QByteArray("2") << true << qint64(2) << 2.0 << "2";
        QTest::newRow("0.0") << QByteArray("0.0") << false << qint64(0) << 0.0 << "0.0";
        QTest::newRow("x") << QByteArray(R"("x")") << false << qint64(0) << 0.0 << "x";
        QTest::newRow("hayır") << QByteArray(R"("hayır")") << false << qint64(0) << 0.0 << "hayır";
        QTest::newRow("12") << QByteArray("12") << true << qint64(12) << 12.0 << "12";
        // Text and number part ways here: the JSON number 12 is true, but text holding a nonzero
        // number gives false. The comma counts as the decimal sign, and the integer reader cuts
        // toward zero: 12,9 gives 12, -3.7 gives -3.
        QTest::newRow("12,9 metni") << QByteArray(R"("12,9")") << false << qint64(12) << 12.9 << "12,9";
        QTest::newRow("-3.7 boşluklu") << QByteArray(R"(" -3.7 ")") << false << qint64(-3) << -3.7 << "-3.7";
        QTest::newRow("abc") << QByteArray(R"("abc")") << false << qint64(0) << 0.0 << "abc";
        // A JSON boolean is 1 for the integer reader but 0.0 for the double reader.
        QTest::newRow("true") << QByteArray("true") << true << qint64(1) << 0.0 << "true";
        QTest::newRow("7.9") << QByteArray("7.9") << true << qint64(7) << 7.9 << "7.9";
        QTest::newRow("5.0 yazılışı") << QByteArray("5.0") << true << qint64(5) << 5.0 << "5.0";
        QTest::newRow("yok") << QByteArray("yok") << false << qint64(0) << 0.0 << "";
        QTest::newRow("1e3") << QByteArray(R"("1e3")") << false << qint64(1000) << 1000.0 << "1e3";
        // Text with both a point and a comma is not a number for these readers: they give 0 and
        // 0.0 while crS passes the text through. Grouping is understood by crSayiOku instead.
        QTest::newRow("Türkçe binlikli")
            << QByteArray(R"("1.234,56")") << false << qint64(0) << 0.0 << "1.234,56";
        QTest::newRow("0x1F") << QByteArray(R"("0x1F")") << false << qint64(31) << 0.0 << "0x1F";
        QTest::newRow("NaN metni sayı değil") << QByteArray(R"("nan")") << false << qint64(0) << 0.0 << "nan";
    }
    void okuyucular() {
        QFETCH(QByteArray, deger);
        QFETCH(bool, b);
        QFETCH(qint64, i);
        QFETCH(double, d);
        QFETCH(QString, s);
        const Json v = bicimJson(deger);
        QCOMPARE(crB(v), b);
        QCOMPARE(crI(v), i);
        QCOMPARE(crD(v), d);
        QCOMPARE(crS(v), s);
    }

    // The second argument of crB is a fallback for a value that says nothing: empty text, blank
    // text or null. Text "0" does say something, so it overrides the fallback and gives false.
    void bayrakVarsayilan() {
        QCOMPARE(crB(Json(""), true), true);
        QCOMPARE(crB(Json("  "), true), true);
        QCOMPARE(crB(Json(), true), true);
        QCOMPARE(crB(Json("0"), true), false);
    }

    void listeVeHarita() {
        // An object is read as the list of its values, and entries that are not objects are
        // dropped: {"x":1} stays, 5 goes, which leaves one.
        QCOMPARE(crL(Json::parse(R"({"a":{"x":1},"b":5})")).size(), 1);
        QCOMPARE(crL(Json::parse(R"([1,{"y":2},"t"])")).size(), 1);
        QCOMPARE(crL(Json("liste değil")).size(), 0);
        QVERIFY(azM(Json::parse("[1]")).is_object());
        QVERIFY(azM(Json::parse("[1]")).empty());
        const Json ilkler = Json::parse(R"([null, "  ", " kelime "])");
        // Null and blank entries are passed over and the winner is trimmed. The pointers lead into
        // ilkler, which must therefore outlive both calls.
        QCOMPARE(crIlk({&ilkler[0], &ilkler[1], &ilkler[2]}), QStringLiteral("kelime"));
        QCOMPARE(crIlk({&ilkler[0]}), QString());
    }

    // The status mend: the server's own words and every spelling of on/off.
    void aktiflik_data() {
        QTest::addColumn<QByteArray>("deger");
        QTest::addColumn<bool>("aktif");
        QTest::newRow("aktif") << QByteArray(R"("aktif")") << true;
        QTest::newRow("Aktif, boşluklu") << QByteArray(R"(" Aktif ")") << true;
        QTest::newRow("1 metni") << QByteArray(R"("1")") << true;
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("pasif") << QByteArray(R"("pasif")") << false;
        QTest::newRow("0 metni") << QByteArray(R"("0")") << false;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("false") << QByteArray("false") << false;
        // A missing or empty status counts as active, unlike crB, where null without a fallback
        // gives false. A filled-in but unknown word is inactive.
        QTest::newRow("yok") << QByteArray("yok") << true;
        QTest::newRow("boş") << QByteArray(R"("")") << true;
        QTest::newRow("başka söz") << QByteArray(R"("kapalı")") << false;
    }
    void aktiflik() {
        QFETCH(QByteArray, deger);
        QFETCH(bool, aktif);
        QCOMPARE(crAktif(bicimJson(deger)), aktif);
    }

    void sayilar_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("ondalik");
        QTest::addColumn<QString>("metin");
        QTest::newRow("1234.5") << 1234.5 << 2 << "1.234,50";
        QTest::newRow("-1234.5") << -1234.5 << 2 << "-1.234,50";
        QTest::newRow("1234567 tam") << 1234567.0 << 0 << "1.234.567";
        QTest::newRow("0") << 0.0 << 2 << "0,00";
        // The sign is judged after rounding: -0.001 becomes 0,00 without a minus, while -0.005
        // keeps a nonzero digit and its sign.
        QTest::newRow("-0.001 işaretsiz") << -0.001 << 2 << "0,00";
        QTest::newRow("0.125 yarım yukarı") << 0.125 << 2 << "0,13";
        // 2.675 has no exact binary form; the stored double lies slightly below it, so 2,67 is the
        // correct rounding. 0.125 is stored exactly and is a true half, which goes away from zero
        // to 0,13.
        QTest::newRow("2.675 aşağıda saklı") << 2.675 << 2 << "2,67";
        QTest::newRow("999.996 yukarı taşar") << 999.996 << 2 << "1.000,00";
        QTest::newRow("-0.005 yarım") << -0.005 << 2 << "-0,01";
        // Exact halves, which printf alone would send to the even digit.
        QTest::newRow("0.5 tam yarım") << 0.5 << 0 << "1";
        QTest::newRow("2.5 tam yarım") << 2.5 << 0 << "3";
        QTest::newRow("-2.5 tam yarım") << -2.5 << 0 << "-3";
        QTest::newRow("0.375 tam yarım") << 0.375 << 2 << "0,38";
        QTest::newRow("1.0625 tam yarım") << 1.0625 << 3 << "1,063";
        QTest::newRow("0.25 yarımdan kısa") << 0.25 << 2 << "0,25";
    }
    void sayilar() {
        QFETCH(double, x);
        QFETCH(int, ondalik);
        QFETCH(QString, metin);
        QCOMPARE(crSayi(x, ondalik), metin);
    }

    // Every value rounds as its whole decimal expansion says (halves away from zero): amounts of
    // every size, halves and near-halves of each precision, against the expansion written out.
    void sayilarKesinAcilimla() {
        // Independent reference for crSayi, without grouping points. It cuts the digits out of the
        // printed expansion and rounds them as text: for 0.125 with 2 decimals, rakam is 012, the
        // next digit is 5, so it becomes 013 and the result is 0,13.
        const auto kesin = [](double x, int ondalik) {
            // A double needs at most 1074 decimals to be written in full and 309 digits before the
            // point, so 1100 decimals lose nothing and the text fits into 1500 bytes. The buffer
            // is static and overwritten by the next call, hence the copy into a.
            static char tampon[1500];
            std::snprintf(tampon, sizeof tampon, "%.1100f", std::fabs(x));
            QByteArray a(tampon);
            const qsizetype nokta = a.indexOf('.');
            QByteArray rakam = a.left(nokta) + a.mid(nokta + 1, ondalik);
            if (a.at(nokta + 1 + ondalik) >= '5') {
                qsizetype i = rakam.size() - 1;
                // The carry turns trailing nines into zeros and moves left. For 999.996 with 2
                // decimals, 99999 becomes 00000, i drops to -1 and a leading 1 makes it 100000.
                for (; i >= 0 && rakam[i] == '9'; --i)
                    rakam[i] = '0';
                if (i < 0)
                    rakam.prepend('1');
                else
                    ++rakam[i];
            }
            // Computed after the carry, because a prepended digit lengthens the whole part: 100000
            // has 6 - 2 = 4 whole digits, giving 1000,00.
            const qsizetype tam = rakam.size() - ondalik;
            QString s = QString::fromLatin1(rakam.left(tam));
            if (ondalik > 0)
                s += u',' + QString::fromLatin1(rakam.mid(tam));
            if (x < 0 && rakam.count('0') != rakam.size())
                s.prepend(u'-');
            return s;
        };
        QRandomGenerator r(20261228);
        int denenen = 0;
        for (int ondalik = 0; ondalik <= 4; ++ondalik) {
            for (int i = 0; i < 4000; ++i) {
                // bounded excludes its upper limit, so the scale runs from 10^-3 to 10^12.
                // Subtracting 0.3 from a value in [0, 1) makes about three in ten amounts
                // negative.
                const double olcek = std::pow(10.0, r.bounded(-3, 13));
                double x = (r.generateDouble() - 0.3) * olcek;
                if (i % 4 == 1) // a half at this precision, or the value next to one
                    x = (std::floor(x) + 0.5) / std::pow(10.0, ondalik);
                if (i % 4 == 2)
                    x = std::nextafter(x, 0.0);
                // The divisor is a power of two from 1 to 2048, so the quotient is stored exactly:
                // 5 / 8 = 0.625 is a true half at 2 decimals.
                if (i % 4 == 3) // a dyadic value: m / 2^k, exact halves among them
                    x = double(r.bounded(-100000, 100000)) / double(1 << r.bounded(0, 12));
                QString beklenen = kesin(x, ondalik);
                QString bulunan = crSayi(x, ondalik).remove(u'.');
                if (bulunan != beklenen)
                    QFAIL(qPrintable(QStringLiteral("%1 (%2 ondalık): %3, beklenen %4")
                                         .arg(x, 0, 'g', 17)
                                         .arg(ondalik)
                                         .arg(bulunan, beklenen)));
                ++denenen;
            }
        }
        // 5 precisions times 4000 values; the count fails if a changed loop bound shortens the
        // run.
        QCOMPARE(denenen, 20000);
    }

    // Currency codes are trimmed and uppercased, and both TL and a missing code become TRY. A code
    // without a symbol here, such as chf, is shown as its uppercase letters.
    void para() {
        QCOMPARE(crPara(1234.5, QStringLiteral("TL")), QStringLiteral("1.234,50 ₺"));
        QCOMPARE(crPara(10, QStringLiteral(" usd ")), QStringLiteral("10,00 $"));
        QCOMPARE(paraSimgesi(QStringLiteral("chf")), QStringLiteral("CHF"));
        QCOMPARE(paraBirimiNormal(QStringLiteral(" tl ")), QStringLiteral("TRY"));
        QCOMPARE(paraBirimiNormal(QString()), QStringLiteral("TRY"));
    }

    void girdi_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("metin");
        QTest::newRow("0") << 0.0 << "";
        // Zero gives an empty field, but 0.004, which merely rounds to zero, still shows 0.
        QTest::newRow("0.004") << 0.004 << "0";
        QTest::newRow("19.9") << 19.9 << "19,9";
        QTest::newRow("100") << 100.0 << "100";
        QTest::newRow("-3.1") << -3.1 << "-3,1";
        QTest::newRow("1234.567") << 1234.567 << "1234,57";
    }
    void girdi() {
        QFETCH(double, x);
        QFETCH(QString, metin);
        QCOMPARE(crSayiGirdisi(x), metin);
    }

    void sayiOku_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("okunur");
        QTest::addColumn<double>("deger");
        QTest::newRow("boş") << "" << true << 0.0;
        QTest::newRow("₺ 1 250,00") << "₺ 1 250,00" << true << 1250.0;
        // Without a comma, a point followed by exactly three digits is read as grouping, so 1.500
        // is 1500. With one or four digits after it, as in 1.5 and 1.2345, it is the decimal
        // point.
        QTest::newRow("1.500") << "1.500" << true << 1500.0;
        QTest::newRow("1.5") << "1.5" << true << 1.5;
        QTest::newRow("-12.345") << "-12.345" << true << -12345.0;
        // The comma is the decimal sign and the point is dropped, so 1,234.56 is read as 1,23456.
        QTest::newRow("İngiliz yazılışı") << "1,234.56" << true << 1.23456;
        QTest::newRow("1.2345") << "1.2345" << true << 1.2345;
        QTest::newRow("abc") << "abc" << false << 0.0;
        QTest::newRow("Infinity") << "Infinity" << false << 0.0;
    }
    void sayiOku() {
        QFETCH(QString, metin);
        QFETCH(bool, okunur);
        QFETCH(double, deger);
        const auto sonuc = crSayiOku(metin);
        QCOMPARE(sonuc.has_value(), okunur);
        // A rejected row has no value to dereference; its 0.0 just fills the column.
        if (okunur)
            QCOMPARE(*sonuc, deger);
    }

    void tarihler_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("tarih");
        QTest::addColumn<QString>("tarihSaat");
        QTest::newRow("sıfır tarih") << "0000-00-00"
                                     << "—"
                                     << "—";
        QTest::newRow("boş") << ""
                             << "—"
                             << "—";
        QTest::newRow("tarih değil") << "yarın"
                                     << "yarın"
                                     << "yarın";
        QTest::newRow("artık gün") << "2024-02-29"
                                   << "29.02.2024"
                                   << "29.02.2024";
        // Midnight is treated as a date without a time, so crTarihSaat leaves it out, whereas
        // 00:05 is shown.
        QTest::newRow("gece yarısı") << "2024-02-29 00:00:00"
                                     << "29.02.2024"
                                     << "29.02.2024";
        QTest::newRow("00:05") << "2024-02-29 00:05"
                               << "29.02.2024"
                               << "29.02.2024 00:05";
        QTest::newRow("bölgeli, UTC'ye") << "2024-02-29T10:00:00+03:00"
                                         << "29.02.2024"
                                         << "29.02.2024 07:00";
        // Days and months past the end roll over instead of being refused: February 2023 has 28
        // days, so day 30 is 2 March, and month 13 is January of the next year.
        QTest::newRow("30 Şubat taşar") << "2023-02-30"
                                        << "02.03.2023"
                                        << "02.03.2023";
        // The day is taken after conversion to UTC: 01:30 at +03:00 is 22:30 on the day before, so
        // crTarih changes too.
        QTest::newRow("bölge günü geri alır") << "2024-03-01T01:30:00+03:00"
                                              << "29.02.2024"
                                              << "29.02.2024 22:30";
        QTest::newRow("13. ay taşar") << "2024-13-01"
                                      << "01.01.2025"
                                      << "01.01.2025";
        QTest::newRow("sıfır gün") << "0000-00-00"
                                   << "—"
                                   << "—";
        QTest::newRow("bitişik yazılış") << "20240105"
                                         << "05.01.2024"
                                         << "05.01.2024";
    }
    void tarihler() {
        QFETCH(QString, metin);
        QFETCH(QString, tarih);
        QFETCH(QString, tarihSaat);
        QCOMPARE(crTarih(metin), tarih);
        QCOMPARE(crTarihSaat(metin), tarihSaat);
    }

    void metinler_data() {
        QTest::addColumn<QString>("islev");
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("cikti");
        QTest::newRow("ay 2024-03") << "ay"
                                    << "2024-03"
                                    << "Mar 24";
        QTest::newRow("ay 2024-13") << "ay"
                                    << "2024-13"
                                    << "2024-13";
        QTest::newRow("ay 2024") << "ay"
                                 << "2024"
                                 << "2024";
        QTest::newRow("ay 4-05") << "ay"
                                 << "4-05"
                                 << "4-05";
        QTest::newRow("ay 2025-08") << "ay"
                                    << "2025-08"
                                    << "Ağu 25";
        QTest::newRow("iban küçük") << "iban"
                                    << "tr12 0006 2000"
                                    << "TR12 0006 2000";
        QTest::newRow("iban bitişik") << "iban"
                                      << "TR120006200012"
                                      << "TR12 0006 2000 12";
        QTest::newRow("baş harf iki kelime") << "bas"
                                             << "ahmet yılmaz"
                                             << "AY";
        QTest::newRow("baş harf i") << "bas"
                                    << "ismail"
                                    << "İ";
        QTest::newRow("baş harf boş") << "bas"
                                      << "   "
                                      << "#";
        QTest::newRow("küçük harf") << "kucuk"
                                    << "IŞIK İLİ"
                                    << "ışık ili";
        QTest::newRow("rakam") << "rakam"
                               << "12-34 56a"
                               << "123456";
        QTest::newRow("tip tedarikçi") << "tip"
                                       << " Tedarikçi "
                                       << "tedarikci";
        QTest::newRow("tip her ikisi") << "tip"
                                       << "her ikisi"
                                       << "her_ikisi";
        QTest::newRow("tip boş") << "tip"
                                 << ""
                                 << "musteri";
        QTest::newRow("etiket ikisi") << "etiket"
                                      << "ikisi"
                                      << "Her İkisi";
        QTest::newRow("tablo bilinen") << "tablo"
                                       << "kasa_satis"
                                       << "kasa satışı";
        QTest::newRow("tablo bilinmeyen") << "tablo"
                                          << "stok_hareketleri"
                                          << "stok hareketleri";
    }
    void metinler() {
        QFETCH(QString, islev);
        QFETCH(QString, girdi);
        QFETCH(QString, cikti);
        // A name not found in this chain ends in tabloEtiketi, so a new function needs its own
        // branch as well as rows.
        const QString sonuc = islev == u"ay"       ? ayEtiketi(girdi)
                              : islev == u"iban"   ? ibanGoster(girdi)
                              : islev == u"bas"    ? cari::basHarfler(girdi)
                              : islev == u"kucuk"  ? crKucuk(girdi)
                              : islev == u"rakam"  ? yalnizRakam(girdi)
                              : islev == u"tip"    ? cariTipNormal(girdi)
                              : islev == u"etiket" ? cariTipEtiketi(girdi)
                                                   : tabloEtiketi(girdi);
        QCOMPARE(sonuc, cikti);
    }

    void csvHucre_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("sayi");
        QTest::addColumn<QString>("hucre");
        // A leading =, +, -, @ or tab gets an apostrophe, so that a spreadsheet shows the cell as
        // text instead of running it as a formula. Spaces in front do not hide the sign, as the
        // next row shows.
        QTest::newRow("formül") << "=SUM(A1)" << false << "\"'=SUM(A1)\"";
        QTest::newRow("boşluklu artı") << "  +90 555" << false << "\"'  +90 555\"";
        // In a number column a minus may stay when the whole text is a number: -12,50 passes, but
        // -1+1 still gets the apostrophe.
        QTest::newRow("sayı sütununda eksi tutar") << "-12,50" << true << "\"-12,50\"";
        QTest::newRow("sayı sütununda binlikli") << "-1.234,56" << true << "\"-1.234,56\"";
        QTest::newRow("sayı sütununda formül korunur")
            << "=HYPERLINK(\"x\")" << true << "\"'=HYPERLINK(\"\"x\"\")\"";
        QTest::newRow("sayı sütununda eksili söz korunur") << "-1+1" << true << "\"'-1+1\"";
        QTest::newRow("tırnak") << "a\"b" << false << "\"a\"\"b\"";
        QTest::newRow("satır sonu") << "x\r\ny" << false << "\"x y\"";
        QTest::newRow("sekme ile başlar") << "\tx" << false << "\"'\tx\"";
        QTest::newRow("@") << "@ad" << false << "\"'@ad\"";
    }
    void csvHucre() {
        QFETCH(QString, metin);
        QFETCH(bool, sayi);
        QFETCH(QString, hucre);
        QCOMPARE(crCsvHucre(metin, sayi), hucre);
    }

    void csvMetni() {
        QCOMPARE(crCsvMetni({QStringLiteral("Ad"), QStringLiteral("Bakiye")}, {}),
                 QStringLiteral("\uFEFF\"Ad\";\"Bakiye\"\r\n"));
        // The last argument lists the number columns, counted from 0. Column 0 is text, so -Ali is
        // prefixed; column 1 holds numbers, so -5,00 stays as it is. A null string becomes an
        // empty quoted cell.
        QCOMPARE(
            crCsvMetni({QStringLiteral("Ad"), QStringLiteral("Bakiye")},
                       {{QStringLiteral("-Ali"), QStringLiteral("-5,00")}, {QString(), QStringLiteral("0")}},
                       {1}),
            QStringLiteral("\uFEFF\"Ad\";\"Bakiye\"\r\n\"'-Ali\";\"-5,00\"\r\n\"\";\"0\"\r\n"));
    }
};

} // namespace tst_tr_bicim

#include "tests/destek/test_kaydi.h"
// The .moc include has to follow the class, since moc output for a Q_OBJECT class defined in a
// .cpp is compiled together with that source.
QTEST_GUILESS_MAIN(tst_tr_bicim::TstTrBicim)
#include "tst_tr_bicim.moc"
