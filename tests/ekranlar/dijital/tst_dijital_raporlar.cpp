// The agency reports: the columns a report's rows make (fixed per type, then from the server's
// keys, hidden ones left out), their cells, totals and the all-time set as tables; the CSV text
// byte by byte; and the screen offscreen against the scripted server: the query a type makes, the
// set the server replaces, and a CSV saved from the report at hand.
#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/rapor/dijital_raporlar_ekrani.h"
#include "app/ekranlar/dijital/rapor/dj_rapor_kolonlari.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <nlohmann/json.hpp>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::dijital;
using namespace tarvix::test;

namespace tst_dijital_raporlar {

namespace {

using J = nlohmann::ordered_json;
// The session's base address and the scripted reply paths in ekran() are both built from this
// prefix, so the two have to change together.
const QString kApi = QStringLiteral("/api/mobile");

// Builds the reply shape that DjRapor::json reads: the rows under a key equal to the type, the
// server's totals under "toplamlar". J is ordered_json because column order follows key order for
// keys without a fixed place; plain nlohmann::json would sort the keys and change the expected
// columns.
DjRapor rapor(const QString &tur, J satirlar, J toplamlar = J::object()) {
    J veri = J::object();
    veri[tur.toStdString()] = std::move(satirlar);
    veri["toplamlar"] = std::move(toplamlar);
    return DjRapor::json(veri, tur);
}

// Folds the columns into one comparable line: label, colon, type, then "+" if summed and "!" if
// emphasised. An emphasised text column "Müşteri" followed by a summed amount gives
// "Müşteri:metin! Tutar:tutar+".
QString kolonOzeti(const QList<DjRaporKolonu> &kolonlar) {
    QStringList s;
    for (const DjRaporKolonu &k : kolonlar) {
        // Indexed by the integer value of k.tip, so the names must stay in the order of that enum,
        // and a new enumerator needs its name here.
        static const char *const kTip[] = {"metin", "tutar", "sayi", "tarih", "durum"};
        s << k.etiket + u':' + QLatin1String(kTip[int(k.tip)]) +
                 (k.toplanir ? QStringLiteral("+") : QString()) +
                 (k.vurgulu ? QStringLiteral("!") : QString());
    }
    return s.join(u' ');
}

} // namespace

// The class holds no state; each test builds its own report or server. Qt Test runs a slot ending
// in _data first and then calls the slot of the same name once for each row it added.
class TstDijitalRaporlar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kolonlar_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QByteArray>("satirlar");
        QTest::addColumn<QString>("beklenen");
        // Rows travel as dumped JSON text, a type QtTest columns carry without registration. Key
        // order survives both the dump and the parse in kolonlar().
        const auto j = [](const J &v) {
            return QByteArray::fromStdString(v.dump());
        };
        // Of ten keys four become columns. The ids, the status code, the nested object and the two
        // keys with a space or punctuation are dropped. "adet_metni" holds "5" as a JSON string
        // and so stays text, while "sayi" is a number but gets no total.
        QTest::newRow("no defined keys: data columns, the first emphasised, only money summed")
            << "icerik"
            << j(J::array({{{"son_kontrol", "x"},
                            {"harcama_toplami", 5},
                            {"adet_metni", "5"},
                            {"sayi", 3},
                            {"id", 1},
                            {"cari_id", 2},
                            {"efektif_durum", "a"},
                            {"ic", {{"a", 1}}},
                            {"bad key", 1},
                            {"x;=1", 2}}}))
            << "Son kontrol:metin! Harcama toplami:tutar+ Adet metni:metin Sayi:sayi";
        // Here the count is summed, unlike "sayi" in the case above: "adet" is a fixed column of
        // this type, with its own label and its own summing rule.
        QTest::newRow("a status and its label: one column from the label")
            << "icerik"
            << j(J::array(
                   {{{"cari_adi", "Ada"}, {"adet", 2}, {"durum", "musteri_onayi"}, {"durum_ad", "Onay"}}}))
            << "Müşteri:metin! Planlanan:sayi+ Durum:durum";
        // The row starts with the amount, yet the customer column comes first. "vade_tarihi" is
        // blank and still makes a date column, because a fixed column takes its type from the
        // definition and not from a sample value.
        QTest::newRow("fixed columns by the keys seen, in table order")
            << "tahsilat"
            << j(J::array(
                   {{{"tutar", 10}, {"cari_adi", "Ada"}, {"efektif_durum", "gecikti"}, {"vade_tarihi", ""}}}))
            << "Müşteri:metin! Tutar:tutar+ Vade:tarih Durum:durum";
        // Years are kept as text so that no digit grouping is applied to them. The rule also
        // reaches "kurulus_yili", which is headed by a label made from its key.
        QTest::newRow("a period's year is text, its month a number")
            << "tahsilat"
            << j(J::array(
                   {{{"cari_adi", "Ada"}, {"donem_ay", 12}, {"donem_yil", 2026}, {"kurulus_yili", 1998}}}))
            << "Müşteri:metin! Dönem Ay:sayi Dönem Yıl:metin Kurulus yili:metin";
        // Columns are gathered over all rows, not just the first: "guncelleme_at" occurs only in
        // the third. For "puan" the blank in row one is passed over and the 4 in row two decides
        // the type.
        QTest::newRow("a blank sample stays text; a later number is the sample")
            << "x" << j(J::array({{{"puan", ""}}, {{"puan", 4}}, {{"guncelleme_at", "2026-01-01"}}}))
            << "Puan:sayi! Guncelleme at:tarih";
    }
    void kolonlar() {
        QFETCH(QString, tur);
        QFETCH(QByteArray, satirlar);
        QFETCH(QString, beklenen);
        const DjRapor r = rapor(tur, J::parse(satirlar.toStdString()));
        QCOMPARE(kolonOzeti(djRaporKolonlari(tur, r.satirlar)), beklenen);
    }

    void hucreler() {
        const J satirlar =
            J::array({{{"platform", "instagram"}, {"cari_adi", "Ada"}, {"durum", "musteri_onayi"}},
                      {{"platform_adi", "Özel Ağ"}, {"durum_ad", "Onay bekliyor"}, {"durum", "x"}},
                      {{"durum", "tahsil_edildi"}, {"fatura_kesildi_mi", true}}});
        const DjRapor r = rapor(QStringLiteral("icerik"), satirlar);
        const QList<DjRaporKolonu> k = djRaporKolonlari(r.tur, r.satirlar);
        // Finds a column by its label. An unknown label yields a default column instead of
        // stopping the test, so a renamed heading shows up as a wrong cell text in the comparisons
        // below.
        const auto kolon = [&k](const QString &etiket) {
            for (const DjRaporKolonu &c : k)
                if (c.etiket == etiket)
                    return c;
            return DjRaporKolonu{};
        };
        QCOMPARE(djMetin(r.satirlar[0], kolon(QStringLiteral("Platform"))), QStringLiteral("Instagram"));
        // A name sent by the server wins over the code. Row 0 has only the code "instagram" and
        // gets the built-in name; row 1 brings its own name, which is shown as it is. The status
        // cells below follow the same order, so the unknown code "x" does no harm beside its
        // label.
        QCOMPARE(djMetin(r.satirlar[1], kolon(QStringLiteral("Platform"))), QStringLiteral("Özel Ağ"));
        QCOMPARE(djDurumEtiketi(r.satirlar[0], kolon(QStringLiteral("Durum"))),
                 QStringLiteral("Müşteri Onayı"));
        QCOMPARE(djDurumEtiketi(r.satirlar[1], kolon(QStringLiteral("Durum"))),
                 QStringLiteral("Onay bekliyor"));
        QCOMPARE(djDurumEtiketi(r.satirlar[2], kolon(QStringLiteral("Durum"))),
                 QStringLiteral("Tahsil Edildi"));
        QCOMPARE(djMetin(r.satirlar[2], kolon(QStringLiteral("Fatura"))), QStringLiteral("Evet"));
        // A year as the server wrote it: "2026", never "2.026".
        const DjRapor yillik = rapor(QStringLiteral("tahsilat"), J::array({{{"donem_yil", 2026}}}));
        const QList<DjRaporKolonu> yil = djRaporKolonlari(yillik.tur, yillik.satirlar);
        QCOMPARE(djMetin(yillik.satirlar[0], yil.first()), QStringLiteral("2026"));
        // Row 1 has no customer key. The raw value is then absent, which callers can tell apart
        // from a value that is present.
        QVERIFY(!djHam(r.satirlar[1], kolon(QStringLiteral("Müşteri"))));
    }

    void toplamlar_data() {
        QTest::addColumn<QByteArray>("toplamlar");
        QTest::addColumn<double>("beklenen");
        const auto j = [](const J &v) {
            return QByteArray::fromStdString(v.dump());
        };
        QTest::newRow("a number") << j({{"tutar", 7}}) << 7.0;
        QTest::newRow("a text with a point") << j({{"tutar", "1234.50"}}) << 1234.5;
        // The text with a comma is not read as 1234.5 or cut to 1234; it is refused whole, and the
        // rows give 10.25 + 20 = 30.25. The third row has no amount and adds nothing.
        QTest::newRow("a decimal comma: summed from the rows") << j({{"tutar", "1234,50"}}) << 30.25;
        // Both places hold an amount; the one under the report's own type is taken, 99 and not 1.
        QTest::newRow("the type's own object") << j({{"tahsilat", {{"tutar", 99}}}, {"tutar", 1}}) << 99.0;
        QTest::newRow("none: the rows") << j(J::object()) << 30.25;
    }
    void toplamlar() {
        QFETCH(QByteArray, toplamlar);
        QFETCH(double, beklenen);
        const DjRapor r =
            rapor(QStringLiteral("tahsilat"), J::array({{{"tutar", "10.25"}}, {{"tutar", 20}}, {{"x", 1}}}),
                  J::parse(toplamlar.toStdString()));
        const QList<DjRaporKolonu> k = djRaporKolonlari(r.tur, r.satirlar);
        QCOMPARE(djToplamDeger(r, k.first()), beklenen);
    }

    void aylarVeBagimsizlar() {
        QCOMPARE(djRaporAyKaydir(QStringLiteral("2026-01"), -1), QStringLiteral("2025-12"));
        QCOMPARE(djRaporAyKaydir(QStringLiteral("2026-05"), 12), QStringLiteral("2027-05"));
        const QSet<QString> v = djVarsayilanBagimsizlar();
        // An empty result means that the reply gives no set to switch to. That is the outcome when
        // no flag is true and when the value is not an object.
        QVERIFY(!djBagimsizlariOku(J{{"ay_bagimsiz", {{"icerik", false}}}}, v));
        QVERIFY(!djBagimsizlariOku(J{{"ay_bagimsiz", "evet"}}, v));
        // The result is exactly the types flagged true, not a merge with the set passed in.
        QCOMPARE(djBagimsizlariOku(J{{"ay_bagimsiz", {{"icerik", true}}}}, v),
                 std::optional(QSet<QString>{"icerik"}));
        QVERIFY(!djBagimsizlariOku(
            J{{"ay_bagimsiz", {{"reklam", 1}, {"geciken", "evet"}, {"personel", true}}}}, v));
        QCOMPARE(djRaporDosyaAdi(QStringLiteral("tahsilat"), false, QStringLiteral("2024-05")),
                 QStringLiteral("dijital-rapor-tahsilat-2024-05.csv"));
        // With the all-time flag on, the month argument is ignored and the name ends in
        // "tum-zamanlar".
        QCOMPARE(djRaporDosyaAdi(QStringLiteral("reklam"), true, QStringLiteral("2024-05")),
                 QStringLiteral("dijital-rapor-reklam-tum-zamanlar.csv"));
        QCOMPARE(djCsvUzantili(QStringLiteral("/tmp/a")), QStringLiteral("/tmp/a.csv"));
        QCOMPARE(djCsvUzantili(QStringLiteral("/tmp/a.CSV")), QStringLiteral("/tmp/a.CSV"));
        // Whole numbers are written without decimals, others with two and a decimal comma. There
        // is no thousands separator, so 1234.5 becomes "1234,50".
        QCOMPARE(djCsvSayi(1500), QStringLiteral("1500"));
        QCOMPARE(djCsvSayi(1234.5), QStringLiteral("1234,50"));
        QCOMPARE(djCsvSayi(-42), QStringLiteral("-42"));
        QCOMPARE(djCsvSayi(-12.5), QStringLiteral("-12,50"));
    }

    // The file byte by byte: the mark, the header, formula guards, quotes, line breaks, an empty
    // missing amount, a status by its name, the totals line.
    void csv() {
        // The first row carries codes without labels, a negative amount and a date with a time.
        // The second lacks the amount and the due date, and has "durum" where the first has
        // "efektif_durum"; both fill the same status column.
        const J satirlar = J::array(
            {{{"cari_adi", "=SUM(A1)"},
              {"odeme_kalemi", "diger"},
              {"tutar", -12.5},
              {"vade_tarihi", "2026-03-05 14:07:00"},
              {"efektif_durum", "tahsil_edildi"}},
             {{"cari_adi", "Ada; \"Kafe\"\r\nŞube"}, {"odeme_kalemi_ad", "@x"}, {"durum", "bekliyor"}}});
        const DjRapor r = rapor(QStringLiteral("tahsilat"), satirlar);
        const QString metin = djRaporCsvMetni(r, djRaporKolonlari(r.tur, r.satirlar));
        const QByteArray bayt = metin.toUtf8();
        QVERIFY(bayt.startsWith("\xEF\xBB\xBF"));
        // The mark is three bytes in UTF-8 but one QChar in the string, hence mid(1). Splitting at
        // CR LF gives whole records only because line breaks inside cells have already been
        // replaced.
        const QStringList satir = metin.mid(1).split(QStringLiteral("\r\n"));
        QCOMPARE(satir.size(), 5); // header, two rows, totals, the empty after the last CR LF
        QCOMPARE(satir[0], QStringLiteral("\"Müşteri\";\"Kalem\";\"Tutar\";\"Vade\";\"Durum\""));
        // The guarding apostrophe goes before "=SUM(A1)" but not before -12,50: an amount that
        // starts with a minus sign must stay a number.
        QCOMPARE(satir[1],
                 QStringLiteral("\"'=SUM(A1)\";\"Diğer\";\"-12,50\";\"05.03.2026 14:07\";\"Tahsil Edildi\""));
        // The core's cell rule: a CR LF pair becomes one space, as in the program's other files.
        QCOMPARE(satir[2], QStringLiteral("\"Ada; \"\"Kafe\"\" Şube\";\"'@x\";\"\";\"\";\"Bekliyor\""));
        // The label sits in the first column, which is not summed; the other unsummed columns stay
        // empty.
        QCOMPARE(satir[3], QStringLiteral("\"Toplam\";\"\";\"-12,50\";\"\";\"\""));
        QVERIFY(satir[4].isEmpty());
        // Every column summed: no "Toplam" field.
        const DjRapor p = rapor(QStringLiteral("x"), J::array({{{"tutar", 2}}}));
        QVERIFY(!djRaporCsvMetni(p, djRaporKolonlari(p.tur, p.satirlar)).contains(QStringLiteral("Toplam")));
    }

    // The screen: a month-bound type asks its month, the server's all-time set replaces the
    // built-in one (a type that became month-bound asks its month), and the CSV goes to the
    // chosen path with ".csv" put on.
    void ekran() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/yetkiler"), 200, true, QString(),
                           {{"view", true}});
        // One scripted reply serves every type asked for: it carries rows for two types, and the
        // screen shows those of the selected one. Its flags make "personel" month-bound and
        // "musteri" all-time.
        sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/raporlar"), 200, true, QString(),
                           {{"icerik", J::array({{{"cari_adi", "Ada"}, {"adet", 2}, {"yayinlanan", 1}}})},
                            {"personel", J::array({{{"ad", "Ece"}, {"toplam", 3}}})},
                            {"ay_bagimsiz", {{"personel", false}, {"musteri", true}}}});
        QTemporaryDir klasor;
        QString onerilen;
        DijitalRaporlarEkrani e(auth.kapsayici);
        // Today is fixed so that the month asked for and the file name are 2026-12 on whatever day
        // the test runs.
        e.bugunAyarla([] { return QDate(2026, 12, 31); });
        // Answers in place of the user when the screen asks where to save. It keeps the suggested
        // name and returns a path without an extension, so finding "rapor.csv" later proves that
        // the extension was added.
        e.yolSoruAyarla([&](QString ad) {
            onerilen = ad;
            return klasor.filePath(QStringLiteral("rapor"));
        });
        QStringList hatalar;
        e.hataAyarla([&](QString b, QString m) { hatalar << b + m; });
        e.resize(1100, 700);
        e.show();
        QTRY_VERIFY(e.tablo());
        QCOMPARE(e.tablo()->tabloModeli()->rowCount(), 2); // the row and the totals
        // Waits until the server's set has been taken over; the queries checked below depend on
        // it.
        QTRY_COMPARE(e.bagimsizlar(), (QSet<QString>{QStringLiteral("musteri")}));
        QCOMPARE(sunucu.sonIstek().sorguDegeri(QStringLiteral("ay")), QStringLiteral("2026-12"));
        e.turSec(QStringLiteral("personel"));
        // The pair is month, then type. It is compared without waiting, since it follows from the
        // selection and not from the reply.
        QCOMPARE(e.sorgu(),
                 (std::pair<QString, QString>{QStringLiteral("2026-12"), QStringLiteral("personel")}));
        QTRY_VERIFY(e.tablo());
        // The export writes the report at hand, so the test waits for the request of the new type
        // before it starts the save.
        QTRY_COMPARE(sunucu.sonIstek().sorguDegeri(QStringLiteral("tur")), QStringLiteral("personel"));
        bekle(e.csvAktar());
        QVERIFY(hatalar.isEmpty());
        QCOMPARE(onerilen, QStringLiteral("dijital-rapor-personel-2026-12.csv"));
        QFile f(klasor.filePath(QStringLiteral("rapor.csv")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The name column is not summed and carries the label; the count column totals 3 from its
        // single row.
        QCOMPARE(
            f.readAll(),
            QByteArray(
                "\xEF\xBB\xBF\"Personel\";\"Toplam G\xC3\xB6rev\"\r\n\"Ece\";\"3\"\r\n\"Toplam\";\"3\"\r\n"));
        QVERIFY(!e.kaydediliyor());
        QVERIFY(e.csvDugmesi()->isEnabled());
        // "musteri" is in the set the server sent, so its query has an empty month.
        e.turSec(QStringLiteral("musteri"));
        QCOMPARE(e.sorgu().first, QString());
    }
};

} // namespace tst_dijital_raporlar

#include "tests/destek/test_kaydi.h"
// The .moc include after this line is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(tst_dijital_raporlar::TstDijitalRaporlar)
#include "tst_dijital_raporlar.moc"
