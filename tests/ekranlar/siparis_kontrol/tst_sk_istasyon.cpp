// The order-check station without a window, over a lookup whose answers the test releases one by
// one: which answer is shown and which becomes the late cancellation, repeats, counts, the limit of
// 200, clearing and marking; then this computer's file for the day, user and company.
#include "app/ekranlar/siparis_kontrol/sk_hata.h"
#include "app/ekranlar/siparis_kontrol/sk_istasyon.h"
#include "app/ekranlar/siparis_kontrol/sk_yerel_depo.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <qcoro/qcorosignal.h>

#include <map>
#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_sk_istasyon {

namespace {

// One pending answer, released by the test.
class Kapi : public QObject {
    Q_OBJECT
public:
    // Stores the answer before the signal goes out, because the lookup that acildi resumes calls
    // sonuc_. The answer is a function and not a finished value, so that a test can also make the
    // lookup fail by throwing from it.
    void ac(std::function<SkSonuc()> sonuc) {
        sonuc_ = std::move(sonuc);
        Q_EMIT acildi();
    }
    std::function<SkSonuc()> sonuc_;
    bool gecildi = false; // the lookup went on past the door
Q_SIGNALS:
    // The signal is not remembered: it resumes a lookup that is already waiting, so a door must be
    // opened after the scan that created it.
    void acildi();
};

Json siparis(const char *pazaryeri, const char *no, const char *ortak) {
    return Json{{"pazaryeri", pazaryeri}, {"siparis_no", no}, {"durum", {{"ortak", ortak}}}};
}

// The decision comes from SkSonuc::json and the given status, not from the test. The number serves
// as both scanned code and order number, and the marketplace is fixed, so bulundu("1") has the
// order key "trendyol|1".
SkSonuc bulundu(const char *no, const char *ortak = "new") {
    return SkSonuc::json(QString::fromLatin1(no), siparis("trendyol", no, ortak));
}

// Fixed clock of the station and the store. depoDosyasi writes this same day into its file by
// hand, so the two must change together.
const QDateTime kSaat(QDate(2025, 3, 7), QTime(14, 5, 9));

// Joins a station to a lookup, a save counter and a record of arrivals. The callbacks hold this
// and use the members above, so istasyon stays last: it is built after them and destroyed before
// them.
struct Ortam {
    // Doors by scan number. The number is the key because two scans may carry the same code.
    std::map<int, std::unique_ptr<Kapi>> kapilar;
    // Codes as they reach the lookup, which is after the station's cleaning; a scan refused by the
    // station leaves no trace here.
    QStringList sorulan;
    QList<std::pair<QString, bool>> gelen; // decision, current
    int kayitSayisi = 0;
    QList<SkGecmisKaydi> sonKayit;
    SkIstasyon istasyon{[this](QString kod, int no) { return ara(std::move(kod), no); },
                        [this](const QList<SkGecmisKaydi> &g) {
                            ++kayitSayisi;
                            sonKayit = g;
                        },
                        [this](const SkSonuc &s, bool guncel) {
                            gelen.append({sk_karar::ad(s.karar), guncel});
                        }};

    Ortam() {
        istasyon.saatAyarla([] { return kSaat; });
    }

    // Waits at a new door until the test opens it. The code is taken by value, so the suspended
    // coroutine owns its copy.
    QCoro::Task<SkSonuc> ara(QString kod, int no) {
        sorulan << kod;
        Kapi *kapi = (kapilar[no] = std::make_unique<Kapi>()).get();
        co_await qCoro(kapi, &Kapi::acildi);
        // Set before the answer is called: an answer that throws would skip a later line, and
        // cevapla would wait until its timeout.
        kapi->gecildi = true;
        co_return kapi->sonuc_();
    }

    void okut(const QString &kod) { istasyon.okut(kod); }
    // Opens the door of one scan and runs the event loop until the lookup has passed it. A failed
    // check here leaves this helper but not the calling test, which goes on with its next line.
    void cevapla(int no, std::function<SkSonuc()> sonuc) {
        QVERIFY(kapilar.count(no));
        Kapi *kapi = kapilar[no].get();
        kapi->ac(std::move(sonuc));
        // The signal resumes the lookup from the event loop.
        QTRY_VERIFY(kapi->gecildi);
    }
    void cevapla(int no, SkSonuc sonuc) {
        cevapla(no, [sonuc] { return sonuc; });
    }
};

} // namespace

class TstSkIstasyon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Scans A then B; the answers arrive in the row's order.
    void siraDisi_data() {
        // The last two columns are scan numbers: A is scan 1 and B is scan 2. With A cancelled,
        // scan 2 stays shown and scan 1 is the late cancellation.
        QTest::addColumn<bool>("onceB");
        QTest::addColumn<QString>("aDurumu");
        QTest::addColumn<int>("gosterilen");
        QTest::addColumn<int>("gecIptali"); // 0: none
        QTest::newRow("B önce, A iptal") << true << "cancelled" << 2 << 1;
        QTest::newRow("B önce, A iade") << true << "returned" << 2 << 1;
        QTest::newRow("B önce, A geçerli") << true << "new" << 2 << 0;
        // A answers first here, yet B was scanned before that answer, so A is already late. Scan
        // order decides what is current, not arrival order.
        QTest::newRow("A önce, A iptal") << false << "cancelled" << 2 << 1;
    }
    void siraDisi() {
        QFETCH(bool, onceB);
        QFETCH(QString, aDurumu);
        Ortam o;
        o.okut(QStringLiteral("A"));
        o.okut(QStringLiteral("B"));
        // The shown scan changes when B is scanned, before either answer exists.
        QCOMPARE(o.istasyon.gosterilen()->no, 2);
        const SkSonuc a = bulundu("A", qPrintable(aDurumu));
        if (onceB) {
            o.cevapla(2, bulundu("B"));
            o.cevapla(1, a);
        } else {
            o.cevapla(1, a);
            o.cevapla(2, bulundu("B"));
        }
        QTEST(o.istasyon.gosterilen()->no, "gosterilen");
        QFETCH(int, gecIptali);
        // Scan numbers start at 1, so 0 is free to stand for no late cancellation.
        QCOMPARE(o.istasyon.gecIptali() ? o.istasyon.gecIptali()->no : 0, gecIptali);
        // Only B's answer is current, whenever A's came.
        QCOMPARE(o.gelen.size(), 2);
        // gelen is in arrival order, so A's entry is at index 1 when B answers first and at index
        // 0 otherwise.
        QVERIFY(!o.gelen[onceB ? 1 : 0].second);
        QVERIFY(o.gelen[onceB ? 0 : 1].second);
        // Showing the late cancellation puts it away.
        if (gecIptali) {
            o.istasyon.goster(gecIptali);
            QVERIFY(!o.istasyon.gecIptali());
            QCOMPARE(o.istasyon.gosterilen()->no, gecIptali);
        }
    }

    void tekOkutma() {
        Ortam o;
        QSignalSpy degisti(&o.istasyon, &SkIstasyon::degisti);
        // Nothing but blanks and control characters is no scan and uses no number.
        o.okut(QStringLiteral(" \t\x01\x7f "));
        // The counter is checked as well as the list, since a number used up by an empty scan
        // would shift the numbers of later scans.
        QCOMPARE(o.istasyon.sira().son, 0);
        QVERIFY(o.istasyon.gecmis().isEmpty());
        QCOMPARE(degisti.count(), 0);

        o.okut(QStringLiteral("\x02tye\u0131 1\r\n"));
        // The control character in front and the line end are dropped, the dotless ı becomes i,
        // and the blank inside the code stays.
        QCOMPARE(o.sorulan, QStringList{QStringLiteral("tyei 1")});
        QVERIFY(o.istasyon.gosterilen()->bekliyor());
        QCOMPARE(o.istasyon.gosterilen()->zaman, kSaat);
        // The exception leaves the lookup coroutine and must end as an error result of this scan,
        // with the text that SkHata gives a 422 without a message.
        o.cevapla(1, []() -> SkSonuc { throw SkHata::yanittan(422, Json::object()); });
        QCOMPARE(o.istasyon.gosterilen()->sonuc->karar, SkKarar::hata);
        QCOMPARE(o.istasyon.gosterilen()->sonuc->mesaj, QStringLiteral("Geçersiz barkod."));
        // The scan and its answer together cause one save, not two.
        QCOMPARE(o.kayitSayisi, 1);

        o.okut(QStringLiteral("X"));
        o.cevapla(2, []() -> SkSonuc { throw std::runtime_error("Exception: bağlantı koptu"); });
        // For other exceptions the text itself is shown, without the leading "Exception: ".
        QCOMPARE(o.istasyon.gosterilen()->sonuc->mesaj, QStringLiteral("bağlantı koptu"));
        QCOMPARE(o.istasyon.kontrolSayisi(), 2); // failures need a look too

        // 120 characters are asked; 121 are refused here, and that answer is current.
        o.okut(QString(120, u'a'));
        QCOMPARE(o.sorulan.size(), 3);
        o.cevapla(3, bulundu("Z"));
        o.okut(QString(121, u'b'));
        QCOMPARE(o.sorulan.size(), 3);
        QCOMPARE(o.istasyon.gosterilen()->sonuc->mesaj, SkIstasyon::kCokUzun);
        // No door is opened for the refused scan: its error reaches the callback within okut,
        // marked as current.
        QCOMPARE(o.gelen.last(), (std::pair<QString, bool>(QStringLiteral("hata"), true)));
    }

    void tekrarVeSayilar() {
        Ortam o;
        // All six are scanned before the first answer, giving them numbers 1 to 6. Scan 6 stays
        // unanswered until after the clearing.
        for (const char *kod : {"A", "B", "A2", "Y", "Y2", "C"})
            o.okut(QString::fromLatin1(kod));
        o.cevapla(1, bulundu("1", "cancelled"));
        o.cevapla(2, bulundu("2"));
        o.cevapla(3, bulundu("1", "cancelled")); // another label of order 1
        // Two codes without an order. Neither may count as a repeat of the other, although both
        // lack an order number.
        o.cevapla(4, SkSonuc::bulunamadi(QStringLiteral("Y"), {}, false));
        o.cevapla(5, SkSonuc::bulunamadi(QStringLiteral("Y2"), {}, false));
        QList<bool> tekrarlar;
        for (const SkGecmisKaydi &k : o.istasyon.gecmis())
            tekrarlar << k.tekrar;
        // From left to right these are scans 6 to 1. Scan 3 is the repeat because its order was
        // already found by scan 1, though the labels differ.
        QCOMPARE(tekrarlar, (QList<bool>{false, false, false, true, false, false})); // newest first
        // Counts scans, not orders: scans 1 and 3 are the same cancelled order.
        QCOMPARE(o.istasyon.iptalSayisi(), 2);
        QCOMPARE(o.istasyon.kontrolSayisi(), 2); // the pending scan does not count

        // Marking sets the flag on every entry of the order, and the change is saved.
        const int kayit = o.kayitSayisi;
        o.istasyon.rafaDonduIsaretle(QStringLiteral("trendyol|1"));
        QCOMPARE(o.kayitSayisi, kayit + 1);
        int isaretli = 0;
        // Reads the list handed to the save callback, so the flags are proven to be in what is
        // saved and not just in the station. Scans 1 and 3 carry them.
        for (const SkGecmisKaydi &k : o.sonKayit)
            isaretli += k.rafaDondu;
        QCOMPARE(isaretli, 2);
        // An empty key is what a result without an order number has. Marking it must change
        // nothing, so no save follows.
        o.istasyon.rafaDonduIsaretle(QString());
        QCOMPARE(o.kayitSayisi, kayit + 1);

        // Clearing keeps the pending scan, whose answer still comes.
        o.istasyon.gecmisiTemizle();
        QCOMPARE(o.istasyon.gecmis().size(), 1);
        QCOMPARE(o.istasyon.gosterilen()->no, 6);
        // The answer must still find its entry by number after the other five are gone.
        o.cevapla(6, bulundu("3"));
        QCOMPARE(o.istasyon.gecmis().front().sonuc->siparisNo, QStringLiteral("3"));
        QCOMPARE(o.istasyon.gosterilen()->no, 6);
    }

    // The limit counts entries: all 201 scans find order 1, and still scan 1 falls out at the old
    // end, leaving 201 down to 2.
    void sinir() {
        Ortam o;
        for (int i = 1; i <= 201; ++i) {
            o.okut(QString::number(i));
            o.cevapla(i, bulundu("1"));
        }
        QCOMPARE(o.istasyon.gecmis().size(), 200);
        QCOMPARE(o.istasyon.gecmis().back().no, 2);
        QCOMPARE(o.istasyon.gecmis().front().no, 201);
    }

    // Stored history arrives while a new scan is already waiting as number 1. The merge must keep
    // that scan, order the rest by number and go on counting above the highest loaded one.
    void yukleme() {
        Ortam o;
        o.okut(QStringLiteral("YENI"));
        QList<SkGecmisKaydi> saklanan;
        for (int no : {7, 3, 1})
            saklanan << SkGecmisKaydi{.no = no,
                                      .barkod = QStringLiteral("S%1").arg(no),
                                      .zaman = kSaat,
                                      .sonuc = SkSonuc::hata(QStringLiteral("S"), SkSonuc::kKapatildi)};
        saklanan << SkGecmisKaydi{.no = 1, .barkod = QStringLiteral("AYNI"), .zaman = kSaat};
        const int kayit = o.kayitSayisi;
        o.istasyon.gecmisiYukle(saklanan);
        QCOMPARE(o.kayitSayisi, kayit); // the merge saves nothing
        QList<int> numaralar;
        for (const SkGecmisKaydi &k : o.istasyon.gecmis())
            numaralar << k.no;
        QCOMPARE(numaralar, (QList<int>{7, 3, 1})); // scan 1 is already held
        o.okut(QStringLiteral("SONRA"));
        // The highest loaded number is 7, so the next scan gets 8; going on from the station's own
        // 1 would give 2, and later a number already in use.
        QCOMPARE(o.istasyon.gecmis().front().no, 8);
        o.cevapla(8, bulundu("8"));
        // Scan 1 is answered last, after newer scans, and must not take the display back from scan
        // 8.
        o.cevapla(1, bulundu("1"));
        QCOMPARE(o.istasyon.gosterilen()->no, 8);
    }

    // Day, company and user must all match. Each of the last three rows changes one of them and
    // expects an empty list.
    void depo_data() {
        QTest::addColumn<QDate>("gun");
        QTest::addColumn<qint64>("firma");
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<int>("adet");
        QTest::newRow("aynı gün") << kSaat.date() << qint64(1) << qint64(5) << 2;
        QTest::newRow("ertesi gün") << kSaat.date().addDays(1) << qint64(1) << qint64(5) << 0;
        QTest::newRow("başka kullanıcı") << kSaat.date() << qint64(1) << qint64(6) << 0;
        QTest::newRow("başka firma") << kSaat.date() << qint64(2) << qint64(5) << 0;
    }
    void depo() {
        QFETCH(QDate, gun);
        GeciciVeriKlasoru gecici;
        const QString yol = gecici.veriKlasoru() + QStringLiteral("/siparis_kontrol.json");
        SkYerelDepo yazan(yol, [] { return kSaat; });
        // One scan still without an answer and one finished with both flags set, to show what each
        // becomes after reading.
        const QList<SkGecmisKaydi> kayitlar{
            SkGecmisKaydi{.no = 2, .barkod = QStringLiteral("BEKLEYEN"), .zaman = kSaat},
            SkGecmisKaydi{.no = 1,
                          .barkod = QStringLiteral("TYE"),
                          .zaman = kSaat,
                          .sonuc = bulundu("9", "cancelled"),
                          .tekrar = true,
                          .rafaDondu = true}};
        QVERIFY(yazan.gecmisKaydet(kayitlar, 1, 5));
        QCOMPARE(QFileInfo(yol).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

        // The reader's clock stands one second after midnight, so the calendar day decides and not
        // the time passed since the save.
        SkYerelDepo okuyan(yol, [gun] { return QDateTime(gun, QTime(0, 0, 1)); });
        QFETCH(qint64, firma);
        QFETCH(qint64, kullanici);
        const QList<SkGecmisKaydi> geri = okuyan.gecmisYukle(firma, kullanici);
        QTEST(int(geri.size()), "adet");
        if (geri.isEmpty())
            return;
        // The lookup of an unanswered scan ended with the program, so it comes back as an error
        // with a fixed text and not as waiting.
        QCOMPARE(geri[0].sonuc->karar, SkKarar::hata);
        QCOMPARE(geri[0].sonuc->mesaj, SkSonuc::kKapatildi);
        QCOMPARE(geri[1].sonuc->karar, SkKarar::iptal); // judged again from what was stored
        QCOMPARE(geri[1].sonuc->siparisAnahtari(), QStringLiteral("trendyol|9"));
        // The raw order from bulundu holds neither flag, so both must have been stored with the
        // entry itself.
        QVERIFY(geri[1].tekrar && geri[1].rafaDondu);
        QCOMPARE(geri[1].zaman, kSaat);
    }

    void depoDosyasi() {
        GeciciVeriKlasoru gecici;
        const QString yol = gecici.veriKlasoru() + QStringLiteral("/siparis_kontrol.json");
        SkYerelDepo depo(yol, [] { return kSaat; });
        QVERIFY(depo.sesAcik()); // no file
        QFile f(yol);
        QVERIFY(QDir().mkpath(gecici.veriKlasoru()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The company is a string and must still match 1. Of the four records only "B" can be
        // read: the others have an empty code, a time that is no date, or are no object.
        f.write(
            R"({"ses_acik":"false","baska":{"a":1},"gecmis":{"tarih":"2025-03-07","firma":"1","kullanici":5,
                    "kayitlar":[{"barkod":"","zaman":"2025-03-07T10:00:00"},{"barkod":"A","zaman":"dün"},
                                {"barkod":"B","zaman":"2025-03-07T10:00:00.250","karar":"gecerli","ham":{}}, 4]}})");
        f.close();
        QVERIFY(depo.sesAcik()); // only the boolean false turns it off
        const QList<SkGecmisKaydi> g = depo.gecmisYukle(1, 5);
        QCOMPARE(g.size(), 1);
        // The stored "gecerli" is not taken over, because the decision is derived from the raw
        // answer, which is empty here.
        QCOMPARE(g[0].sonuc->karar, SkKarar::hata); // an empty raw answer cannot be judged again
        QCOMPARE(g[0].zaman.time().msec(), 250);
        depo.sesAyarla(false);
        QVERIFY(!depo.sesAcik());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const Json icerik = Json::parse(f.readAll().toStdString());
        f.close();
        QCOMPARE(icerik["baska"], Json({{"a", 1}}));
        // Changing the sound setting must not rewrite the history: even the three records that the
        // reader skips are still there.
        QCOMPARE(icerik["gecmis"]["kayitlar"].size(), std::size_t(4)); // the history left as it was

        // A damaged file reads as defaults and the next write replaces it.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("{bozuk");
        f.close();
        QVERIFY(depo.sesAcik());
        QVERIFY(depo.gecmisYukle(1, 5).isEmpty());
        // Saving an empty list must also work over the broken text and leave valid JSON with a
        // history object.
        QVERIFY(depo.gecmisKaydet({}, 1, 5));
        QVERIFY(depo.sesAcik());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(Json::parse(f.readAll().toStdString())["gecmis"].is_object());
    }
};

} // namespace tst_sk_istasyon

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_sk_istasyon::TstSkIstasyon)
#include "tst_sk_istasyon.moc"
