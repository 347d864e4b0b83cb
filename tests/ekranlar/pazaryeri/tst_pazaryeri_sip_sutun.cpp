// The order columns, the orders CSV, the column file and the month summary's record and month.
#include "app/ekranlar/pazaryeri/pzm_sip_csv.h"
#include "app/ekranlar/pazaryeri/pzm_sip_ozet.h"
#include "app/ekranlar/pazaryeri/pzm_sip_sutun.h"
#include "app/ekranlar/pazaryeri/pzm_siparis.h"
#include "app/ekranlar/pazaryeri/pzm_siparis_sorgusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/test_kaydi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_sip_sutun {

namespace {

// A fixed "now" makes the waiting time repeatable: an order dated 12:00 on this day and still
// waiting reads "3 sa" at 15:00.
const QDateTime kSimdi(QDate(2025, 3, 14), QTime(15, 0));

// Rows go through the real JSON reader, so the CSV cases also cover what that reader does to a
// value, such as trimming the customer's name.
PzmSiparisSatiri satir(const char *json) {
    return PzmSiparisSatiri::json(Json::parse(json));
}

// The lines of a CSV text without its byte-order mark, split at CR LF.
QStringList satirlari(const QString &csv) {
    // The checks for the mark and the last line ending have to be made on the raw text, because
    // this helper accepts a text with or without them.
    QString m = csv;
    if (m.startsWith(QChar(0xFEFF)))
        m.remove(0, 1);
    QStringList l = m.split(QStringLiteral("\r\n"));
    // A text ending in CR LF splits into one extra empty piece: "a\r\nb\r\n" gives "a", "b" and
    // "". Only that one piece is dropped, so a stray blank line at the end would still fail a
    // comparison.
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// A file that can't be opened reads as empty bytes, so a missing file shows up as a failed
// comparison in the test.
QByteArray dosyaOku(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void dosyaYaz(const QString &yol, const QByteArray &b) {
    // The column file is tested inside a "Tarvix" subfolder that does not exist yet, and QFile
    // does not create folders when it opens a file.
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    // QVERIFY returns from this helper only. The bytes reach the disk at the latest when f is
    // destroyed on return, before the test reads the file.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(b);
}

} // namespace

class TstPazaryeriSipSutun : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Which columns show: catalogue order whatever the chosen order, finance ones only with the right.
    void gorunenSutunlar_data() {
        QTest::addColumn<QStringList>("secilen");
        QTest::addColumn<bool>("karGor");
        QTest::addColumn<QStringList>("beklenen");
        // Chosen as tutar, durum, tarih but shown as tarih, durum, tutar: the choice says which
        // columns show, not where.
        QTest::newRow("sira önemsiz")
            << QStringList{"tutar", "durum", "tarih"} << false << QStringList{"tarih", "durum", "tutar"};
        // Without the right marj, net_kar and dogruluk all drop out, and only tarih is left of the
        // four chosen.
        QTest::newRow("finans yetkisiz")
            << QStringList{"marj", "tarih", "net_kar", "dogruluk"} << false << QStringList{"tarih"};
        QTest::newRow("finans yetkili")
            << QStringList{"marj", "tarih"} << true << QStringList{"tarih", "marj"};
        // Unknown keys are skipped without falling back to the defaults, so the result is an empty
        // list even with the finance right.
        QTest::newRow("yabancı anahtar") << QStringList{"yok", "no"} << true << QStringList{};
    }
    void gorunenSutunlar() {
        QFETCH(QStringList, secilen);
        QFETCH(bool, karGor);
        QFETCH(QStringList, beklenen);
        QStringList g;
        for (const PzmSutun &s : pzmGorunenSutunlar(secilen, karGor))
            g << s.anahtar;
        QCOMPARE(g, beklenen);
        // The number of default columns doesn't depend on the row's data. It has to be changed
        // here when a default column is added or removed.
        QCOMPARE(pzmVarsayilanSutunlar().size(), 11);
    }

    // The CSV: its header by the choice and the right, guarded texts, numbers that stay numbers.
    void csv_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("secilen");
        QTest::addColumn<bool>("finans");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("satir");
        // One order feeds most cases. The customer text starts with a blank before "=", so it has
        // to be guarded after trimming as well, and the amount is negative so that its minus sign
        // can be told apart from the start of a formula.
        const QByteArray temel =
            R"({"siparis_no":"A1","tarih":"2025-03-14T12:00:00","musteri":" =1+2",)"
            R"("tutar":-1234.5,"bekliyor":true,"kargo_firma":"Yurtiçi","kargo_takip":"T9",)"
            R"("etiket_basildi":{"sayi":2,"son":"2025-03-14T10:00:00"},)"
            R"("fatura_durumu":"bekliyor",)"
            R"("kar":{"net_kar":12.5,"kar_marji":12.345,"kar_kalitesi":"kismi"}})";
        // The order number heads the line although it was not chosen, while marj is dropped for
        // want of the right.
        QTest::newRow("finans yetkisiz düşer")
            << temel << QStringList{"marj", "tarih"} << false << R"("Sipariş No";"Tarih")"
            << R"("A1";"14.03.2025 12:00")";
        // Net profit keeps two decimals (12.5 gives 12,50) and the margin one (12.345 gives 12,3).
        // The columns again follow the catalogue, not the order of the choice.
        QTest::newRow("finans yetkili") << temel << QStringList{"dogruluk", "marj", "net_kar"} << true
                                        << R"("Sipariş No";"Net Kâr";"Marj";"Doğruluk")"
                                        << R"("A1";"12,50";"12,3";"Kısmen tahmini")";
        QTest::newRow("formül metni, eksi tutar sayı")
            << temel << QStringList{"musteri", "tutar"} << false << R"("Sipariş No";"Müşteri";"Tutar")"
            << QStringLiteral("\"A1\";\"\u0027=1+2\";\"-1.234,50\"");
        // "2 kez" comes from the label count, and "3 sa" is the time from 12:00 to kSimdi for an
        // order marked as waiting.
        QTest::newRow("kargo, fatura, etiket, bekleme")
            << temel << QStringList{"kargo", "fatura", "etiket", "bekleme"} << false
            << R"("Sipariş No";"Kargo / Takip";"Fatura";"Etiket";"Bekleme")"
            << R"("A1";"Yurtiçi · T9";"Fatura bekliyor";"2 kez";"3 sa")";
        // A date that can't be parsed is passed on as its own text. With kar_disi set, net profit
        // and margin stay empty although net_kar is 5, and a missing kar_kalitesi reads as
        // "Tahmini".
        QTest::newRow("boş ve okunmaz tarih, kâr dışı")
            << QByteArray(R"({"siparis_no":"A3","tarih":"dün","kar":{"net_kar":5,"kar_disi":true}})")
            << QStringList{"tarih", "net_kar", "marj", "etiket", "bekleme", "dogruluk"} << true
            << R"("Sipariş No";"Tarih";"Etiket";"Bekleme";"Net Kâr";"Marj";"Doğruluk")"
            << R"("A3";"dün";"";"";"";"";"Tahmini")";
        // An empty date gives a dash, unlike the missing label and waiting time above, which give
        // an empty cell.
        QTest::newRow("boş tarih") << QByteArray(R"({"siparis_no":"A4","tarih":""})") << QStringList{"tarih"}
                                   << false << R"("Sipariş No";"Tarih")"
                                   << R"("A4";"—")";
        QTest::newRow("boş seçim") << temel << QStringList{} << true << R"("Sipariş No")"
                                   << R"("A1")";
    }
    void csv() {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, secilen);
        QFETCH(bool, finans);
        QFETCH(QString, baslik);
        QFETCH(QString, satir);
        // The fetched QString satir hides the helper of the same name, so the helper needs its
        // full namespace here.
        const QString m =
            pzmSiparisCsv({tst_pazaryeri_sip_sutun::satir(json.constData())}, secilen, finans, kSimdi);
        QVERIFY(m.startsWith(QChar(0xFEFF)));
        QVERIFY(m.endsWith(QStringLiteral("\r\n")));
        QCOMPARE(satirlari(m), (QStringList{baslik, satir}));
    }

    void csvSatirsiz() {
        const QString m = pzmSiparisCsv({}, {QStringLiteral("tarih")}, false, kSimdi);
        // Without orders the file still has the mark, the header and one line ending, so it opens
        // as a table with no rows.
        QCOMPARE(m,
                 QString(QChar(0xFEFF)) + QStringLiteral(R"("Sipariş No";"Tarih")") + QStringLiteral("\r\n"));
        // A text the reader would have trimmed, as another caller may hand it: a leading tab is guarded.
        PzmSiparisSatiri r;
        // Filling the record by hand goes round the JSON reader and its trimming, which is the
        // only way to get the tab as far as the CSV writer.
        r.siparisNo = QStringLiteral("A2");
        r.musteri = QStringLiteral("\tx");
        QCOMPARE(satirlari(pzmSiparisCsv({r}, {QStringLiteral("musteri")}, false, kSimdi)).value(1),
                 QStringLiteral("\"A2\";\"\u0027\tx\""));
        // The file name has the channel key, then the date with two-digit month and day, so names
        // sort by date.
        QCOMPARE(pzmSiparisCsvAdi(QStringLiteral("n11"), QDate(2025, 3, 4)),
                 QStringLiteral("n11-siparisler-2025-03-04.csv"));
    }

    // Saving: ".csv" added unless present in any case, UTF-8 with the mark's bytes, a cancel writes
    // nothing.
    void csvKaydet_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("uzantısız") << "liste"
                                   << "liste.csv";
        QTest::newRow("büyük harf") << "liste.CSV"
                                    << "liste.CSV";
        QTest::newRow("vazgeçildi") << ""
                                    << "";
    }
    void csvKaydet() {
        QFETCH(QString, ad);
        QFETCH(QString, beklenen);
        QTemporaryDir klasor;
        // The path asker is shared by the whole program. The lambda below refers to this test's
        // locals, so the old asker has to be put back before they go out of scope.
        auto eski = pzmCsvYolSorucuProvider();
        pzmCsvYolSorucuProvider() = [&](QWidget *, const QString &) {
            return ad.isEmpty() ? QString() : klasor.filePath(ad);
        };
        QWidget ekran;
        // The suggested name "x.csv" differs from the names in the data, so the folder listing
        // shows that the asker's answer decides the file name.
        auto gorev =
            pzmCsvKaydet(&ekran, QString(QChar(0xFEFF)) + QStringLiteral("ü"), QStringLiteral("x.csv"));
        QVERIFY(bekle(std::move(gorev)));
        pzmCsvYolSorucuProvider() = eski;
        // The whole listing is compared, so a second file, such as "liste" beside "liste.csv",
        // fails too. After a cancel the folder must be empty.
        QCOMPARE(QDir(klasor.path()).entryList(QDir::Files),
                 beklenen.isEmpty() ? QStringList{} : QStringList{beklenen});
        if (!beklenen.isEmpty())
            QCOMPARE(dosyaOku(klasor.filePath(beklenen)), QByteArray("\xEF\xBB\xBF\xC3\xBC"));
    }

    // The column file: anything unusable reads as the defaults; a write keeps the other keys.
    void sutunDosyasi_data() {
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<QStringList>("sutunlar");
        QTest::addColumn<QString>("gorunum");
        const QStringList v = pzmVarsayilanSutunlar();
        QTest::newRow("bozuk") << QByteArray("{\"trendyol\": [") << v << "web";
        QTest::newRow("nesne değil") << QByteArray("[\"tarih\"]") << v << "web";
        // A plain string is refused where a list is expected, even if it holds a valid key or view
        // name.
        QTest::newRow("liste değil") << QByteArray(R"({"trendyol":"tarih","_siparis_gorunumu":"kompakt"})")
                                     << v << "web";
        // Entries that are unknown or not text are dropped one by one. Nothing is left of these
        // three, and that counts as no choice at all.
        QTest::newRow("yabancı anahtarlar") << QByteArray(R"({"trendyol":["x",1,null]})") << v << "web";
        QTest::newRow("boş liste") << QByteArray(R"({"trendyol":[],"_siparis_gorunumu":[]})") << v << "web";
        // Reading keeps the stored order, tutar before durum. Sorting by the catalogue is left to
        // pzmGorunenSutunlar.
        QTest::newRow("kısmen")
            << QByteArray(R"({"trendyol":["tutar","x","durum"],"_siparis_gorunumu":["kompakt"]})")
            << QStringList{"tutar", "durum"} << "kompakt";
        QTest::newRow("başka görünüm") << QByteArray(R"({"_siparis_gorunumu":["liste"]})") << v << "web";
    }
    void sutunDosyasi() {
        QFETCH(QByteArray, icerik);
        QFETCH(QStringList, sutunlar);
        QFETCH(QString, gorunum);
        QTemporaryDir klasor;
        const QString yol = klasor.filePath(QStringLiteral("Tarvix/pazaryeri_sutunlar.json"));
        dosyaYaz(yol, icerik);
        PzmSutunDosyaDeposu depo(yol);
        // The store hands out the raw list and pzmSutunlariOku judges it. An empty optional means
        // "nothing usable", and the caller puts in the defaults.
        QCOMPARE(pzmSutunlariOku(depo.oku(QStringLiteral("trendyol"))).value_or(pzmVarsayilanSutunlar()),
                 sutunlar);
        QCOMPARE(pzmGorunumuOku(depo.oku(PzmSutunDeposu::kGorunumAnahtari)).value_or(QStringLiteral("web")),
                 gorunum);
        // A change replaces what could not be read by a valid object.
        depo.yaz(QStringLiteral("n11"), {QStringLiteral("tarih")});
        QCOMPARE(depo.oku(QStringLiteral("n11")), std::optional<QStringList>(QStringList{"tarih"}));
        // This matters most for the broken and non-object files, where a write has no old object
        // to add its key to.
        QVERIFY(Json::accept(dosyaOku(yol).toStdString()));
        // The file must not be readable by the group or by other users.
        QCOMPARE(QFileInfo(yol).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions{});
    }

    void sutunDosyasiIkiDegisim() {
        QTemporaryDir klasor;
        const QString yol = klasor.filePath(QStringLiteral("pazaryeri_sutunlar.json"));
        // Two stores on one path stand for two open screens. The second write through a comes
        // after b's, so a has to take in the file's current content, or b's view key would be
        // lost.
        PzmSutunDosyaDeposu a(yol), b(yol);
        a.yaz(QStringLiteral("trendyol"), {QStringLiteral("tarih"), QStringLiteral("durum")});
        b.yaz(PzmSutunDeposu::kGorunumAnahtari, {QStringLiteral("kompakt")});
        a.yaz(QStringLiteral("trendyol"), {QStringLiteral("tutar")});
        // b must see a's latest list, so a copy kept from its own earlier write would fail here.
        QCOMPARE(b.oku(QStringLiteral("trendyol")), std::optional<QStringList>(QStringList{"tutar"}));
        QCOMPARE(b.oku(PzmSutunDeposu::kGorunumAnahtari), std::optional<QStringList>(QStringList{"kompakt"}));
        QVERIFY(PzmSutunDosyaDeposu::varsayilanDosya().endsWith(QStringLiteral("/pazaryeri_sutunlar.json")));
    }

    // The summary's month from the tab's filter, and its status.
    void ozetAyi_data() {
        QTest::addColumn<QString>("tarih");
        QTest::addColumn<QDate>("bas");
        QTest::addColumn<QDate>("bit");
        QTest::addColumn<QString>("ay");
        // Only a custom range running from the first to the last day of one month selects that
        // month. Anything else falls back to the month of the given day, here 2025-01.
        QTest::newRow("tam mart") << "ozel" << QDate(2024, 3, 1) << QDate(2024, 3, 31) << "2024-03";
        QTest::newRow("2 mart") << "ozel" << QDate(2024, 3, 2) << QDate(2024, 3, 31) << "2025-01";
        // The month's real length counts: 29 February closes the month in 2024, a leap year.
        QTest::newRow("şubat artık") << "ozel" << QDate(2024, 2, 1) << QDate(2024, 2, 29) << "2024-02";
        QTest::newRow("iki ay") << "ozel" << QDate(2024, 3, 1) << QDate(2024, 4, 30) << "2025-01";
        QTest::newRow("30g") << "30g" << QDate() << QDate() << "2025-01";
    }
    void ozetAyi() {
        QFETCH(QString, tarih);
        QFETCH(QDate, bas);
        QFETCH(QDate, bit);
        QFETCH(QString, ay);
        PzmSiparisSorgusu s;
        s.tarih = tarih;
        // An invalid QDate in the data means the bound was not chosen, so the query's field is
        // left as it was built.
        if (bas.isValid())
            s.ozelBas = bas;
        if (bit.isValid())
            s.ozelBit = bit;
        QCOMPARE(pzmOzetAyi(s, QDate(2025, 1, 20)), ay);
        // The summary has its own status names: one is translated, one passes unchanged, and one
        // without a counterpart gives an empty text.
        QCOMPARE(pzmOzetDurumu(QStringLiteral("teslim_edildi")), QStringLiteral("teslim"));
        QCOMPARE(pzmOzetDurumu(QStringLiteral("iade")), QStringLiteral("iade"));
        QCOMPARE(pzmOzetDurumu(QStringLiteral("tedarik_edilemedi")), QString());
    }

    // The summary record: lenient counts and amounts, finance present or not.
    void ozetKaydi() {
        const PzmSiparisOzeti z = PzmSiparisOzeti::json(Json::parse(
            R"({"sayim":{"toplam_siparis":"12","toplam_urun":"3.5","yeni":4.9},"finans":{},
                "iade":[1],"en_cok_satan":[5,{"baslik":"K","adet":"2"}]})"));
        // Whole numbers sent as text are read (12), a text with a fraction counts as 0, and a real
        // number loses its fraction (4.9 gives 4).
        QCOMPARE(PzmSiparisOzeti::sayi(z.sayim, "toplam_siparis"), 12);
        QCOMPARE(PzmSiparisOzeti::sayi(z.sayim, "toplam_urun"), 0);
        QCOMPARE(PzmSiparisOzeti::sayi(z.sayim, "yeni"), 4);
        // An empty finans object still counts as present, and its missing amounts read as 0. Only
        // the null at the end of this test means no finance part.
        QVERIFY(z.finansVar);
        QCOMPARE(PzmSiparisOzeti::tutar(z.finans, "ciro"), 0.0);
        // A list where an object is expected is read as empty instead of failing the whole record.
        QVERIFY(z.iade.empty());
        // The bare 5 still takes up a place in the list, so the real product is at index 1.
        QCOMPARE(z.enCokSatan.size(), 2);
        QCOMPARE(z.enCokSatan[1].adet, 2);
        QVERIFY(!PzmSiparisOzeti::json(Json::parse(R"({"finans":null})")).finansVar);
    }
};

} // namespace tst_pazaryeri_sip_sutun

// The class with Q_OBJECT lives in this .cpp, so its moc output has to be included at the end for
// the slots to be found.
QTEST_MAIN(tst_pazaryeri_sip_sutun::TstPazaryeriSipSutun)
#include "tst_pazaryeri_sip_sutun.moc"
