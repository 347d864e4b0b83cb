/*
 * Checks the calculator tools' number handling and arithmetic against fixed expected values. The
 * first tests cover rounding, formatting and reading of typed text, the later ones the data
 * reader, sale profit, net and gross splitting, VAT, discount and currency conversion. Most are
 * table driven: a _data function fills the rows and the function of the same name runs once for
 * each. Since the calculators build on the rounding and text helpers, a fault in those tends to
 * show in several tests, and the helper tests are the ones to look at first.
 */
#include "app/asistan/araclar/araclar_basit.h"
#include "app/asistan/araclar/araclar_hesap.h"
#include "app/asistan/araclar/araclar_kar.h"
#include "app/asistan/araclar/araclar_net.h"
#include "app/asistan/araclar/araclar_veri.h"

#include <nlohmann/json.hpp>

#include <QtTest>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>

using namespace tarvix;
using namespace tarvix::araclar;

namespace tst_araclar_hesap {

// One number with the texts and the value expected for it. The last three fields are what sayi
// must give with 2, 4 and 0 decimals.
struct JsOrnek {
    const char *metin;
    const char *sabit2; // toFixed(2)
    double yuvarlak;    // Math.round
    const char *sayi2, *sayi4, *sayi0;
};
// A text and the number jsParseFloat must read from it; NaN as the value means that no number can
// be read.
struct JsOkuma {
    const char16_t *metin;
    double deger;
};
// NaN is unequal even to itself, so an expected NaN has to be tested with isnan and not with ==.
constexpr double kYok = std::numeric_limits<double>::quiet_NaN();
constexpr double kSonsuz = std::numeric_limits<double>::infinity();
#include "tests/asistan/araclar/js_ornekleri.inc"

// from_chars ignores the locale and gives the nearest double, so a row's text means the same
// number on every machine. A text that does not begin with a number leaves 0.
double oku(const char *metin) {
    double x = 0;
    std::from_chars(metin, metin + std::strlen(metin), x);
    return x;
}

// Throws on malformed JSON, so a typing error in a test's literal ends that test instead of
// passing as empty data.
Json j(const char *metin) {
    return Json::parse(metin);
}

class TstAraclarHesap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows a browser gave for its own number rules: toFixed, Math.round, parseFloat.
    void tarayiciyaGore_data() {
        // Only the index travels through the table; the row itself is looked up in the array. The
        // number's text serves as the row name, so a failure shows which number broke.
        QTest::addColumn<int>("sira");
        for (int i = 0; i < static_cast<int>(std::size(kJsOrnekleri)); ++i)
            QTest::newRow(kJsOrnekleri[i].metin) << i;
    }
    void tarayiciyaGore() {
        QFETCH(int, sira);
        const JsOrnek &o = kJsOrnekleri[sira];
        const double x = oku(o.metin);
        QCOMPARE(jsToFixed(x), QString::fromLatin1(o.sabit2));
        // QCOMPARE treats doubles as equal within a tiny relative difference and does not tell 0
        // from -0.
        QCOMPARE(jsRound(x), o.yuvarlak);
        // Without a second argument sayi writes two decimals.
        QCOMPARE(sayi(x), QString::fromLatin1(o.sayi2));
        QCOMPARE(sayi(x, 4), QString::fromLatin1(o.sayi4));
        QCOMPARE(sayi(x, 0), QString::fromLatin1(o.sayi0));
    }
    void parseFloatOkumalari() {
        // All texts run in one test function, so the first failure ends the loop; the message
        // therefore carries the text and, for numbers, the value that was read.
        for (const JsOkuma &o : kJsOkumalari) {
            const QString metin = QString::fromUtf16(o.metin);
            const double d = jsParseFloat(metin);
            if (std::isnan(o.deger))
                QVERIFY2(std::isnan(d), qPrintable(metin));
            else
                QVERIFY2(d == o.deger, qPrintable(metin + QStringLiteral(" → ") + QString::number(d)));
        }
        // A typed minus zero stays negative zero.
        QVERIFY(std::signbit(jsParseFloat(QStringLiteral("-0"))));
    }

    // The calculators read their fields by the kit's one reader, the point before one or two
    // digits kept as the decimal point; a refused text is none, an empty one 0.
    void aracDegeri_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("kural"); // "tutar", "eksi" (an amount with a minus), "oran"
        QTest::addColumn<std::optional<double>>("beklenen");
        // An empty optional stands for a refused text, which is a different result from an
        // accepted 0.
        const std::optional<double> yok;
        QTest::newRow("virgül") << "12,5"
                                << "tutar" << std::optional(12.5);
        // Two digits after a single point make it a decimal point, so 12.50 is 12.5; three digits,
        // as in 1.234 below, make it a thousands point and the value 1234.
        QTest::newRow("nokta ve iki hane") << "12.50"
                                           << "tutar" << std::optional(12.5);
        QTest::newRow("binlik ve kuruş") << "1.234,56"
                                         << "tutar" << std::optional(1234.56);
        QTest::newRow("iki binlik") << "1.234.567,8"
                                    << "tutar" << std::optional(1234567.8);
        // Commas do not group thousands: a second one refuses the text.
        QTest::newRow("iki virgül") << "1,234,56"
                                    << "tutar" << yok;
        QTest::newRow("tek nokta üç hane binliktir") << "1.234"
                                                     << "tutar" << std::optional(1234.0);
        // One stray letter refuses the whole text, where a parseFloat in the browser's manner
        // would stop at the letter and return 7.
        QTest::newRow("sondaki harf") << " 7abc"
                                      << "tutar" << yok;
        QTest::newRow("harf") << "abc"
                              << "tutar" << yok;
        // An empty field counts as 0 and is not refused, unlike a lone minus sign below.
        QTest::newRow("boş") << ""
                             << "tutar" << std::optional(0.0);
        QTest::newRow("yalnız eksi") << "-"
                                     << "eksi" << yok;
        QTest::newRow("eksi tutar") << "-3"
                                    << "eksi" << std::optional(-3.0);
        // The same text is accepted by the row above; only the rule differs, so a minus has to be
        // allowed explicitly.
        QTest::newRow("eksi olmayan alanda eksi") << "-3"
                                                  << "tutar" << yok;
        QTest::newRow("noktayla başlar") << ".5"
                                         << "tutar" << std::optional(0.5);
        QTest::newRow("virgülle biter") << "5,"
                                        << "tutar" << std::optional(5.0);
        // Exponents and the word Infinity are refused, although JavaScript's parseFloat would
        // accept both.
        QTest::newRow("üs") << "2e3"
                            << "tutar" << yok;
        QTest::newRow("Infinity") << "Infinity"
                                  << "tutar" << yok;
        QTest::newRow("23 hane") << "12345678901234567890123"
                                 << "tutar" << yok;
        // Three digits after a comma are finer than a kuruş and are refused, not rounded; with a
        // point, the same three digits would be read as thousands.
        QTest::newRow("kuruştan ince") << "1,005"
                                       << "tutar" << yok;
        // A rate above 100 is refused rather than cut down to 100; the next row shows that 100
        // itself still passes.
        QTest::newRow("yüzde 150") << "150"
                                   << "oran" << yok;
        QTest::newRow("yüzde 100") << "100"
                                   << "oran" << std::optional(100.0);
    }
    void aracDegeri() {
        QFETCH(QString, metin);
        QFETCH(QString, kural);
        QFETCH(std::optional<double>, beklenen);
        // Any rule name other than "oran" and "eksi" falls through to the plain amount rule, so a
        // misspelt name in the table would not be noticed here.
        const DpxSayiKurali k = kural == u"oran"   ? aracOranKurali()
                                : kural == u"eksi" ? aracTutarKurali(true)
                                                   : aracTutarKurali();
        QCOMPARE(aracOku(metin, k), beklenen);
    }
    // A value written back into a field: two decimals with the decimal comma, read back as it is.
    void alanMetni_data() {
        QTest::addColumn<double>("deger");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("kuruşlu") << 1222.23 << "1222,23";
        QTest::newRow("tam") << 20.0 << "20,00";
        // The field text has no thousands points, unlike the output of sayi, and the third decimal
        // is rounded away: 1234567.891 becomes 1234567,89.
        QTest::newRow("binlik") << 1234567.891 << "1234567,89";
        QTest::newRow("eksi") << -3.0 << "-3,00";
    }
    void alanMetni() {
        QFETCH(double, deger);
        QFETCH(QString, beklenen);
        QCOMPARE(aracAlanMetni(deger), beklenen);
        // The round trip must give the value rounded to two decimals, not the original. The rule
        // that allows a minus is needed for the -3 row.
        QCOMPARE(aracOku(beklenen, aracTutarKurali(true)), std::optional(r2(deger)));
    }

    // The functions under test already run while this table is built; yuvarlamaVeMetin only
    // compares the finished texts.
    void yuvarlamaVeMetin_data() {
        QTest::addColumn<QString>("bulunan");
        QTest::addColumn<QString>("beklenen");
        // The double nearest to 2.675 lies slightly below it, so plain rounding would give 2.67.
        // r2 must give the 2.68 a person expects, and the mirrored -2.68 for the negative value.
        QTest::newRow("r2 2.675") << QString::number(r2(2.675)) << "2.68";
        QTest::newRow("r2 -2.675") << QString::number(r2(-2.675)) << "-2.68";
        QTest::newRow("r2 0.004999") << QString::number(r2(0.004999)) << "0";
        QTest::newRow("r2 1.005") << QString::number(r2(1.005)) << "1.01";
        QTest::newRow("round 2.5") << QString::number(jsRound(2.5)) << "3";
        // Halves go up, toward plus infinity, as in JavaScript: 2.5 gives 3 but -2.5 gives -2. r2
        // above differs, as it moves -2.675 away from zero.
        QTest::newRow("round -2.5") << QString::number(jsRound(-2.5)) << "-2";
        QTest::newRow("toFixed -0") << jsToFixed(-0.0) << "0.00";
        QTest::newRow("toFixed 20") << jsToFixed(20) << "20.00";
        QTest::newRow("toFixed -3") << jsToFixed(-3) << "-3.00";
        // Deliberately different from r2 and sayi, which both give 1.01 for the same input:
        // toFixed works on the exact stored value, which is a little under 1.005.
        QTest::newRow("toFixed 1.005") << jsToFixed(1.005) << "1.00";
        QTest::newRow("toFixed 1234567.891") << jsToFixed(1234567.891) << "1234567.89";
        // Rounds up to the next kuruş, yet leaves a price alone that already has two decimals, as
        // 12.34 in the next row.
        QTest::newRow("yukarı 12.341") << fiyatYukari(12.341) << "12.35";
        QTest::newRow("yukarı 12.34") << fiyatYukari(12.34) << "12.34";
        // The expected text is 1.11 and not 1.10: in doubles 1.1 times 100 is 110.00000000000001,
        // just over a whole kuruş.
        QTest::newRow("yukarı 1.1") << fiyatYukari(1.1) << "1.11";
        QTest::newRow("sayi 1234.5") << sayi(1234.5) << "1.234,50";
        // Rounding may carry into a new thousands group, so the points have to be set after the
        // rounding.
        QTest::newRow("sayi 999.995") << sayi(999.995) << "1.000,00";
        QTest::newRow("sayi 4 hane") << sayi(1234567.891, 4) << "1.234.567,8910";
        QTest::newRow("sayi 2.5 0 hane") << sayi(2.5, 0) << "3";
        QTest::newRow("sayi -1500") << sayi(-1500) << "-1.500,00";
        QTest::newRow("sayi 1.005") << sayi(1.005) << "1,01";
        QTest::newRow("sayi 0.125") << sayi(0.125) << "0,13";
        // A negative value that rounds to zero keeps its minus in sayi, while toFixed above drops
        // the sign of -0.
        QTest::newRow("sayi -0.001") << sayi(-0.001) << "-0,00";
        // JavaScript's own number texts switch to exponent form at 1e21; sayi must still write
        // every digit and group them.
        QTest::newRow("sayi 1e21") << sayi(1e21, 0) << "1.000.000.000.000.000.000.000";
        QTest::newRow("sayi 1e-7 8 hane") << sayi(1e-7, 8) << "0,00000010";
        // NaN is shown as zero, so no field displays "NaN".
        QTest::newRow("sayi NaN") << sayi(std::nan("")) << "0,00";
        QTest::newRow("tl 0") << tl(0) << "0,00 ₺";
        // Works on the digits as text: leading zeros keep the width, 0999 to 1000, and the text
        // grows only when the carry runs out of places, 99 to 100.
        QTest::newRow("birArtir 0999") << birArtir(QStringLiteral("0999")) << "1000";
        QTest::newRow("birArtir 99") << birArtir(QStringLiteral("99")) << "100";
    }
    void yuvarlamaVeMetin() {
        QFETCH(QString, bulunan);
        QFETCH(QString, beklenen);
        QCOMPARE(bulunan, beklenen);
    }

    void veriOkuyuculari() {
        const AraclarVeri v = AraclarVeri::json(j(R"({
            "kurlar": [
                {"kod": "USD", "birim": 1, "doviz_satis": 30},
                7,
                {"kod": "USD", "birim": 1, "doviz_satis": "40", "efektif_satis": ""},
                {"kod": "JPY", "birim": 100, "doviz_satis": 2.5, "doviz_alis": "abc"},
                {"kod": "CHF", "birim": 0, "doviz_satis": 2.5}
            ],
            "pazaryerleri": {
                "ty": {"ayar_var": "true", "komisyon_oran": "21,5", "komisyon_tabani": ""},
                "hb": {"ayar_var": 2, "komisyon_tabani": "kdv_haric", "kargo_tutari": 59.9},
                "n11": [1, 2],
                "pttavm": {"ayar_var": 1}
            }})"),
                                                QDateTime());
        // Five entries come in and four remain: the bare 7 is no object and is skipped, while both
        // USD entries are kept.
        QCOMPARE(v.kurlar.size(), 4);
        QCOMPARE(v.tlKuru(QStringLiteral("USD"), QStringLiteral("doviz_satis")), 40.0); // the later entry
        QCOMPARE(v.tlKuru(QStringLiteral("USD"), QStringLiteral("efektif_satis")), std::nullopt); // "" is 0
        // The rate is quoted for 100 units, so one unit is 2.5 / 100 = 0.025.
        QCOMPARE(v.tlKuru(QStringLiteral("JPY"), QStringLiteral("doviz_satis")), 0.025);
        // With the 7 skipped, index 3 is CHF, which has no buying rate at all; the next line
        // covers JPY, whose rate is present but is no number.
        QCOMPARE(v.kurlar.at(3).dovizAlis, std::nullopt);
        QCOMPARE(v.tlKuru(QStringLiteral("JPY"), QStringLiteral("doviz_alis")), std::nullopt);
        QCOMPARE(v.tlKuru(QStringLiteral("CHF"), QStringLiteral("doviz_satis")), 2.5); // birim 0 counts as 1
        // The lira is worth 1 whatever rate field is asked for, even an unknown one.
        QCOMPARE(v.tlKuru(QStringLiteral("TRY"), QStringLiteral("bilinmeyen")), 1.0);
        QCOMPARE(v.tlKuru(QStringLiteral("GBP"), QStringLiteral("doviz_satis")), std::nullopt);
        // n11 holds a list instead of an object and is dropped. The keys come back sorted, not in
        // the order of the input.
        QCOMPARE(v.pazaryerleri.keys(), (QStringList{"hb", "pttavm", "ty"}));
        QVERIFY(v.pazaryerleri.value("ty").ayarVar);
        QVERIFY(v.pazaryerleri.value("pttavm").ayarVar);
        // The text "true" and the number 1 count as set, but 2 does not: the flag is not a plain
        // non-zero test.
        QVERIFY(!v.pazaryerleri.value("hb").ayarVar);
        // An empty commission base falls back to "dahil".
        QCOMPARE(v.pazaryerleri.value("ty").komisyonTabani, QStringLiteral("dahil"));
        QCOMPARE(v.pazaryerleri.value("ty").komisyonOran, 0.0); // "21,5" is no decimal number
        QCOMPARE(v.pazaryerleri.value("hb").komisyonTabani, QStringLiteral("kdv_haric"));
        QCOMPARE(v.pazaryerleri.value("hb").kargoTutari, 59.9);
        // Not a map: both collections empty.
        QVERIFY(AraclarVeri::json(j("[1]"), QDateTime()).kurlar.isEmpty());
    }

    // The worked example of one sale on the three commission bases.
    void karHesabi_data() {
        QTest::addColumn<QString>("taban");
        QTest::addColumn<double>("komisyon");
        QTest::addColumn<double>("komisyonKdv");
        QTest::addColumn<double>("kdvFarki");
        QTest::addColumn<double>("netKar");
        QTest::addColumn<double>("marj");
        QTest::addColumn<double>("minFiyat");
        // Of a price of 1200 the commission is 240, with 40 of VAT inside it. The VAT difference
        // is 200 - 100 - 10 - 40 = 50, the profit 1200 - 600 - 240 - 60 - 50 - 10 = 240, and the
        // margin 240 of the 1000 before VAT, so 24.
        QTest::newRow("dahil") << "dahil" << 240.0 << 40.0 << 50.0 << 240.0 << 24.0 << 835.44303797468;
        // VAT comes on top of the commission: 240 + 48 = 288. The VAT difference falls to 200 -
        // 100 - 10 - 48 = 42 and the profit to 1200 - 600 - 288 - 60 - 42 - 10 = 200.
        QTest::newRow("kdv_haric") << "kdv_haric" << 288.0 << 48.0 << 42.0 << 200.0 << 20.0 << 880.0;
        // The commission is 20 % of the 1000 before VAT and carries no VAT itself, so the
        // difference is 200 - 100 - 10 = 90. The last 0.0 is no expected price: it tells karHesabi
        // to skip that comparison.
        QTest::newRow("net") << "net" << 200.0 << 0.0 << 90.0 << 240.0 << 24.0 << 0.0;
    }
    void karHesabi() {
        QFETCH(QString, taban);
        QFETCH(double, komisyon);
        QFETCH(double, komisyonKdv);
        QFETCH(double, kdvFarki);
        QFETCH(double, netKar);
        QFETCH(double, marj);
        QFETCH(double, minFiyat);
        const KarSonuc r = karHesapla(1200, 600, 20, 20, 60, 0, 20, 1, taban, 25.0);
        auto yakin = [](double a, double b) {
            return std::fabs(a - b) < 1e-6;
        };
        QVERIFY(yakin(r.komisyon, komisyon));
        QVERIFY(yakin(r.komisyonKdv, komisyonKdv));
        QVERIFY(yakin(r.kdvFarki, kdvFarki));
        QVERIFY(yakin(r.netKar, netKar));
        QVERIFY(yakin(r.marj, marj));
        // The same for all three bases: 1 % of the 1000 before VAT.
        QVERIFY(yakin(r.stopaj, 10));
        // Must hold before the price is dereferenced below.
        QVERIFY(r.minFiyat);
        if (minFiyat > 0)
            QVERIFY2(yakin(*r.minFiyat, minFiyat), qPrintable(QString::number(*r.minFiyat, 'g', 15)));
        // The line the prices solve: at minFiyat nothing stays.
        const KarSonuc sifir = karHesapla(*r.minFiyat, 600, 20, 20, 60, 0, 20, 1, taban);
        // The result is only near zero, because the price comes from a division and is not a round
        // number.
        QVERIFY(std::fabs(sifir.netKar) < 1e-6);
        QVERIFY(!sifir.hedefFiyat); // no target asked
        if (taban == QLatin1String("dahil")) {
            // After commission, VAT and withholding 0.65833 of each lira stays, and 550 of fixed
            // cost has to be covered. A 25 % margin takes another 0.25 / 1.2 = 0.20833, so the
            // price is 550 / 0.45 = 1222.22.
            QVERIFY(yakin(*r.hedefFiyat, 1222.2222222222));
            // Prices are rounded up, since 835.44 would lie just below the break-even price of
            // 835.443.
            QCOMPARE(fiyatYukari(*r.minFiyat), QStringLiteral("835.45"));
            QCOMPARE(fiyatYukari(*r.hedefFiyat), QStringLiteral("1222.23"));
        }
    }
    // A target of 80 % needs 0.8 / 1.2 = 0.667 of each lira, but only 0.658 is left after the
    // deductions, so there is no price to give and the result is empty.
    void karSinirlari() {
        // A target no price reaches, and commission plus withholding that eat the whole price.
        QVERIFY(!karHesapla(1200, 600, 20, 20, 60, 0, 20, 1, QStringLiteral("dahil"), 80.0).hedefFiyat);
        // Here nothing is left of a lira: 1 - 0.9 commission - 0.1667 VAT + 0.15 VAT on the
        // commission - 0.0833 withholding = 0, so no price covers the cost.
        QVERIFY(!karHesapla(100, 10, 20, 90, 0, 0, 20, 10, QStringLiteral("dahil")).minFiyat);
        // All zero: zero margin, a zero break-even price.
        const KarSonuc bos = karHesapla(0, 0, 20, 20, 0, 0, 20, 1, QStringLiteral("dahil"));
        // The margin divides by the price, so a price of zero needs its own answer to avoid NaN.
        QCOMPARE(bos.marj, 0.0);
        QCOMPARE(*bos.minFiyat, 0.0);
        // A loss carries VAT over.
        const KarSonuc zarar = karHesapla(100, 200, 20, 20, 0, 0, 20, 1, QStringLiteral("dahil"));
        // The sale's VAT of 16.67 is less than the 33.33 in the cost and the 3.33 in the
        // commission, which leaves -20.
        QVERIFY(zarar.kdvFarki < 0 && zarar.netKar < 0);
        QCOMPARE(sayi(-zarar.kdvFarki), QStringLiteral("20,00"));
    }

    void netKazanc_data() {
        QTest::addColumn<QString>("belge");
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("yontem");
        QTest::addColumn<QString>("payMetni");
        QTest::addColumn<QList<double>>("tutarlar");
        QTest::addColumn<QStringList>("fiyatlar");
        QTest::addColumn<QString>("toplam"); // fiyat kdv toplam stopaj tahsil net pay
        // The 15 % share is taken from the price itself, so 1000 net needs 1000 / 0.85 = 1176.47,
        // and the share is 176.47.
        QTest::newRow("fatura, net, içinden") << "fatura"
                                              << "net"
                                              << "brut"
                                              << "15" << QList<double>{1000} << QStringList{"1176.47"}
                                              << "1176.47 235.29 1411.76 0.00 1411.76 1000.00 176.47";
        // Each line alone would be 117.65, together 352.95, but 300 / 0.85 is 352.94, so the last
        // line gives up a kuruş. The net is the sum of the rounded lines, 100 + 100 + 99.99 =
        // 299.99.
        QTest::newRow("üç eş satır") << "fatura"
                                     << "net"
                                     << "brut"
                                     << "15" << QList<double>{100, 100, 100}
                                     << QStringList{"117.65", "117.65", "117.64"}
                                     << "352.94 70.59 423.53 0.00 423.53 299.99 52.95";
        // With this method the share is added on top of the net, 1000 + 15 % = 1150, instead of
        // being taken out of the price.
        QTest::newRow("netin üstüne") << "fatura"
                                      << "net"
                                      << "net"
                                      << "15" << QList<double>{1000} << QStringList{"1150.00"}
                                      << "1150.00 230.00 1380.00 0.00 1380.00 1000.00 150.00";
        // On this document the 20 % withholding takes the place of the 15 % share: 1000 / 0.8 =
        // 1250, of which 250 is withheld, and the last figure repeats that amount.
        QTest::newRow("makbuz, net") << "smm"
                                     << "net"
                                     << "brut"
                                     << "15" << QList<double>{1000} << QStringList{"1250.00"}
                                     << "1250.00 250.00 1500.00 250.00 1250.00 1000.00 250.00";
        // The entered 1000 is the amount collected. VAT and withholding are both 20 % here and
        // cancel out, so the price is 1000 too and 800 stays as net.
        QTest::newRow("makbuz, toplam") << "smm"
                                        << "toplam"
                                        << "brut"
                                        << "15" << QList<double>{1000} << QStringList{"1000.00"}
                                        << "1000.00 200.00 1200.00 200.00 1000.00 800.00 200.00";
        // The line of -50 gets a price of 0.00 and does not lower the total, which stays at the
        // 100 of the other line.
        QTest::newRow("eksi satır pay almaz")
            << "fatura"
            << "fiyat"
            << "brut"
            << "15" << QList<double>{100, -50} << QStringList{"100.00", "0.00"}
            << "100.00 20.00 120.00 0.00 120.00 85.00 15.00";
        // The share is capped at 95 %, so the price is 100 / 0.05 = 2000; with 99 it would have
        // been 10000.
        QTest::newRow("pay 99 → 95") << "fatura"
                                     << "net"
                                     << "brut"
                                     << "99" << QList<double>{100} << QStringList{"2000.00"}
                                     << "2000.00 400.00 2400.00 0.00 2400.00 100.00 1900.00";
    }
    void netKazanc() {
        QFETCH(QString, belge);
        QFETCH(QString, girdi);
        QFETCH(QString, yontem);
        QFETCH(QString, payMetni);
        QFETCH(QList<double>, tutarlar);
        QFETCH(QStringList, fiyatlar);
        QFETCH(QString, toplam);
        const NbAyar ayar =
            NbAyar::metinlerden(belge, girdi, yontem, QStringLiteral("20"), payMetni, QStringLiteral("20"));
        const NbSonuc s = netBrutDagit(tutarlar, ayar);
        QStringList bulunan;
        for (const NbDokum &d : s.satirlar)
            bulunan << jsToFixed(d.fiyat);
        QCOMPARE(bulunan, fiyatlar);
        const NbDokum &t = s.toplam;
        // The seven figures are joined into one text in the order given at the column's
        // declaration, so a failure shows the whole total at once.
        QCOMPARE(QStringList({jsToFixed(t.fiyat), jsToFixed(t.kdv), jsToFixed(t.toplam), jsToFixed(t.stopaj),
                              jsToFixed(t.tahsil), jsToFixed(t.net), jsToFixed(t.pay)})
                     .join(' '),
                 toplam);
    }
    // However many lines and whatever amounts, the line prices add up to the total's price.
    void dagitimKurusunaTutar() {
        // A fixed seed gives the same amounts on every run with the same standard library, so a
        // failure can be repeated.
        std::mt19937 uretec(42);
        // Drawn in whole kuruş, from 0.00 to 2500.00, so lines with a zero amount can occur as
        // well.
        std::uniform_int_distribution<int> kurus(0, 250000);
        const NbAyar ayarlar[] = {
            NbAyar::metinlerden("fatura", "net", "brut", "20", "15", "20"),
            NbAyar::metinlerden("fatura", "net", "net", "8,5", "17", "20"),
            NbAyar::metinlerden("smm", "toplam", "brut", "20", "15", "17"),
        };
        for (int satir = 1; satir <= 50; ++satir) {
            QList<double> tutarlar;
            double toplam = 0;
            for (int i = 0; i < satir; ++i) {
                tutarlar << kurus(uretec) / 100.0;
                toplam += tutarlar.last();
            }
            for (const NbAyar &ayar : ayarlar) {
                const NbSonuc s = netBrutDagit(tutarlar, ayar);
                // Summed as whole kuruş, because adding up to fifty doubles could drift away from
                // the exact sum.
                qint64 satirlar = 0;
                for (const NbDokum &d : s.satirlar)
                    satirlar += qRound64(d.fiyat * 100);
                // The price is found from the unsplit sum. The small addition lifts products that
                // land just under a half: 1.005 * 100 is 100.49999999999999 and would otherwise
                // round to 100 instead of 101.
                const qint64 beklenen = qRound64(jsRound(nbFiyatBul(ayar, toplam) * 100 + 0.0000001));
                QCOMPARE(satirlar, beklenen);
                QCOMPARE(qRound64(s.toplam.fiyat * 100), beklenen);
            }
        }
    }

    void kucukHesaplar() {
        // The same 120 read both ways: with VAT included the base is 120 / 1.2 = 100, with VAT
        // excluded 24 is added on top.
        const KdvSonuc dahil = kdvHesapla(120, 20, QStringLiteral("dahil"));
        QCOMPARE(QStringList({tl(dahil.matrah), tl(dahil.kdv), tl(dahil.toplam)}),
                 QStringList({"100,00 ₺", "20,00 ₺", "120,00 ₺"}));
        const KdvSonuc haric = kdvHesapla(120, 20, QStringLiteral("haric"));
        QCOMPARE(QStringList({tl(haric.matrah), tl(haric.kdv), tl(haric.toplam)}),
                 QStringList({"120,00 ₺", "24,00 ₺", "144,00 ₺"}));
        QCOMPARE(iskontoSonMetni(200, 15), QStringLiteral("170,00"));
        QCOMPARE(iskontoOranMetni(200, 150), QStringLiteral("25,00"));
        // Without a list price there is nothing to divide by; the text is then a bare 0, not 0,00.
        QCOMPARE(iskontoOranMetni(0, 150), QStringLiteral("0"));
        QCOMPARE(sayi(iskontoOrani(200, 150)), QStringLiteral("25,00"));
        // A negative list price gives 0 as well, not a negative rate.
        QCOMPARE(iskontoOrani(-5, 1), 0.0);

        const AraclarVeri v = AraclarVeri::json(
            j(R"({"kurlar": [{"kod": "USD", "birim": 1, "doviz_satis": 40}, {"kod": "EUR", "birim": 1}]})"),
            {});
        const auto usd =
            dovizCevir(v, 2, QStringLiteral("USD"), QStringLiteral("TRY"), QStringLiteral("doviz_satis"));
        // Checked before the result is dereferenced, as a missing rate gives an empty optional.
        QVERIFY(usd);
        QCOMPARE(sayi(usd->tutar, 4), QStringLiteral("80,0000"));
        QCOMPARE(sayi(usd->birKur, 4), QStringLiteral("40,0000"));
        const auto ayni =
            dovizCevir(v, 3, QStringLiteral("TRY"), QStringLiteral("TRY"), QStringLiteral("doviz_satis"));
        QCOMPARE(sayi(ayni->birKur, 4), QStringLiteral("1,0000"));
        // EUR is listed but has no selling rate, so the conversion gives nothing rather than 0.
        QVERIFY(
            !dovizCevir(v, 1, QStringLiteral("EUR"), QStringLiteral("TRY"), QStringLiteral("doviz_satis")));
        // The same for USD when a rate field is asked for that its entry lacks; the selling rate
        // is not used in its place.
        QVERIFY(
            !dovizCevir(v, 1, QStringLiteral("USD"), QStringLiteral("TRY"), QStringLiteral("efektif_satis")));
    }
};

} // namespace tst_araclar_hesap

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_araclar_hesap::TstAraclarHesap)
#include "tst_araclar_hesap.moc"
