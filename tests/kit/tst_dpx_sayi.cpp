/*
 * Checks how numbers are written, read back and explained to the person typing them, with Turkish
 * separators: a point between thousands and a comma before decimals. Most tests are a pair of
 * slots, one laying out rows of input and expected result, the other running each row through the
 * functions under test. The plain reader turns text into an optional double, while the rule-based
 * one also reports a state, a sentence and the possible readings. Rows name their rule by a short
 * word that a helper turns into a rule object. The last two tests drive real fields and follow the
 * line shown with them.
 */
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_sayi.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "tests/destek/meta_tipleri.h"

#include <QLineEdit>
#include <QtTest>

#include <cmath>
#include <limits>
#include <optional>

using namespace tarvix;

namespace tst_dpx_sayi {

// Qt Test runs the private slots in the order declared here and skips those ending in _data, which
// it calls first to get the rows for the slot of the same name. A slot without such a partner,
// like satir(), runs once.
class TstDpxSayi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void yazVeGoster_data();
    void yazVeGoster();
    void metniOku_data();
    void metniOku();
    void coz_data();
    void coz();
    void goster_data();
    void goster();
    void satir();
    void eksiSatirda_data();
    void eksiSatirda();
};

// Each row holds a value, its machine text and its grouped display text. Both texts keep at most
// four decimals and drop trailing zeros, so 1234.5 is "1234.5" and "1.234,5", never "1234.5000".
void TstDpxSayi::yazVeGoster_data() {
    QTest::addColumn<double>("deger");
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("gosterilen");

    // The worked examples.
    QTest::newRow("3") << 3.0 << "3"
                       << "3";
    QTest::newRow("-12") << -12.0 << "-12"
                         << "-12";
    QTest::newRow("1234567") << 1234567.0 << "1234567"
                             << "1.234.567";
    QTest::newRow("1234.5") << 1234.5 << "1234.5"
                            << "1.234,5";
    QTest::newRow("-1500.25") << -1500.25 << "-1500.25"
                              << "-1.500,25";
    QTest::newRow("0.125") << 0.125 << "0.125"
                           << "0,125";
    QTest::newRow("1.23456") << 1.23456 << "1.2346"
                             << "1,2346";
    QTest::newRow("0.123456") << 0.123456 << "0.1235"
                              << "0,1235";
    QTest::newRow("2.00001") << 2.00001 << "2"
                             << "2";
    // The two forms may differ in the last decimal. The nearest double to 2.00005 lies just under
    // the half, so the machine text rounds down to "2", while the display text goes by the decimal
    // digits and gives "2,0001".
    QTest::newRow("2.00005 stored below the half") << 2.00005 << "2"
                                                   << "2,0001";
    QTest::newRow("999.99995") << 999.99995 << "1000"
                               << "1.000";
    // 0.00004 is less than half of the last kept decimal and vanishes, while the next row's
    // 0.00005 is just enough to leave 0.0001.
    QTest::newRow("0.00004") << 0.00004 << "0"
                             << "0";
    QTest::newRow("-0.00005") << -0.00005 << "-0.0001"
                              << "-0,0001";

    // Signs of values that come out as zero.
    QTest::newRow("tiny negative") << -0.00001 << "-0"
                                   << "0";
    // The literal has to be -0.0, since an integer -0 carries no sign. The machine text keeps the
    // sign of a zero and the display text drops it.
    QTest::newRow("negative zero") << -0.0 << "-0"
                                   << "0";
    // An exact binary half at the fifth decimal rounds away from zero in both forms.
    QTest::newRow("exact half 1.03125") << 1.03125 << "1.0313"
                                        << "1,0313";
    // 0.40625 is 13/32, so the double holds it exactly and the fifth decimal is a true half.
    // Rounding halves to the even digit would give 0.4062 instead.
    QTest::newRow("exact half -0.40625") << -0.40625 << "-0.4063"
                                         << "-0,4063";
    // Rounding the fourth decimal up carries through all the nines to 10.0000, whose zeros and
    // separator must then go, leaving "10".
    QTest::newRow("half carries into integer") << 9.99996875 << "10"
                                               << "10";
    // Grouping only ever touches the integer digits.
    QTest::newRow("fraction not grouped") << 1234567.125 << "1234567.125"
                                          << "1.234.567,125";
    QTest::newRow("twelve digits") << 123456789012.0 << "123456789012"
                                   << "123.456.789.012";
    QTest::newRow("below 1000") << 999.0 << "999"
                                << "999";
    // The minus sign does not count as a digit when groups of three are formed.
    QTest::newRow("-1000") << -1000.0 << "-1000"
                           << "-1.000";
    // The fixed-notation writer's own limit.
    QTest::newRow("1e21") << 1e21 << "1e+21"
                          << "1e+21";
    // From 1e21 on, in either direction, both texts switch to the exponent form, and the display
    // text then keeps the decimal point instead of using a comma.
    QTest::newRow("-1.5e22") << -1.5e22 << "-1.5e+22"
                             << "-1.5e+22";
    QTest::newRow("1e20 still fixed") << 1e20 << "100000000000000000000"
                                      << "100.000.000.000.000.000.000";
}

// Writes a value in all three forms and reads it back by two routes: the plain reader on the
// machine text and the rule-based reader on the edit text.
void TstDpxSayi::yazVeGoster() {
    QFETCH(double, deger);
    QFETCH(QString, yazilan);
    QFETCH(QString, gosterilen);
    // The machine form keeps the point; the edit form is the same text with the decimal comma.
    QCOMPARE(dpxSayiMetni(deger), yazilan);
    // The edit form has no thousands points, so swapping the one point for a comma is enough.
    // Exponent texts stay as they are. The replacement runs on a copy because replace() changes
    // the string it is called on, and yazilan is needed again below.
    QCOMPARE(dpxSayiYaz(deger), yazilan.contains(u'e') ? yazilan : QString(yazilan).replace(u'.', u','));
    QCOMPARE(dpxSay(deger), gosterilen);

    // The machine form always reads back, as the value to within the last written decimal.
    const std::optional<double> geri = dpxSayiMetniOku(yazilan);
    // A failed check leaves the function, so the dereferences of geri below are reached only when
    // it holds a value.
    QVERIFY(geri.has_value());
    // Rounding to four decimals moves a value by at most 0.00005, and the extra 1e-12 absorbs
    // floating-point noise. From 1e15 on the rows hold whole numbers, which must come back
    // unchanged.
    if (std::fabs(deger) < 1e15)
        QVERIFY2(std::fabs(*geri - deger) <= 0.00005 + 1e-12, qPrintable(QString::number(*geri, 'g', 17)));
    else
        QCOMPARE(*geri, deger);

    // So does the edit form through the field reader, for any value a field may hold: a field
    // filled from a record and saved unchanged keeps the record's value.
    if (std::fabs(deger) < 1e12) {
        // This rule takes four decimals, as many as the edit text can carry, and its lower bound
        // is opened because the rule refuses negative values by default. The guard above keeps out
        // values of 1e12 and more, which lie beyond the upper bound.
        DpxSayiKurali genis = DpxSayiKurali::miktar(4);
        genis.enAz = -1e12;
        const std::optional<double> alandan = dpxSayiOku(dpxSayiYaz(deger), genis);
        QVERIFY2(alandan.has_value(), qPrintable(dpxSayiYaz(deger)));
        // The comparison is with the rounded text's value, not with deger: 1.23456 is written as
        // "1,2346" and can only return as 1.2346.
        QCOMPARE(*alandan, dpxSayiMetniOku(yazilan).value());
    }
}

void TstDpxSayi::metniOku_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<std::optional<double>>("beklenen");
    // A row's data must have exactly the column's type, so the missing value is a typed empty
    // optional rather than std::nullopt. For the same reason the numbers are double literals:
    // std::optional(1000) would be an optional int.
    const std::optional<double> yok;

    // The worked examples.
    QTest::newRow("1.234,56") << "1.234,56" << std::optional(1234.56);
    QTest::newRow("1,5") << "1,5" << std::optional(1.5);
    QTest::newRow("1.5") << "1.5" << std::optional(1.5);
    QTest::newRow("1.234 is a decimal") << "1.234" << std::optional(1.234);
    // Without a comma a single point is the decimal point, so two points make no number. With a
    // comma, as in the next row, the points are thousands separators and are dropped.
    QTest::newRow("1.234.567") << "1.234.567" << yok;
    QTest::newRow("1.234.567,89") << "1.234.567,89" << std::optional(1234567.89);
    QTest::newRow("-3,5 in spaces") << "  -3,5 \t" << std::optional(-3.5);
    QTest::newRow("1,2,3") << "1,2,3" << yok;
    QTest::newRow("12,50 TL") << "12,50 TL" << yok;
    QTest::newRow("empty") << "" << yok;
    QTest::newRow("spaces only") << "   " << yok;
    QTest::newRow("1e3") << "1e3" << std::optional(1000.0);

    // The display form of a whole number from 1000 on does not read back.
    QTest::newRow("display of 1234") << dpxSay(1234) << std::optional(1.234);
    // Here the comma settles what the point means, so this display text does read back.
    QTest::newRow("display of 1234,5") << dpxSay(1234.5) << std::optional(1234.5);

    QTest::newRow("leading point") << ".5" << std::optional(0.5);
    QTest::newRow("trailing point") << "5." << std::optional(5.0);
    QTest::newRow("point alone") << "." << yok;
    QTest::newRow("comma alone") << "," << yok;
    QTest::newRow("plus sign") << "+2,25" << std::optional(2.25);
    QTest::newRow("two signs") << "--2" << yok;
    QTest::newRow("exponent with comma") << "1,5E-2" << std::optional(0.015);
    QTest::newRow("exponent without digits") << "1e" << yok;
    QTest::newRow("inner space") << "1 234" << yok;
    // U+0663 is a digit to Unicode, but the reader takes only 0 to 9.
    QTest::newRow("non-ASCII digit") << QStringLiteral("\u0663") << yok;
    QTest::newRow("hex") << "0x10" << yok;
    // A number beyond the range of double is not refused: it becomes infinity, and one too small
    // becomes a zero that keeps its sign. Callers who need a finite value must check for it.
    QTest::newRow("too large") << "1e400" << std::optional(std::numeric_limits<double>::infinity());
    QTest::newRow("too small") << "-1e-400" << std::optional(-0.0);
    // The special values are read only in this exact spelling; "inf" below gives nothing.
    QTest::newRow("Infinity") << "-Infinity" << std::optional(-std::numeric_limits<double>::infinity());
    QTest::newRow("lower-case inf") << "inf" << yok;
    QTest::newRow("NaN") << "NaN" << std::optional(std::numeric_limits<double>::quiet_NaN());
}

void TstDpxSayi::metniOku() {
    QFETCH(QString, metin);
    QFETCH(std::optional<double>, beklenen);
    const std::optional<double> okunan = dpxSayiMetniOku(metin);
    QCOMPARE(okunan.has_value(), beklenen.has_value());
    if (beklenen && std::isnan(*beklenen)) {
        // NaN equals nothing, itself included, so it is tested by kind, and its sign is not
        // compared.
        QVERIFY(std::isnan(*okunan));
    } else if (beklenen) {
        QCOMPARE(*okunan, *beklenen);
        // 0.0 and -0.0 compare equal, so the sign needs its own check; "-1e-400" must give the
        // negative zero.
        QCOMPARE(std::signbit(*okunan), std::signbit(*beklenen));
    }
}

namespace {

using Durum = DpxSayiOkumasi::Durum;

// Turns a row's rule name into a rule. A name that matches no branch gets the default money rule,
// which is how "para" works, so a misspelt name tests money without any warning.
DpxSayiKurali kuralAdi(const QString &ad) {
    if (ad == u"oran")
        return DpxSayiKurali::oran();
    if (ad == u"kg")
        return DpxSayiKurali::miktar(3, QStringLiteral("kg"));
    if (ad == u"adet")
        return DpxSayiKurali::miktar(0, QStringLiteral("adet"));
    if (ad == u"gun") {
        DpxSayiKurali k = DpxSayiKurali::miktar(0, QStringLiteral("gün"));
        // Days are whole numbers, but a fraction made only of zeros is accepted: "2,0" is 2, while
        // "2,05" is refused.
        k.fazlaOndalik = DpxFazlaOndalik::sifirsa;
        return k;
    }
    if (ad == u"fiyat4")
        return DpxSayiKurali::miktar(4, QStringLiteral("₺"));
    DpxSayiKurali k;
    if (ad == u"yuvarla" || ad == u"yuvarla eksi") {
        // Where a point could mean either thing, this rule takes it as the decimal point instead
        // of asking, and surplus decimals are rounded rather than refused.
        k.nokta = DpxNokta::ondalik;
        k.fazlaOndalik = DpxFazlaOndalik::yuvarla;
        if (ad == u"yuvarla eksi")
            k.enAz = -1e12;
        return k;
    }
    if (ad == u"ondalik")
        k.nokta = DpxNokta::ondalik;
    else if (ad == u"binlik")
        k.nokta = DpxNokta::binlik;
    else if (ad == u"eksi")
        k.enAz = -1e12;
    return k;
}

} // namespace

// Rows for the rule-based reader. A row expects one of four states: read, refused, ambiguous or
// empty. The two optional columns are filled only for ambiguous text, and one of them stays empty
// when that reading would break the rule.
void TstDpxSayi::coz_data() {
    QTest::addColumn<QString>("kural"); // "para" (the default), "oran", "kg", "adet", "gun", "fiyat4",
                                        // "ondalik", "binlik", "eksi", "yuvarla", "yuvarla eksi"
    QTest::addColumn<QString>("metin");
    QTest::addColumn<int>("durum");
    QTest::addColumn<double>("deger");                    // tamam
    QTest::addColumn<std::optional<double>>("ondalikta"); // belirsiz: the point as decimal point
    QTest::addColumn<std::optional<double>>("binlikte");  // belirsiz: the point dropped
    QTest::addColumn<QString>("hata");                    // a part of the sentence
    const std::optional<double> yok;
    // The two helpers fill in the columns that are fixed for their state, so a plain row gives
    // only what varies. Ambiguous and empty rows are written out in full.
    const auto tamam = [&](const char *ad, const char *kural, const QString &metin, double d) {
        QTest::newRow(ad) << kural << metin << int(Durum::tamam) << d << yok << yok << QString();
    };
    const auto red = [&](const char *ad, const char *kural, const QString &metin, const QString &hata) {
        QTest::newRow(ad) << kural << metin << int(Durum::hatali) << 0.0 << yok << yok << hata;
    };

    // The thousands point and the decimal comma.
    tamam("2.000 is two thousand", "para", "2.000", 2000);
    tamam("2.000,00", "para", "2.000,00", 2000);
    tamam("1.234,56", "para", "1.234,56", 1234.56);
    tamam("12,5 is 12,50", "para", "12,5", 12.5);
    tamam("1.500 is not 1,50", "para", "1.500", 1500);
    tamam("groups of a million", "para", "1.234.567,8", 1234567.8);
    tamam("plain digits", "para", "  1250 ", 1250);
    tamam("leading comma", "para", ",5", 0.5);
    tamam("trailing comma", "para", "5,", 5);
    tamam("zero", "para", "0", 0);
    tamam("a weight keeps three decimals", "kg", "1,234", 1.234);
    tamam("1.234 kg is a thousand kg", "kg", "1.234", 1234);
    tamam("a minus where the field takes one", "eksi", "-1.250,5", -1250.5);
    tamam("the top of a rate", "oran", "100", 100);

    // Refused, with the text as typed in the sentence.
    red("1,234,56", "para", "1,234,56", QStringLiteral("“1,234,56” okunamadı: ondalık virgülü bir kez"));
    red("second comma", "para", "1,5,", QStringLiteral("“1,5,” okunamadı: ondalık virgülü bir kez"));
    red("letters", "para", "12a", QStringLiteral("“12a” okunamadı: yalnız rakam"));
    red("currency after it", "para", "12,50 TL", QStringLiteral("“12,50 TL” okunamadı"));
    // The plain reader takes "1e3" as 1000; a field does not.
    red("an exponent is letters", "para", "1e3", QStringLiteral("“1e3” okunamadı"));
    red("three decimals of money", "para", "2,345",
        QStringLiteral("“2,345” kabul edilmez: virgülden sonra en çok 2"));
    red("four decimals of a weight", "kg", "1,2345", QStringLiteral("en çok 3 rakam"));
    red("decimals of a count", "adet", "2,5", QStringLiteral("küsurat yazılamaz"));
    // A comma followed by a point gets a sentence of its own instead of being taken for the
    // English 1234.56.
    red("English form", "para", "1,234.56",
        QStringLiteral("“1,234.56” okunamadı: ondalık virgülünden sonra nokta olmaz"));
    red("broken groups", "para", "1.23.4",
        QStringLiteral("“1.23.4” okunamadı: binlik noktalarının arasında üçer"));
    red("point and four digits", "para", "12.3456", QStringLiteral("binlik noktalarının"));
    // A thousands group cannot follow a lone zero, so "0.125" is never read as 125.
    red("a group of zero", "kg", "0.125", QStringLiteral("“0.125” okunamadı"));
    red("groups before a comma", "para", "12.34,5", QStringLiteral("binlik noktalarının"));
    red("signs only", "eksi", "-", QStringLiteral("“-” okunamadı: rakam yok"));
    // Where negative values are not taken, the sign is the reason given even before any digit is
    // typed. The signed field two rows up complains of missing digits instead.
    red("a minus alone where none is taken", "para", "-",
        QStringLiteral("“-” kabul edilmez: bu alana eksi değer yazılamaz."));
    red("a separator alone", "para", ",", QStringLiteral("rakam yok"));
    red("a discount of 150 %", "oran", "150",
        QStringLiteral("“150” kabul edilmez: %0 ile %100 arasında olmalı."));
    red("negative money", "para", "-5", QStringLiteral("“-5” kabul edilmez: bu alana eksi değer yazılamaz."));
    red("a negative weight", "kg", "-1,5", QStringLiteral("“-1,5” kabul edilmez: bu alana eksi değer"));
    red("below the range of a signed field", "eksi", "-1.000.000.000.001",
        QStringLiteral("“-1.000.000.000.001” kabul edilmez: -1.000.000.000.000,00 ₺ ile"));
    // The upper bound is one kuruş below 10^12, so the round number itself is already too large.
    red("10^12 and more", "para", "1.000.000.000.000", QStringLiteral("999.999.999.999,99 ₺ arasında"));
    // A price kept to four decimals still names its range in kuruş; a weight keeps its own.
    red("range of a four-decimal price", "fiyat4", "99999999999999",
        QStringLiteral("“99999999999999” kabul edilmez: 0,00 ₺ ile 999.999.999.999,99 ₺ arasında olmalı."));
    red("range of a weight", "kg", "99999999999999", QStringLiteral("0 kg ile 999.999.999.999,999 kg"));
    red("23 digits", "para", "12345678901234567890123", QStringLiteral("kabul edilmez"));

    // "12.50": asked, or read as the field has always read it.
    QTest::newRow("12.50 asks") << "para"
                                << "12.50" << int(Durum::belirsiz) << 0.0 << std::optional(12.5)
                                << std::optional(1250.0)
                                << QStringLiteral("“12.50” iki türlü okunabilir: 12,50 ₺ ya da 1.250,00 ₺");
    QTest::newRow("12.50 read with the point")
        << "ondalik"
        << "12.50" << int(Durum::tamam) << 12.5 << yok << yok << QString();
    QTest::newRow("12.50 read without the point")
        << "binlik"
        << "12.50" << int(Durum::tamam) << 1250.0 << yok << yok << QString();
    // Dropping the point would give 125, above the 100 % limit, so only 12.5 is offered, yet the
    // text still counts as ambiguous and is not accepted silently.
    QTest::newRow("a rate has one reading of 12.5")
        << "oran"
        << "12.5" << int(Durum::belirsiz) << 0.0 << std::optional(12.5) << yok
        << QStringLiteral("ondalık virgülü");
    // A count takes no decimals, so 1.5 falls away and 15 is the only reading left.
    QTest::newRow("a count has the other")
        << "adet"
        << "1.5" << int(Durum::belirsiz) << 0.0 << yok << std::optional(15.0) << QString();
    QTest::newRow("decimal point with more digits")
        << "ondalik"
        << "0.125" << int(Durum::hatali) << 0.0 << yok << yok << QStringLiteral("en çok 2 rakam");
    tamam("empty groups still thousands with the point read", "ondalik", "2.000", 2000);
    // 150.5 and 1505 are both over 100, so there is nothing to ask and the text is refused for its
    // range.
    red("neither reading fits", "oran", "150.5", QStringLiteral("“150.5” kabul edilmez: %0 ile %100"));
    QTest::newRow("empty") << "para"
                           << "   " << int(Durum::bos) << 0.0 << yok << yok << QString();

    // Decimals beyond the rule's: zeros taken by a whole-number field that takes them, rounded
    // by an amount that rounds, refused by every other field.
    tamam("a zero fraction of a whole day", "gun", "2,0", 2);
    tamam("zeros after a thousand days", "gun", "1.000,00", 1000);
    red("half a day", "gun", "2,5", QStringLiteral("“2,5” kabul edilmez: küsurat yazılamaz"));
    red("a zero and a five", "gun", "2,05", QStringLiteral("küsurat yazılamaz"));
    red("a count keeps refusing zeros", "adet", "2,0", QStringLiteral("küsurat yazılamaz"));
    red("a weight keeps refusing a fourth zero", "kg", "1,2340", QStringLiteral("en çok 3 rakam"));
    tamam("a third decimal rounded up", "yuvarla", "1.234,567", 1234.57);
    tamam("a third decimal rounded down", "yuvarla", "1.234,564", 1234.56);
    // The double nearest to 1.005 is slightly below the half and would round to 1.00. The expected
    // 1.01 means rounding has to follow the typed digits.
    tamam("a half away from zero", "yuvarla", "1,005", 1.01);
    tamam("a carry into the whole", "yuvarla", "9,999", 10);
    tamam("a carry into a new digit", "yuvarla", "999,995", 1000);
    // Three digits after the point form a thousands group, so this is 12345 with nothing to round.
    // The four digits in the next row cannot be a group, so there the point is decimal and 1.2345
    // becomes 1.23.
    tamam("a point's decimals rounded", "yuvarla", "12.345", 12345);
    tamam("a decimal point's four digits", "yuvarla", "1.2345", 1.23);
    tamam("a negative half away from zero", "yuvarla eksi", "-2,345", -2.35);
    tamam("no negative zero", "yuvarla eksi", "-0,001", 0);
    // Rounding gives 1.000.000.000.000, past the upper bound, so rounding is no way around the
    // range.
    red("a rounded value still in range", "yuvarla", "999.999.999.999,995",
        QStringLiteral("arasında olmalı"));
}

// Reads each row once in full and then checks that the two short forms, dpxSayiOku and
// dpxSayiHatasi, agree with that result.
void TstDpxSayi::coz() {
    QFETCH(QString, kural);
    QFETCH(QString, metin);
    QFETCH(int, durum);
    QFETCH(double, deger);
    QFETCH(std::optional<double>, ondalikta);
    QFETCH(std::optional<double>, binlikte);
    QFETCH(QString, hata);
    const DpxSayiOkumasi o = dpxSayiCoz(metin, kuralAdi(kural));
    QCOMPARE(int(o.durum), durum);
    QCOMPARE(o.metin, metin.trimmed());
    if (o.tamam()) {
        QCOMPARE(o.deger, deger);
        QCOMPARE(dpxSayiOku(metin, kuralAdi(kural)), std::optional(deger));
    } else {
        QCOMPARE(dpxSayiOku(metin, kuralAdi(kural)), std::optional<double>());
    }
    QCOMPARE(o.ondalikOkunus, ondalikta);
    QCOMPARE(o.binlikOkunus, binlikte);
    // Rows give only a part of the sentence, and one with a default-constructed QString checks no
    // wording here. The next line ties the presence of a sentence to the state.
    QVERIFY2(o.hata.contains(hata), qPrintable(o.hata));
    QCOMPARE(o.hata.isEmpty(), o.tamam() || o.bos());
    // What a form shows under the field: the sentence of a refused or ambiguous text, else none.
    QCOMPARE(dpxSayiHatasi(metin, kuralAdi(kural)),
             o.tamam() || o.bos() ? std::optional<QString>() : std::optional<QString>(o.hata));
}

// Money is padded to two decimals, while rates and weights show only the decimals they have. The
// percent sign goes in front of the number and the other units after it.
void TstDpxSayi::goster_data() {
    QTest::addColumn<QString>("kural");
    QTest::addColumn<double>("deger");
    QTest::addColumn<QString>("gosterilen");
    QTest::newRow("money") << "para" << 2000.0 << QStringLiteral("2.000,00 ₺");
    QTest::newRow("money rounds to the kuruş") << "para" << 1234.5 << QStringLiteral("1.234,50 ₺");
    QTest::newRow("rate") << "oran" << 12.5 << QStringLiteral("%12,5");
    QTest::newRow("whole rate") << "oran" << 20.0 << QStringLiteral("%20");
    QTest::newRow("weight") << "kg" << 1.234 << QStringLiteral("1,234 kg");
    QTest::newRow("negative") << "eksi" << -1500.25 << QStringLiteral("-1.500,25 ₺");
    QTest::newRow("no sign on zero") << "eksi" << -0.0 << QStringLiteral("0,00 ₺");
}

void TstDpxSayi::goster() {
    QFETCH(QString, kural);
    QFETCH(double, deger);
    QFETCH(QString, gosterilen);
    const DpxSayiKurali k = kuralAdi(kural);
    QCOMPARE(dpxSayiGoster(deger, k), gosterilen);
    // A field left shows the same grouped value without its unit, and reads back as the value.
    const QString alanda = dpxSayiAlanMetni(deger, k);
    QCOMPARE(alanda,
             QString(gosterilen).remove(QStringLiteral(" ₺")).remove(QStringLiteral(" kg")).remove(u'%'));
    // The field's text must survive being read again by the same rule, so each row's value has to
    // fit that rule's decimals and range. Negative zero is shown without its sign and is expected
    // back as plain zero.
    QCOMPARE(dpxSayiOku(alanda, k), std::optional(deger == 0 ? 0.0 : deger));
}

// The line follows the field's text, and a reading chosen becomes the text the owner hears of.
void TstDpxSayi::satir() {
    QLineEdit alan;
    QStringList duyulan;
    // QLineEdit sends textEdited for edits by the user but not for setText(), so the texts set by
    // this test leave no trace in duyulan.
    connect(&alan, &QLineEdit::textEdited, &alan, [&duyulan](const QString &m) { duyulan << m; });
    DpxSayiSatiri satir(&alan);
    QVERIFY(satir.satir().isEmpty());
    alan.setText(QStringLiteral("2.000"));
    QCOMPARE(satir.satir(), QStringLiteral("Kaydedilecek: 2.000,00 ₺"));
    alan.setText(QStringLiteral("1,234,56"));
    QVERIFY2(satir.satir().startsWith(QStringLiteral("“1,234,56” okunamadı")), qPrintable(satir.satir()));

    alan.setText(QStringLiteral("12.50"));
    // The decimal reading comes first and the thousands reading second. The link below carries the
    // index into this list, so "1" picks 1250.
    QCOMPARE(satir.secenekler(), (QList<double>{12.5, 1250}));
    QCOMPARE(satir.satir(), QStringLiteral("“12.50” iki türlü okunabilir, seçin: 12,50 ₺ ya da 1.250,00 ₺"));
    Q_EMIT satir.linkActivated(QStringLiteral("1"));
    QCOMPARE(alan.text(), QStringLiteral("1250"));
    // Exactly one entry: choosing a reading is announced as if the user had typed it, so an owner
    // listening to textEdited learns the new value.
    QCOMPARE(duyulan, QStringList{QStringLiteral("1250")});
    QCOMPARE(satir.satir(), QStringLiteral("Kaydedilecek: 1.250,00 ₺"));

    alan.setText(QStringLiteral("-5"));
    QCOMPARE(satir.satir(), QStringLiteral("“-5” kabul edilmez: bu alana eksi değer yazılamaz."));

    satir.kuralAyarla(DpxSayiKurali::oran());
    alan.setText(QStringLiteral("12"));
    satir.onEkAyarla(QStringLiteral("= "));
    // With this setting a plain "12" gets no line, while "12,5" further down still does. The line
    // must follow the setter at once, as no new text is set before the check.
    satir.yalnizGerekinceAyarla(true);
    QVERIFY(satir.satir().isEmpty());
    alan.setText(QStringLiteral("12,5"));
    QCOMPARE(satir.satir(), QStringLiteral("= %12,5"));
}

// A kit field under the reader's line keeps a typed "-": the line refuses it in words and the
// text never reads as the positive value; a field that takes negatives reads it.
void TstDpxSayi::eksiSatirda_data() {
    QTest::addColumn<QString>("kural");
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("gorulen");
    QTest::addColumn<std::optional<double>>("okunan");
    QTest::newRow("money") << "para"
                           << "-5" << QStringLiteral("“-5” kabul edilmez: bu alana eksi değer yazılamaz.")
                           << std::optional<double>();
    QTest::newRow("the minus alone") << "kg"
                                     << "-"
                                     << QStringLiteral("“-” kabul edilmez: bu alana eksi değer yazılamaz.")
                                     << std::optional<double>();
    QTest::newRow("a signed field") << "eksi"
                                    << "-5" << QStringLiteral("Kaydedilecek: -5,00 ₺")
                                    << std::optional<double>(-5);
}

// The keys go through the field's own input handling, which setText() would bypass, so this also
// shows that the numeric field does not swallow the minus.
void TstDpxSayi::eksiSatirda() {
    QFETCH(QString, kural);
    QFETCH(QString, yazilan);
    QFETCH(QString, gorulen);
    QFETCH(std::optional<double>, okunan);
    DpxGirdi girdi({.sayisal = true});
    DpxSayiSatiri satir(girdi.alan(), kuralAdi(kural));
    QTest::keyClicks(girdi.alan(), yazilan);
    QCOMPARE(girdi.metin(), yazilan);
    QCOMPARE(satir.satir(), gorulen);
    // A refused text yields no number at all, so "-5" in a money field can never be saved as 5.
    QCOMPARE(satir.okuma().sayi(), okunan);
}

} // namespace tst_dpx_sayi

#include "tests/destek/test_kaydi.h"
// Supplies main() with an application object and runs the class. The .moc include after it is
// needed because a class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(tst_dpx_sayi::TstDpxSayi)
#include "tst_dpx_sayi.moc"
