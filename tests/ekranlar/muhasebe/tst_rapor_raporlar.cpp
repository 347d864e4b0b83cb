// The report records as the tabs read them: the VAT months' carry chain (the server's figures or
// the client's own), the summary from the months, the opening carry-over and its warnings; the
// general report's order turnover and channels; the tax quarters and profile; the route's tab,
// query and year; the export right; the CSV names and the write that leaves the old file.
#include "app/bildirim/pazaryeri/py_kanallar.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_csv.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_istemci.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_sekmeleri.h"
#include "app/ekranlar/muhasebe/raporlar/rp_parcalar.h"
#include "app/ekranlar/muhasebe/raporlar/rp_veri.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_hata.h"

#include "app/ekranlar/ortak/yetki_reddi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>

using namespace tarvix;

namespace tst_rapor_raporlar {

namespace {

// Parses a literal written inside a test body; the table-driven tests parse their QByteArray
// column themselves. Malformed text makes Json::parse throw rather than return an empty value.
Json oku(const char *metin) {
    return Json::parse(metin);
}

struct AyBeklenen {
    QString kod;
    double giris, odenecek, cikis;
    QString durum;
};

} // namespace

// QtTest runs every private slot as a test. A slot named X_data is not a test itself: it fills a
// table, and X then runs once for each row, fetching the columns by name. A slot without such a
// partner runs once.
class TstRaporRaporlar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // (answer, month) → each month's carry in, payable, carry out and status, and the summary.
    void kdvZinciri_data() {
        // The column names and types here must match the QFETCH lines of kdvZinciri() exactly, as
        // QtTest looks them up at run time and aborts on a mismatch.
        QTest::addColumn<QByteArray>("cevap");
        // 0 stands for "no month chosen"; the test turns it into an empty optional.
        QTest::addColumn<int>("ay");
        // A flat list, three figures to a month, in calendar order and not in the order of the
        // answer. The first row sends February before January yet expects January first: 800 - 100
        // - 1000 = -300, so nothing is payable and 300 is carried out; February then gives 900 -
        // 100 - 300 = 500 payable.
        QTest::addColumn<QList<double>>("aylar"); // giris, odenecek, cikis per month
        QTest::addColumn<QStringList>("durumlar");
        // The carry in comes from the first month of the period, the carry out and sonAy from the
        // last, and the other figures are sums. In the first row that is 800 + 900 = 1700, carry
        // in 1000 (not 1000 + 300), carry out 0 and last payable 500.
        QTest::addColumn<QList<double>>("ozet"); // hesaplanan, indirilecek, giris, odenecek, cikis, sonAy
        QTest::addColumn<QString>("sonuc");

        // The worked example: opening 1,000, a carrying January, a payable February.
        QTest::newRow("acilistan zincir")
            << QByteArray(R"({"acilis":{"devreden":1000},"aylar":[
                 {"ay_kodu":"2025-02","hesaplanan":900,"indirilecek":100},
                 {"ay_kodu":"2025-01","hesaplanan":800,"indirilecek":100}]})")
            << 0 << QList<double>{1000, 0, 300, 300, 500, 0} << QStringList{"devreden", "odenecek"}
            << QList<double>{1700, 200, 1000, 500, 0, 500} << "odenecek";
        // One row with a payable figure: nothing is chained, missing figures stay 0.
        QTest::newRow("sunucu rakamli")
            << QByteArray(R"({"acilis":{"devreden":1000},"aylar":[
                 {"ay":1,"hesaplanan":800,"indirilecek":100},
                 {"ay":2,"hesaplanan":900,"indirilecek":100,"odenecek":"1.234,50"}]})")
            << 0 << QList<double>{0, 0, 0, 0, 1234.5, 0} << QStringList{"sifir", "odenecek"}
            << QList<double>{1700, 200, 0, 1234.5, 0, 1234.5} << "odenecek";
        // d exactly 0, then d = -0.003: payable 0, carry 0 after rounding, status "sifir".
        QTest::newRow("sifir ve kurus alti")
            << QByteArray(R"({"aylar":[{"ay_kodu":"2025-01","hesaplanan":100,"indirilecek":100},
                 {"ay_kodu":"2025-02","hesaplanan":100,"indirilecek":100.003}]})")
            << 0 << QList<double>{0, 0, 0, 0, 0, 0} << QStringList{"sifir", "sifir"}
            << QList<double>{200, 200.003, 0, 0, 0, 0} << "sifir";
        // A chosen month's summary comes from that month only; a month without a row gives zeros.
        QTest::newRow("secili ay") << QByteArray(R"({"acilis":{"devreden":1000},"aylar":[
                 {"ay_kodu":"2025-01","hesaplanan":800,"indirilecek":100},
                 {"ay_kodu":"2025-02","hesaplanan":900,"indirilecek":100}]})")
                                   << 2 << QList<double>{1000, 0, 300, 300, 500, 0}
                                   << QStringList{"devreden", "odenecek"}
                                   << QList<double>{900, 100, 300, 500, 0, 500} << "odenecek";
        // January is still chained and listed (800 - 100 = 700 payable), although the chosen month
        // 5 has no row to summarise.
        QTest::newRow("satirsiz secili ay")
            << QByteArray(R"({"aylar":[{"ay_kodu":"2025-01","hesaplanan":800,"indirilecek":100}]})") << 5
            << QList<double>{0, 700, 0} << QStringList{"odenecek"} << QList<double>{0, 0, 0, 0, 0, 0}
            << "sifir";
        // "donem.ay" 13 is the whole year whatever the selection says.
        QTest::newRow("ay 13 tum yil")
            << QByteArray(
                   R"({"donem":{"ay":13},"aylar":[{"ay_kodu":"2025-01","hesaplanan":800,"indirilecek":100},
                 {"ay_kodu":"2025-02","hesaplanan":50,"indirilecek":100}]})")
            << 1 << QList<double>{0, 700, 0, 0, 0, 50} << QStringList{"odenecek", "devreden"}
            << QList<double>{850, 200, 0, 700, 50, 0} << "devreden";
        // A server summary with a carry key is used as sent, also after the chain.
        QTest::newRow("sunucu ozeti") << QByteArray(R"({"ozet":{"hesaplanan":1,"devreden":7.5},"aylar":[
                 {"ay_kodu":"2025-01","hesaplanan":800,"indirilecek":100}]})")
                                      << 0 << QList<double>{0, 700, 0} << QStringList{"odenecek"}
                                      << QList<double>{1, 0, 0, 0, 7.5, 0} << "devreden";
        // A summary without carry keys gives way to the months' one only when the chain ran.
        QTest::newRow("devirsiz ozet zincirde")
            << QByteArray(
                   R"({"ozet":{"hesaplanan":1},"aylar":[{"ay_kodu":"2025-01","hesaplanan":800,"indirilecek":100}]})")
            << 0 << QList<double>{0, 700, 0} << QStringList{"odenecek"}
            << QList<double>{800, 100, 0, 700, 0, 700} << "odenecek";
        // The payable 5 in the row marks the months as the server's, so no chain runs: January
        // keeps 5 instead of 800 - 0 = 800. The sent summary therefore stays, with its 1 and zeros
        // for the missing figures, unlike the row above where the chain replaced the same summary.
        QTest::newRow("devirsiz ozet sunucu aylari")
            << QByteArray(
                   R"({"ozet":{"hesaplanan":1},"aylar":[{"ay_kodu":"2025-01","hesaplanan":800,"odenecek":5}]})")
            << 0 << QList<double>{0, 5, 0} << QStringList{"odenecek"} << QList<double>{1, 0, 0, 0, 0, 0}
            << "sifir";
        // An answer without any key still yields a usable record: no months, a zero summary and
        // the status "sifir".
        QTest::newRow("bos") << QByteArray("{}") << 0 << QList<double>{} << QStringList{}
                             << QList<double>{0, 0, 0, 0, 0, 0} << "sifir";
    }
    // Runs one answer through RpKdv::json and checks the months first, then the summary built from
    // them or taken from the server.
    void kdvZinciri() {
        QFETCH(QByteArray, cevap);
        QFETCH(int, ay);
        QFETCH(QList<double>, aylar);
        QFETCH(QStringList, durumlar);
        QFETCH(QList<double>, ozet);
        QFETCH(QString, sonuc);
        // 2025 is the fallback year, used when the answer has no "donem.yil". Rows that send only
        // "ay":1 get their code 2025-01 from it.
        const RpKdv k =
            RpKdv::json(Json::parse(cevap.toStdString()), ay ? std::optional<int>(ay) : std::nullopt, 2025);
        // Compared before the loop because a failed QCOMPARE leaves the function, so
        // durumlar.at(i) below can't run past its end. The aylar column must hold three entries
        // for each status.
        QCOMPARE(k.aylar.size(), durumlar.size());
        for (int i = 0; i < k.aylar.size(); ++i) {
            const RpKdvAy &a = k.aylar.at(i);
            // The code is derived from the position, so each row of the table must list months
            // without a gap from January on. Index 0 gives "01" through the zero padding to two
            // digits.
            QCOMPARE(a.kod, QStringLiteral("2025-%1").arg(i + 1, 2, 10, QChar(u'0')));
            // QCOMPARE on doubles is relative, so an expected 0 demands exactly 0. That is what
            // proves the rounding in the -0.003 row: a carry of 0.003 left over would fail here.
            QCOMPARE(a.devredenGiris, aylar.at(3 * i));
            QCOMPARE(a.odenecek, aylar.at(3 * i + 1));
            QCOMPARE(a.devredenCikis, aylar.at(3 * i + 2));
            QCOMPARE(a.durum(), durumlar.at(i));
        }
        // The order must follow the ozet column, since the two lists are compared by index.
        const QList<double> o{k.ozet.hesaplanan, k.ozet.indirilecek,   k.ozet.devredenGiris,
                              k.ozet.odenecek,   k.ozet.devredenCikis, k.ozet.sonAyOdenecek};
        // An absolute tolerance, because sums such as 100 + 100.003 may differ from the typed
        // figure in the last bits. The message gives the index in the list above and the value
        // found.
        for (int i = 0; i < o.size(); ++i)
            QVERIFY2(qAbs(o.at(i) - ozet.at(i)) < 1e-9,
                     qPrintable(QStringLiteral("%1: %2").arg(i).arg(o.at(i))));
        QCOMPARE(k.ozet.sonuc, sonuc);
        // The flag must agree with the status in both directions: true for "odenecek", false for
        // "devreden" and "sifir".
        QCOMPARE(k.ozet.odenecekVar(), sonuc == u"odenecek");
    }

    // Builds the summary from hand-made months without going through JSON, so the summing rules
    // are tested apart from the reading and the chain.
    void kdvOzetiAylardan() {
        QCOMPARE(RpKdvOzet::aylardan({}).sonuc, QStringLiteral("sifir"));
        RpKdvAy a{.kod = "2025-01", .hesaplanan = 10, .indirilecek = 2, .devredenGiris = 4, .odenecek = 4};
        // This month carries its status as given text; the one before leaves it unset. The figures
        // agree with it: 1 - 3 = -2, so 2 is carried out and nothing is payable.
        RpKdvAy b{.kod = "2025-02",
                  .hesaplanan = 1,
                  .indirilecek = 3,
                  .devredenCikis = 2,
                  .verilenDurum = "devreden"};
        const RpKdvOzet o = RpKdvOzet::aylardan({a, b});
        QCOMPARE(o.hesaplanan, 11.0);
        QCOMPARE(o.indirilecek, 5.0);
        QCOMPARE(o.odenecek, 4.0);
        QCOMPARE(o.devredenGiris, 4.0);
        QCOMPARE(o.devredenCikis, 2.0);
        QCOMPARE(o.sonAyOdenecek, 0.0);
        // The result follows the last month, not the total. 4 is payable over the period, yet the
        // second month ends with 2 carried out, so the period counts as "devreden".
        QCOMPARE(o.sonuc, QStringLiteral("devreden"));
        // The server summary tests the carry first, a month the payable first.
        QCOMPARE(RpKdvOzet::json(oku(R"({"odenecek":5,"devreden":3})")).sonuc, QStringLiteral("devreden"));
        QCOMPARE((RpKdvAy{.odenecek = 5, .devredenCikis = 3}).durum(), QStringLiteral("odenecek"));
    }

    // (acilis, warnings) → defined, the band shows, and where the chain starts.
    void kdvAcilis_data() {
        QTest::addColumn<QByteArray>("cevap");
        // Whether the opening carry-over counts as defined. It is kept apart from the band column
        // because a warning can raise the band over a defined opening.
        QTest::addColumn<bool>("tanimli");
        QTest::addColumn<bool>("bant");
        QTest::addColumn<double>("ilkGiris");
        // No "acilis" block at all counts as defined with 0, so a server that doesn't send one
        // causes no warning.
        QTest::newRow("yok") << QByteArray(R"({})") << true << false << 0.0;
        // A key that is present but null is different from a missing block: the opening is
        // undefined, the band shows, and the chain starts from 0.
        QTest::newRow("null devreden")
            << QByteArray(R"({"acilis":{"devreden":null}})") << false << true << 0.0;
        // The flag makes the opening undefined although a figure is there, and the chain still
        // starts from that 50.
        QTest::newRow("tanimsiz") << QByteArray(R"({"acilis":{"devreden":50,"tanimsiz":1}})") << false << true
                                  << 50.0;
        // An explicit "tanimli" outweighs the null figure, and a Turkish word for yes is read as
        // true.
        QTest::newRow("tanimli sozcuk")
            << QByteArray(R"({"acilis":{"devreden":null,"tanimli":"evet"}})") << true << false << 0.0;
        // The warning's code alone raises the band: the opening is defined with 10 and the message
        // "a" says nothing about it.
        QTest::newRow("kodlu uyari")
            << QByteArray(R"({"acilis":{"devreden":10},"uyarilar":[{"kod":"x_devir","mesaj":"a"}]})") << true
            << true << 10.0;
        // Once a warning has a code, its text is not searched. This message speaks of an undefined
        // opening, but the code "stok" keeps the band down.
        QTest::newRow("baska kod") << QByteArray(
                                          R"({"uyarilar":[{"kod":"stok","mesaj":"Açılış tanımlı değil"}]})")
                                   << true << false << 0.0;
        QTest::newRow("kodsuz metin")
            << QByteArray(R"({"uyarilar":["AÇILIŞ kaydı TANIMLI DEĞİL"]})") << true << true << 0.0;
    }
    void kdvAcilis() {
        QFETCH(QByteArray, cevap);
        QFETCH(bool, tanimli);
        QFETCH(bool, bant);
        QFETCH(double, ilkGiris);
        Json j = Json::parse(cevap.toStdString());
        // Every answer gets the same single month without payable or carry figures, so the chain
        // runs and the opening becomes visible as that month's carry in.
        j["aylar"] = Json::array({{{"ay", 1}, {"hesaplanan", 1}}});
        const RpKdv k = RpKdv::json(j, std::nullopt, 2025);
        QCOMPARE(k.acilis.tanimli, tanimli);
        QCOMPARE(k.acilisUyarisi(), bant);
        // value(0) returns a default month when the list is empty, where at(0) would assert.
        QCOMPARE(k.aylar.value(0).devredenGiris, ilkGiris);
    }

    // Reads one answer with everything but the chain in mind: its own period, odd month texts,
    // derived figures, the invoice summary, the rule text and the rights.
    void kdvOkuma() {
        const RpKdv k = RpKdv::json(oku(R"({"donem":{"yil":2024,"ay":3},"aylar":[
              {"ay_kodu":"2024-03","matrah_satis":"1.000,00","hesaplanan":200,"fatura_adedi":4},
              {"ay":"Mart sonu","hesaplanan":1},{"hesaplanan":9}],
            "fatura_ozeti":{"giden":{"adet":2,"matrah":10,"kdv":2}},"kural":"K","izinler":["disa_aktar"]})"),
                                    std::nullopt, 2025);
        // The answer's own year wins over the fallback 2025 passed in.
        QCOMPARE(k.yil, 2024);
        // A row without a month code is dropped; a month text that is no date keeps its text.
        QCOMPARE(k.aylar.size(), 2);
        // "donem.ay" is 3 and no month was chosen by the caller, yet both rows stay in the list:
        // the period narrows the summary, not the months.
        QCOMPARE(k.aylar.at(0).kod, QStringLiteral("2024-03"));
        // No rate is sent, so it is derived: "1.000,00" is read as 1000, and 200 / 1000 gives 20
        // percent.
        QCOMPARE(k.aylar.at(0).oran, 20.0);
        QCOMPARE(k.aylar.at(1).kod, QStringLiteral("Mart sonu"));
        // 0 means the text is no month. It matters for the summary below, where March must be 200
        // and not 201 with the "Mart sonu" row added.
        QCOMPARE(rpAyNo(k.aylar.at(1).kod), 0);
        // The summary of March alone.
        QCOMPARE(k.ozet.hesaplanan, 200.0);
        // The gross is derived from its parts when it isn't sent: 10 + 2.
        QCOMPARE(k.satisFatura.brut, 12.0);
        QCOMPARE(k.kural, QStringLiteral("K"));
        // The user's own right is passed as false, so only the "disa_aktar" entry of the answer
        // can make this true.
        QVERIFY(rpAktarimIzni(false, k.izinler));
    }

    void siparisCirosu_data() {
        QTest::addColumn<QByteArray>("cevap");
        // Tells "no turnover sent" from a turnover of 0, which the figure alone can't show.
        QTest::addColumn<bool>("mevcut");
        QTest::addColumn<double>("ciro");
        QTest::addColumn<qint64>("adet");
        QTest::addColumn<QStringList>("kanallar");
        QTest::newRow("yok") << QByteArray(R"({})") << false << 0.0 << qint64(0) << QStringList{};
        // An empty object is treated like a missing key and not as a turnover of 0.
        QTest::newRow("bos nesne") << QByteArray(R"({"siparis_cirosu":{}})") << false << 0.0 << qint64(0)
                                   << QStringList{};
        // The turnover may be a bare number instead of an object; the order count is then 0.
        QTest::newRow("sayi") << QByteArray(R"({"siparis_cirosu":1500.5})") << true << 1500.5 << qint64(0)
                              << QStringList{};
        // Another accepted key, with the figure as text in Turkish notation: the dot groups
        // thousands and the comma marks decimals.
        QTest::newRow("turkce metin")
            << QByteArray(R"({"siparis_ciro":"1.234,56"})") << true << 1234.56 << qint64(0) << QStringList{};
        // The block is also found inside "ozet" and under a third key, and its order count is read
        // with it.
        QTest::newRow("ozet icinde") << QByteArray(R"({"ozet":{"pazaryeri_ciro":{"ciro":5,"adet":2}}})")
                                     << true << 5.0 << qint64(2) << QStringList{};
        // "toplam" wins over the turnover's own figures; an empty one does not.
        QTest::newRow("toplam kazanir")
            << QByteArray(R"({"siparis_cirosu":{"ciro":1,"toplam":{"ciro":9,"adet":3}}})") << true << 9.0
            << qint64(3) << QStringList{};
        QTest::newRow("bos toplam") << QByteArray(R"({"siparis_cirosu":{"ciro":1,"adet":1,"toplam":{}}})")
                                    << true << 1.0 << qint64(1) << QStringList{};
        // A channel map keyed by code: the shared table's names, an unknown key as sent, a
        // name given wins.
        QTest::newRow("kanal haritasi")
            << QByteArray(R"({"siparis_cirosu":{"ciro":1,"kanallar":{"ty":{"ciro":1},"pttavm":{},"site":{},
                 "ciceksepeti":{},"hb":{"ad":"HB Mağaza"}}}})")
            << true << 1.0 << qint64(0)
            << QStringList{"Trendyol", "PTT AVM", "E-Ticaret Sitesi", "ciceksepeti", "HB Mağaza"};
        // Three entries give two names, since one with neither a code nor a name is dropped. The
        // code is accepted under "kanal" and under "kod", and "N11" in capitals still finds its
        // table entry.
        QTest::newRow("kanal listesi")
            << QByteArray(
                   R"({"siparis_cirosu":{"ciro":1,"kanallar":[{"kanal":"N11"},{"ciro":4},{"kod":"trendruum"}]}})")
            << true << 1.0 << qint64(0) << QStringList{"n11", "Trendruum"};
    }
    void siparisCirosu() {
        QFETCH(QByteArray, cevap);
        QFETCH(bool, mevcut);
        QFETCH(double, ciro);
        QFETCH(qint64, adet);
        QFETCH(QStringList, kanallar);
        // Goes through the whole general report because finding the block, at the top level or in
        // "ozet" and under its different keys, is part of what is tested.
        const RpSiparisCiro s = RpGenel::json(Json::parse(cevap.toStdString())).siparisCiro;
        QCOMPARE(s.mevcut, mevcut);
        QCOMPARE(s.ciro, ciro);
        QCOMPARE(s.adet, adet);
        // Comparing the names as a list checks their order too. The map row expects the order of
        // the answer, "ty" first and "hb" last, which is not alphabetical.
        QStringList adlar;
        for (const RpKanalCiro &k : s.kanallar)
            adlar << k.ad;
        QCOMPARE(adlar, kanallar);
    }

    // A channel's name is the alerts' and the hub's for every key of the shared table.
    void kanalAdlariOrtakTablodan() {
        for (const PyKanal &k : pyKanallar())
            QCOMPARE(RpKanalCiro::kanalEtiketi(QString::fromLatin1(k.kod).toUpper()),
                     QString::fromUtf8(k.ad));
    }

    void genelOkuma() {
        // Without "ozet" the totals come from the top level.
        const RpGenel g =
            RpGenel::json(oku(R"({"gelir":{"matrah":100,"kdv":20,"adet":2},"gider":{"matrah":40},
            "aylik":[{"ay_kodu":"2025-01","gelir":10},{"gelir":3}],"kapsam_disi":{"iptal":{"adet":2,"brut":5}},
            "donem":{"baslangic":"2025-01-01","bitis":"2025-03-31","notlar":["n"]}})"));
        // Gross derived from base and VAT: 100 + 20.
        QCOMPARE(g.ozet.gelir.brut, 120.0);
        // Income base less expense base, 100 - 40, with VAT left out on both sides.
        QCOMPARE(g.ozet.farkMatrah, 60.0);
        // The second row has no month code and is dropped, as in the VAT report.
        QCOMPARE(g.aylik.size(), 1);
        QCOMPARE(g.kapsamDisi.adet(), 2);
        QCOMPARE(g.donem.notlar, QStringList{"n"});
        QVERIFY(!g.siparisCiro.mevcut);
    }

    // Covers how a quarter's number is found, when the net is derived and when a declaration is
    // assumed.
    void vergiCeyrekleri_data() {
        QTest::addColumn<QByteArray>("ceyrek");
        QTest::addColumn<int>("q");
        QTest::addColumn<double>("net");
        QTest::addColumn<bool>("beyan");
        // The net is derived as 10 - 4, and without "beyan_var" a second quarter is taken to have
        // a declaration.
        QTest::newRow("q") << QByteArray(R"({"q":2,"gelir":10,"gider":4})") << 2 << 6.0 << true;
        // "q" 0 is no quarter, so the number comes from the end of the text, with the trailing
        // space ignored: 3, not a digit of 2025.
        QTest::newRow("metnin son rakami")
            << QByteArray(R"({"q":0,"ceyrek":"2025 Q3 "})") << 3 << 0.0 << true;
        // Only a digit at the end counts. This text begins with 3 but ends in a letter, so the
        // quarter stays 0.
        QTest::newRow("rakamsiz sonlu metin") << QByteArray(R"({"donem":"3. çeyrek"})") << 0 << 0.0 << true;
        // A number above 4 is brought down to 4 instead of being refused. The declaration stays
        // true here, while a plain "q" of 4 in the next row makes it false.
        QTest::newRow("tasan metin kelepce") << QByteArray(R"({"donem":"17"})") << 4 << 0.0 << true;
        // The fourth quarter is the exception to the default: it has no declaration unless the
        // answer says so.
        QTest::newRow("4 beyansiz") << QByteArray(R"({"q":4})") << 4 << 0.0 << false;
        QTest::newRow("4 beyanli") << QByteArray(R"({"q":4,"beyan_var":1})") << 4 << 0.0 << true;
        // A null is a given value and reads as false; the default of true applies only when the
        // key is missing.
        QTest::newRow("null beyan") << QByteArray(R"({"q":1,"beyan_var":null})") << 1 << 0.0 << false;
        // A sent net wins over 10 - 4 = 6 and keeps its sign and third decimal, so no rounding
        // happens at this stage.
        QTest::newRow("net verilen") << QByteArray(R"({"q":1,"gelir":10,"gider":4,"net":"-0,003"})") << 1
                                     << -0.003 << true;
    }
    void vergiCeyrekleri() {
        QFETCH(QByteArray, ceyrek);
        QFETCH(int, q);
        QFETCH(double, net);
        QFETCH(bool, beyan);
        const RpCeyrek c = RpCeyrek::json(Json::parse(ceyrek.toStdString()));
        QCOMPARE(c.q, q);
        QCOMPARE(c.net, net);
        QCOMPARE(c.beyanVar, beyan);
    }

    // The empty "ozet" in this answer must not hide the figures, which stand at the top level
    // under older or alternative looking keys and partly as Turkish text.
    void vergiOkuma() {
        const RpVergi v =
            RpVergi::json(oku(R"({"donem":{"yil":2023},"ozet":{},"gelir":"1.000,00","matrah":600,
            "gecmis_yil_zarari":5,"gecici_vergi":150,"profil":{"ad":"Şahıs","oran":0.2},
            "ceyrekler":[{"q":3},{"q":1,"kumulatif_matrah":null},{"q":2},"x"]})"),
                          2025);
        QCOMPARE(v.yil, 2023);
        QCOMPARE(v.gelir, 1000.0);
        QCOMPARE(v.matrah, 600.0);
        QCOMPARE(v.zararMahsubu, 5.0);
        QCOMPARE(v.tahmini, 150.0);
        // Four entries give three quarters: the bare text "x" is not an object and is skipped.
        QCOMPARE(v.ceyrekler.size(), 3);
        // The quarters are sorted by number, as the answer sends 3, 1, 2.
        QCOMPARE(v.ceyrekler.at(0).q, 1);
        QCOMPARE(v.ceyrekler.at(2).q, 3);
        QVERIFY(!v.kumulatifVar()); // a null figure is no figure
        // A rate below 1 is a fraction and is shown as a percentage: 0.2 becomes %20.
        QCOMPARE(v.profil.oranMetni(), QStringLiteral("%20"));
        // A cumulative figure of 0 is still a figure, unlike the null above; the shorter key is
        // accepted too.
        QCOMPARE(RpVergi::json(oku(R"({"ceyrekler":[{"q":1,"kumulatif":0}]})"), 2025).kumulatifVar(), true);
        // A sent label is used word for word in place of one made from 25. The literal needs its
        // own delimiter j because the text contains a closing bracket followed by a quote, which
        // would end a plain raw string.
        QCOMPARE(RpVergiProfili::json(oku(R"j({"oran":25,"oran_etiket":"%25 (kurumlar)"})j")).oranMetni(),
                 QStringLiteral("%25 (kurumlar)"));
        // A rate of 0 gives an empty text, not "%0".
        QCOMPARE(RpVergiProfili::json(oku(R"({"oran":0})")).oranMetni(), QString());
    }

    // The tab is chosen from the path alone: the query and trailing slashes are ignored, and
    // whatever isn't an exact match falls back to "genel".
    void sekmeler_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("sekme");
        QTest::newRow("genel") << "/raporlar"
                               << "genel";
        QTest::newRow("finans egik") << "/raporlar/finans/"
                                     << "finans";
        QTest::newRow("kdv sorgulu") << "/raporlar/kdv?yil=2024&ay=3"
                                     << "kdv";
        QTest::newRow("vergi") << "/raporlar/vergi"
                               << "vergi";
        QTest::newRow("nakit") << "/raporlar/nakit-akis?mod=tahakkuk"
                               << "nakit";
        // More than one trailing slash is tolerated.
        QTest::newRow("vade") << "/raporlar/vade-analizi//"
                              << "vade";
        QTest::newRow("bilinmeyen") << "/raporlar/eticaret"
                                    << "genel";
        // A longer path doesn't match by its beginning: "/raporlar/kdv/ek" opens "genel", not
        // "kdv".
        QTest::newRow("alt yol") << "/raporlar/kdv/ek"
                                 << "genel";
    }
    void sekmeler() {
        QFETCH(QString, rota);
        QFETCH(QString, sekme);
        QCOMPARE(raporSekmesi(rota), sekme);
    }

    void rotaSorgusu() {
        const auto s = rpRotaSorgusu(QStringLiteral("/raporlar?baslangic=2025-01-01&bitis=2025-03-31"));
        const std::optional<RpDonemSecimi> d = RpDonemSecimi::sorgudan(s);
        // Must precede the uses of d below: a failed QVERIFY leaves the function, and reading
        // through an empty optional is undefined.
        QVERIFY(d);
        QCOMPARE(d->etiket(), QStringLiteral("01.01.2025 – 31.03.2025"));
        // The dates cover exactly the first quarter, yet a range taken from a route stays a custom
        // one and is not turned into a preset.
        QCOMPARE(d->tur, RpHazir::ozel);
        const auto k = RpKdvSecimi::sorgudan(rpRotaSorgusu(QStringLiteral("/raporlar/kdv?yil=2024&ay=3")));
        QVERIFY(k);
        QCOMPARE(k->etiket(), QStringLiteral("Mart 2024"));
        // "year" is accepted where "yil" is missing.
        QCOMPARE(rpRotaYili(rpRotaSorgusu(QStringLiteral("/raporlar/vergi?year=2023"))),
                 std::optional<int>(2023));
        // A "yil" that can't be read gives no year at all; the valid "year" beside it is not
        // tried.
        QCOMPARE(rpRotaYili(rpRotaSorgusu(QStringLiteral("/raporlar/vergi?yil=abc&year=2023"))),
                 std::nullopt);
    }

    // With today fixed at 5 March 2025, years from 2000 up to next year are kept. A missing year
    // or one outside that range, such as 1999 or 2027, becomes the current year.
    void vergiIlkYili_data() {
        QTest::addColumn<int>("yil"); // 0: none
        QTest::addColumn<int>("beklenen");
        QTest::newRow("yok") << 0 << 2025;
        QTest::newRow("1999") << 1999 << 2025;
        QTest::newRow("2000") << 2000 << 2000;
        QTest::newRow("gelecek yil") << 2026 << 2026;
        QTest::newRow("iki yil sonra") << 2027 << 2025;
    }
    void vergiIlkYili() {
        QFETCH(int, yil);
        QFETCH(int, beklenen);
        QCOMPARE(rpVergiIlkYili(yil ? std::optional<int>(yil) : std::nullopt, QDate(2025, 3, 5)), beklenen);
    }

    // The export right: a key of the block decides, else the user's right.
    void aktarimIzni_data() {
        // The block as JSON text; "null" stands for an answer without one.
        QTest::addColumn<QByteArray>("izinler");
        QTest::addColumn<bool>("kullanici");
        QTest::addColumn<bool>("izin");
        QTest::newRow("blok yok, hakli") << QByteArray("null") << true << true;
        QTest::newRow("blok yok, haksiz") << QByteArray("null") << false << false;
        QTest::newRow("blok verir") << QByteArray(R"({"export":true})") << false << true;
        QTest::newRow("blok reddeder") << QByteArray(R"({"disa_aktar":false})") << true << false;
        // Rights may also come as a list of names, where being listed is enough to grant.
        QTest::newRow("liste") << QByteArray(R"(["reports.export"])") << false << true;
        // A block that doesn't mention exporting decides nothing, so the user's own right applies,
        // which is false here.
        QTest::newRow("baska anahtar") << QByteArray(R"({"duzenle":true})") << false << false;
        // Another accepted key, and a word for no is read as false, which takes the right from a
        // user who has it.
        QTest::newRow("metin") << QByteArray(R"({"csv":"hayir"})") << true << false;
    }
    void aktarimIzni() {
        QFETCH(QByteArray, izinler);
        QFETCH(bool, kullanici);
        QFETCH(bool, izin);
        QCOMPARE(rpAktarimIzni(kullanici, RpIzinler::json(Json::parse(izinler.toStdString()))), izin);
    }

    // (a value loaded, the last failure) → what the frame shows: a refusal and a missing route
    // replace even a good body, any other failure keeps it under the band.
    void veriHali_data() {
        QTest::addColumn<bool>("deger");
        QTest::addColumn<int>("hata"); // 0 none, 1 plain 403, 2 404 page, 3 500, 4 other
        // The enum is stored as int, so the test casts the result the same way before comparing.
        QTest::addColumn<int>("hal");
        QTest::newRow("ilk yukleme") << false << 0 << int(RpVeriHali::yukleniyor);
        QTest::newRow("deger") << true << 0 << int(RpVeriHali::deger);
        QTest::newRow("ilk hata") << false << 3 << int(RpVeriHali::hata);
        QTest::newRow("yenileme hatasi") << true << 3 << int(RpVeriHali::degerVeHata);
        // An exception that isn't an RpHata, such as a plain runtime_error, counts as an ordinary
        // failure and leaves the loaded value on screen.
        QTest::newRow("baska hata") << true << 4 << int(RpVeriHali::degerVeHata);
        QTest::newRow("yetki degerle") << true << 1 << int(RpVeriHali::yetki);
        QTest::newRow("yetki") << false << 1 << int(RpVeriHali::yetki);
        QTest::newRow("uc yok degerle") << true << 2 << int(RpVeriHali::ucYok);
    }
    void veriHali() {
        QFETCH(bool, deger);
        QFETCH(int, hata);
        QFETCH(int, hal);
        // A default exception_ptr is null and means that no failure has happened; row value 0
        // leaves it that way.
        std::exception_ptr h;
        if (hata == 1)
            h = std::make_exception_ptr(
                RpHata::yanittan(403, Json{{"success", false}, {"message", "Bu işlem için yetkiniz yok."}}));
        else if (hata == 2)
            h = std::make_exception_ptr(RpHata::yanittan(404, Json("<html>")));
        else if (hata == 3)
            h = std::make_exception_ptr(RpHata::yanittan(500, Json{{"success", false}, {"message", "x"}}));
        else if (hata == 4)
            h = std::make_exception_ptr(std::runtime_error("x"));
        QCOMPARE(int(rpVeriHali(deger, h)), hal);
    }

    void izgaraSutunlari_data() {
        QTest::addColumn<int>("genislik");
        // The least width a column may have. As many as fit are used, but no more than enCok or
        // the number of items, and at least one.
        QTest::addColumn<int>("enAz");
        QTest::addColumn<int>("enCok");
        QTest::addColumn<int>("adet");
        QTest::addColumn<int>("sutun");
        QTest::newRow("5 oge 700") << 700 << 200 << 6 << 5 << 3;
        // The width would take four columns of 200, but two items leave no use for more than two.
        QTest::newRow("2 oge 900") << 900 << 200 << 6 << 2 << 2;
        QTest::newRow("en cok") << 2000 << 200 << 3 << 8 << 3;
        // Narrower than a single column, and still one column rather than zero, so a layout can
        // divide by the result.
        QTest::newRow("dar") << 150 << 200 << 6 << 4 << 1;
        // The edge case: two columns of 200 leave 12 for the space between them, and both must
        // still fit.
        QTest::newRow("tam sigan") << 412 << 200 << 6 << 4 << 2;
    }
    void izgaraSutunlari() {
        QFETCH(int, genislik);
        QFETCH(int, enAz);
        QFETCH(int, enCok);
        QFETCH(int, adet);
        QFETCH(int, sutun);
        QCOMPARE(RpIzgara::sutunSayisi(genislik, enAz, enCok, adet), sutun);
    }

    void csvAdlari() {
        // Without a name from the server the suggestion is built from the tab and the day as
        // yyyyMMdd.
        QCOMPARE(rpCsvOnerilenAd({}, QStringLiteral("finans"), QDate(2025, 3, 5)),
                 QStringLiteral("rapor-finans-20250305.csv"));
        QCOMPARE(rpCsvOnerilenAd(QStringLiteral("a.csv"), QStringLiteral("kdv"), QDate(2025, 3, 5)),
                 QStringLiteral("a.csv"));
        QCOMPARE(rpCsvUzantili(QStringLiteral("/t/ozet")), QStringLiteral("/t/ozet.csv"));
        // The extension is recognised in any case, so no second one is added.
        QCOMPARE(rpCsvUzantili(QStringLiteral("/t/OZET.CSV")), QStringLiteral("/t/OZET.CSV"));
    }

    // On the scripted server with a recorded save dialog: (name header, chosen file) → the name
    // suggested, the path written (the server's bytes unchanged) and the toast.
    void csvBetikli_data() {
        QTest::addColumn<QByteArray>("baslik");
        // What the user picks, relative to the test's temporary folder.
        QTest::addColumn<QString>("secilen");
        // The name offered after cleaning. In the separator row each slash becomes an underscore
        // and the leading dots go, so "../../ev/rapor.csv" is offered as "_.._ev_rapor.csv".
        QTest::addColumn<QString>("onerilen");
        QTest::addColumn<QString>("yazilan");
        QTest::newRow("duz ad") << QByteArray(R"(attachment; filename="finans.csv")") << "f"
                                << "finans.csv"
                                << "f.csv";
        // The extended header form is percent-decoded as UTF-8, so %C3%B6 becomes ö and %20 a
        // space. The chosen "o.Csv" already has the extension and keeps its spelling.
        QTest::newRow("yildizli") << QByteArray("attachment; filename*=UTF-8''%C3%B6zet%20rapor.csv")
                                  << "o.Csv"
                                  << "özet rapor.csv"
                                  << "o.Csv";
        // A separator in the server's name never reaches the dialog.
        QTest::newRow("ayirici") << QByteArray(R"(attachment; filename="../../ev/rapor.csv")") << "r.csv"
                                 << "_.._ev_rapor.csv"
                                 << "r.csv";
        // A header without a file name falls back to the tab and the fixed day; the bare "x" gets
        // its extension.
        QTest::newRow("adsiz") << QByteArray("attachment") << "x"
                               << "rapor-finans-20250305.csv"
                               << "x.csv";
    }
    void csvBetikli() {
        QFETCH(QByteArray, baslik);
        QFETCH(QString, secilen);
        QFETCH(QString, onerilen);
        QFETCH(QString, yazilan);
        // Locals are destroyed in reverse order, so the data folder outlives the server, and the
        // server outlives the session that talks to it.
        test::GeciciVeriKlasoru gecici;
        test::BetikliSunucu sunucu;
        test::AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        // Put into the container before the client below is built from it.
        auth.kapsayici.koy(std::make_unique<YetkiReddi>());
        // The literal is split after the byte order mark because a hex escape takes every hex
        // digit that follows: in one piece, the A of "Ay" would be read as part of \xBF.
        const QByteArray bayt("\xEF\xBB\xBF"
                              "Ay;Tutar\r\n2025-03;1.234,50\r\n");
        sunucu.yanitla("GET", QStringLiteral("/api/mobile/raporlar/finans/disa-aktar"), 200, bayt,
                       {{"Content-Type", "text/csv; charset=utf-8"}, {"Content-Disposition", baslik}});
        const RaporIstemci istemci{RpTasiyici(auth.kapsayici)};
        QTemporaryDir klasor;
        QStringList sorulan;
        // The guard object handed over as a QPointer; it lives to the end of the test, so the
        // export is waited for with its owner still alive.
        QObject bekci;
        const RpCsvSonucu s = test::bekle(rpCsvAktar(
            istemci, QStringLiteral("finans"), Json{{"baslangic", "2025-01-01"}, {"bitis", "2025-03-05"}},
            {.yolSor =
                 [&](const QString &ad) {
                     // Stands in for the save dialog: notes the suggested name and answers at once
                     // with a path in the temporary folder.
                     sorulan << ad;
                     return klasor.filePath(secilen);
                 },
             .bugun =
                 [] {
                     // A fixed day keeps the name expected in the "adsiz" row the same whenever
                     // the test runs.
                     return QDate(2025, 3, 5);
                 }},
            QPointer<QObject>(&bekci)));
        // Comparing the whole list also proves that the user was asked exactly once.
        QCOMPARE(sorulan, QStringList{onerilen});
        QCOMPARE(s.tur, RpCsvSonucu::Tur::kaydedildi);
        QCOMPARE(s.baslik, QStringLiteral("CSV kaydedildi"));
        // The reported path is the one really written, with the extension added, and not the one
        // chosen.
        QCOMPARE(s.yol, klasor.filePath(yazilan));
        QCOMPARE(s.metin, s.yol);
        QFile f(s.yol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Byte for byte, so the byte order mark and the CRLF line ends must pass through without
        // any text conversion.
        QCOMPARE(f.readAll(), bayt);
        // The period given to the export has to reach the server as query parameters.
        QCOMPARE(sunucu.sonIstek().sorguDegeri(QStringLiteral("bitis")), QStringLiteral("2025-03-05"));
    }

    // A write that fails leaves the file the user had.
    void csvYazimiEskiDosyayiKorur() {
        QTemporaryDir klasor;
        const QString yol = klasor.filePath(QStringLiteral("rapor.csv"));
        // rpCsvYaz returns the error, so an empty optional is success. This first write creates
        // the file that the failing one must not harm.
        QVERIFY(!rpCsvYaz(yol, QByteArrayLiteral("\xEF\xBB\xBF"
                                                 "a;b\r\n")));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArrayLiteral("\xEF\xBB\xBF"
                                                "a;b\r\n"));
        // The same QFile is opened again below, and open() fails on a file that is still open.
        f.close();
        // A write past the size the process may write fails whoever runs the test (a folder
        // without the write right would not stop root).
        rlimit eski{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &eski), 0);
        // Going past the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write returns an error instead.
        const auto sinyal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit dar = eski;
        // Only the soft limit is lowered. The hard limit stays as it was, so the process can raise
        // the soft one again without special rights.
        dar.rlim_cur = 4;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &dar), 0);
        // 64 bytes against a limit of 4. The result is only stored here: a check that failed at
        // this point would leave the function with the limit still in force for the tests after
        // it.
        const std::optional<QString> hata = rpCsvYaz(yol, QByteArray(64, 'x'));
        setrlimit(RLIMIT_FSIZE, &eski);
        std::signal(SIGXFSZ, sinyal);
        QVERIFY(hata);
        // The old file must still hold all 8 bytes, three of the byte order mark and five of text,
        // neither emptied nor cut to the limit.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArrayLiteral("\xEF\xBB\xBF"
                                                "a;b\r\n"));
    }
};

} // namespace tst_rapor_raporlar

#include "tests/destek/test_kaydi.h"
// The class is declared in a .cpp file, so its moc output has to be included in this same file,
// after the class definition.
QTEST_MAIN(tst_rapor_raporlar::TstRaporRaporlar)
#include "tst_rapor_raporlar.moc"
