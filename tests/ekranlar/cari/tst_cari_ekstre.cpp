/*
 * Checks the account statement from filtering rows to printed page and saved CSV, calling the
 * application's functions and comparing results with exact expected text, bytes and file modes.
 * The page, CSV and file tests share one fixed set of three awkward rows, so the same amounts can
 * be followed through both output formats. The save test swaps the dialogs for coroutines that
 * answer from static fields, and the print test swaps the desktop's file opener for a recorder, so
 * no window or browser is needed. Both replacements are process-wide, which is why they are put
 * back inside the test that installs them.
 */
#include "app/core/ozel_gecici_dosya.h"
#include "app/ekranlar/cari/cari_ekstre_ciktisi.h"
#include "app/ekranlar/cari/cari_ekstre_metinleri.h"
#include "app/ekranlar/cari/cari_liste_csv.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <sys/stat.h>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_cari_ekstre {

namespace {

EkstreSatiri satir(QString tarih, QString tur, QString belgeNo, QString aciklama, QString kaynak, double borc,
                   double alacak, double bakiye, qint64 refId) {
    EkstreSatiri s;
    s.tarih = std::move(tarih);
    s.tur = std::move(tur);
    s.belgeNo = std::move(belgeNo);
    s.aciklama = std::move(aciklama);
    s.kaynak = std::move(kaynak);
    s.borc = borc;
    s.alacak = alacak;
    s.bakiye = bakiye;
    s.refId = refId;
    return s;
}

// A formula in a description, a negative debit, a debit under half a kuruş, markup and a slash.
QList<EkstreSatiri> altinSatirlar() {
    // The balance column is a running sum of debit minus credit: 0 - 100 = -100, then -100 - 5 =
    // -105, then -105 + 0.004 = -104.996. Both output tests spell out the formatted result of
    // these numbers, so changing a value here means changing the expected HTML and CSV too.
    return {satir("2026-03-01", "Tahsilat", "M-1", "=SUM(A1)", "hareket", 0, 100, -100, 7),
            satir("2026-03-02", "Satış Faturası", "F/2", "", "fatura", -5, 0, -105, 42),
            satir("", "Düzeltme", "", "<b>", "hareket", 0.004, 0, -104.996, 0)};
}

// Returns the permission bits of the path itself, or -1 when it cannot be examined, a value that
// no expected mode can equal.
int kip(const QString &yol) {
    struct stat b {};
    // lstat does not follow links, so a symbolic link cannot pass the check by showing the mode of
    // the file it points to.
    if (::lstat(QFile::encodeName(yol).constData(), &b) != 0)
        return -1;
    // The mask drops the file type but keeps the setuid, setgid and sticky bits, so comparing with
    // 0600 also proves that those are off.
    return int(b.st_mode & 07777);
}

// What the replaced save questions answer and saw; coroutines must not capture.
struct Sorular {
    // An empty path stands for a cancelled file dialog. These fields outlive a single data row, so
    // csvKaydi sets all four again before each save.
    static inline QString yol;
    static inline bool cevap = true;
    static inline QString onerilen;
    static inline int soruldu = 0;
};

// Keeps the suggested name for a later comparison and answers with the prepared path. The name is
// taken by value, so the coroutine frame holds its own copy.
QCoro::Task<QString> yolCevabi(QWidget *, QString ad) {
    Sorular::onerilen = ad;
    co_return Sorular::yol;
}

// Counts its calls, so the test can tell "asked and agreed" from "never asked".
QCoro::Task<bool> uzerineYazCevabi(QWidget *, QString) {
    ++Sorular::soruldu;
    co_return Sorular::cevap;
}

// A file that cannot be opened gives the same empty result as an empty file, so callers compare
// with non-empty content.
QByteArray oku(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Records the addresses the program asks the desktop to open.
class AcilanAdresler : public QObject {
    Q_OBJECT
public:
    QList<QUrl> adresler;
public Q_SLOTS:
    // Found by its name as a string when registered with setUrlHandler, so it must stay a slot
    // with a single QUrl parameter.
    void ac(const QUrl &adres) { adresler << adres; }
};

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table from which the slot of the same base name is run once per row.
class TstCariEkstre : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ekstreSuz_data() {
        QTest::addColumn<QString>("arama");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QList<qint64>>("kalan"); // refIds, in order
        QTest::newRow("süzgeçsiz") << ""
                                   << "" << QList<qint64>{0, 1, 2, 3};
        QTest::newRow("büyük harf IŞIK") << "IŞIK"
                                         << "" << QList<qint64>{2};
        QTest::newRow("küçük ışık, boşluklu") << "  ışık "
                                              << "" << QList<qint64>{2};
        QTest::newRow("belge no") << "f-9"
                                  << "" << QList<qint64>{1};
        QTest::newRow("yalnız faturalar") << ""
                                          << "fatura" << QList<qint64>{1, 3};
        // Choosing a kind compares it with the row's source field, so the opening balance, whose
        // source is "acilis", drops out as well.
        QTest::newRow("yalnız hareketler, açılış gizli") << ""
                                                         << "hareket" << QList<qint64>{2};
        // Both filters must hold: the only row containing "ışık" is a "hareket", so asking for
        // "fatura" at the same time leaves nothing.
        QTest::newRow("iki süzgeç birden") << "ışık"
                                           << "fatura" << QList<qint64>{};
        QTest::newRow("tür etiketinde") << "satış"
                                        << "" << QList<qint64>{1, 3};
    }
    // Both sides folded the Turkish way; the kind compared exactly; the server's order kept.
    void ekstreSuz() {
        QFETCH(QString, arama);
        QFETCH(QString, tur);
        QFETCH(QList<qint64>, kalan);
        const QList<EkstreSatiri> satirlar{
            satir("", "Açılış Bakiyesi", "", "", "acilis", 10, 0, 10, 0),
            satir("2026-01-02", "Satış Faturası", "F-9", "", "fatura", 50, 0, 60, 1),
            satir("2026-01-03", "Tahsilat", "", "ışık lambası", "hareket", 0, 20, 40, 2),
            satir("2026-01-04", "Satış Faturası", "F-10", "Isıtıcı", "fatura", 5, 0, 45, 3)};
        QList<qint64> bulunan;
        // The namespace is needed because this slot has the same name as the function under test
        // and would hide it.
        for (const EkstreSatiri &s : tarvix::ekstreSuz(satirlar, arama, tur))
            bulunan << s.refId;
        QCOMPARE(bulunan, kalan);
    }

    // The whole page, byte for byte: escaped name and code, one line, the print call, sums.
    void yazdirmaHtml() {
        const QString html =
            ekstreYazdirmaHtml(QStringLiteral("A&B <x>"), QStringLiteral("ŞB/01"), altinSatirlar(),
                               QDateTime(QDate(2026, 3, 5), QTime(9, 7, 31)));
        // The debit of 0.004 is not zero, so its cell shows "0,00" while true zeros stay blank.
        // The debit total is -5 + 0.004 = -4.996, shown as -5,00, and the last balance of -104.996
        // becomes -105,00. The seconds of 09:07:31 are not shown.
        const QString beklenen = QStringLiteral(
            "<!DOCTYPE html><html lang=\"tr\"><head><meta charset=\"utf-8\">"
            "<title>Hesap Ekstresi — A&amp;B &lt;x&gt;</title><style>"
            "body{font-family:\"Segoe UI\",Arial,sans-serif;color:#0f172a;margin:24px;font-size:12px}"
            "h1{font-size:18px;margin:0 0 2px}"
            ".alt{color:#64748b;margin-bottom:14px}"
            "table{width:100%;border-collapse:collapse}"
            "th,td{padding:6px 8px;border-bottom:1px solid #e2e8f0;text-align:left}"
            "th{font-size:10.5px;text-transform:uppercase;letter-spacing:.04em;color:#64748b;background:#"
            "f8fafc}"
            "td.n,th.n{text-align:right;white-space:nowrap}"
            "tfoot td{font-weight:700;border-top:2px solid #cbd5e1}"
            "@page{margin:14mm}</style></head>"
            "<body onload=\"window.print()\"><h1>Hesap Ekstresi — A&amp;B &lt;x&gt;</h1>"
            "<div class=\"alt\">ŞB&#47;01 · 05.03.2026 09:07 · 3 hareket</div>"
            "<table><thead><tr><th>Tarih</th><th>İşlem</th><th>Belge No</th><th>Açıklama</th>"
            "<th class=\"n\">Borç</th><th class=\"n\">Alacak</th><th "
            "class=\"n\">Bakiye</th></tr></thead><tbody>"
            "<tr><td>01.03.2026</td><td>Tahsilat</td><td>M-1</td><td>=SUM(A1)</td>"
            "<td class=\"n\"></td><td class=\"n\">100,00</td><td class=\"n\">-100,00</td></tr>"
            "<tr><td>02.03.2026</td><td>Satış Faturası</td><td>F&#47;2</td><td></td>"
            "<td class=\"n\">-5,00</td><td class=\"n\"></td><td class=\"n\">-105,00</td></tr>"
            "<tr><td></td><td>Düzeltme</td><td></td><td>&lt;b&gt;</td>"
            "<td class=\"n\">0,00</td><td class=\"n\"></td><td class=\"n\">-105,00</td></tr>"
            "</tbody><tfoot><tr><td colspan=\"4\">Toplam</td><td class=\"n\">-5,00</td>"
            "<td class=\"n\">100,00</td><td class=\"n\"></td></tr></tfoot></table></body></html>");
        QCOMPARE(html, beklenen);
        QVERIFY(!html.contains(u'\n'));
        // Without a code the line starts with the time; quotes and apostrophes are references.
        const QString kodsuz = ekstreYazdirmaHtml(QStringLiteral("\"O'Neil\""), QString(), {},
                                                  QDateTime(QDate(987, 1, 2), QTime(0, 0)));
        // The year 987 is printed without a leading zero, and an empty statement still yields a
        // page that counts 0 rows.
        QVERIFY(kodsuz.contains(QStringLiteral("<div class=\"alt\">02.01.987 00:00 · 0 hareket</div>")));
        QVERIFY(kodsuz.contains(QStringLiteral("<h1>Hesap Ekstresi — &quot;O&#39;Neil&quot;</h1>")));
    }

    void csvAdi_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("ad");
        // Ş and the slash each become a dash while B, 0 and 1 stay, so the code turns into
        // "-B-01"; after the prefix "ekstre-" that gives the double dash.
        QTest::newRow("Türkçe harf ve eğik çizgi") << "ŞB/01"
                                                   << "ekstre--B-01-20260305.csv";
        // With no code to use, the account id passed by the test, 77, keeps the name specific to
        // the account.
        QTest::newRow("kodsuz") << ""
                                << "ekstre-cari-77-20260305.csv";
        QTest::newRow("bir dizi işaret tek tire") << "AB  --/ç9"
                                                  << "ekstre-AB-9-20260305.csv";
    }
    void csvAdi() {
        QFETCH(QString, kod);
        QFETCH(QString, ad);
        QCOMPARE(ekstreCsvAdi(kod, 77, QDate(2026, 3, 5)), ad);
    }

    // Byte-order mark, ";", CR LF, the formula guarded, amounts bare; a debit under half a kuruş
    // leaves its cell empty.
    void csvMetni() {
        const QByteArray bayt = ekstreCsvMetni(altinSatirlar()).toUtf8();
        // Unlike the printed page, the debit of 0.004 leaves an empty cell here, yet the balance
        // of -104.996 is still rounded to -105,00. The guarding apostrophe goes before the formula
        // text but not before negative amounts such as -5,00.
        const QByteArray beklenen =
            "\xEF\xBB\xBF"
            "\"Tarih\";\"İşlem\";\"Belge No\";\"Açıklama\";\"Borç\";\"Alacak\";\"Bakiye\"\r\n"
            "\"01.03.2026\";\"Tahsilat\";\"M-1\";\"'=SUM(A1)\";\"\";\"100,00\";\"-100,00\"\r\n"
            "\"02.03.2026\";\"Satış Faturası\";\"F/2\";\"\";\"-5,00\";\"\";\"-105,00\"\r\n"
            "\"\";\"Düzeltme\";\"\";\"<b>\";\"\";\"\";\"-105,00\"\r\n";
        QCOMPARE(bayt, beklenen);
    }

    void csvKaydi_data() {
        QTest::addColumn<QString>("secilen");
        QTest::addColumn<bool>("varOlan");
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<QString>("yazilan"); // empty: nothing written
        QTest::newRow("uzantısız") << "ekstre" << false << true << "ekstre.csv";
        QTest::newRow("büyük harfli uzantı") << "EKSTRE.CSV" << false << true << "EKSTRE.CSV";
        // The chosen path "ekstre" does not exist; only adding the suffix makes it collide with
        // "ekstre.csv", so the overwrite question has to be asked about the final name.
        QTest::newRow("var olana eklenen, evet") << "ekstre" << true << true << "ekstre.csv";
        QTest::newRow("var olana eklenen, hayır") << "ekstre" << true << false << "";
        QTest::newRow("vazgeçildi") << "" << false << true << "";
    }
    // Through the list's save questions: the suggested name, the suffix, the question before an
    // existing file is replaced.
    void csvKaydi() {
        QFETCH(QString, secilen);
        QFETCH(bool, varOlan);
        QFETCH(bool, cevap);
        QFETCH(QString, yazilan);
        QTemporaryDir dizin;
        const QString eski = dizin.filePath(QStringLiteral("ekstre.csv"));
        if (varOlan) {
            // The file object lives only in this block, so the old content is flushed and closed
            // before the save runs.
            QFile f(eski);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("eski");
        }
        // An empty choice is passed on as an empty string, because filePath would turn it into the
        // directory's own path and the cancel case would be lost.
        Sorular::yol = secilen.isEmpty() ? QString() : dizin.filePath(secilen);
        Sorular::cevap = cevap;
        Sorular::onerilen.clear();
        Sorular::soruldu = 0;
        const CariKayitSorulari onceki = cariKayitSorulari();
        cariKayitSorulari() = {yolCevabi, uzerineYazCevabi};
        QWidget ekran;
        const QString sonuc = bekle(ekstreCsvKaydet(&ekran, 77, QStringLiteral("ŞB/01"), altinSatirlar()));
        // Restored before the first check, since a failing QCOMPARE returns from the function at
        // once and would leave the replacements in place for later tests.
        cariKayitSorulari() = onceki;
        QCOMPARE(Sorular::onerilen, ekstreCsvAdi(QStringLiteral("ŞB/01"), 77, QDate::currentDate()));
        // Exactly one question is expected when the target exists, and none for a new file or a
        // cancelled dialog.
        QCOMPARE(Sorular::soruldu, varOlan ? 1 : 0);
        if (yazilan.isEmpty()) {
            QVERIFY(sonuc.isEmpty());
            if (varOlan)
                QCOMPARE(oku(eski), QByteArray("eski"));
            return;
        }
        QCOMPARE(sonuc, dizin.filePath(yazilan));
        QCOMPARE(oku(sonuc), ekstreCsvMetni(altinSatirlar()).toUtf8());
    }

    // The page goes into this user's private folder (0700) as a 0600 file, replacing a link
    // planted at its name without writing through it, and is opened as a file address.
    void yazdirmaDosyasi() {
        GeciciVeriKlasoru gecici;
        QVERIFY(gecici.gecerli());
        AcilanAdresler acilan;
        // From here on, file addresses opened through QDesktopServices go to the recorder instead
        // of a real program.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &acilan, "ac");
        const QString klasor = ozelGeciciKlasorYolu();
        QVERIFY(!klasor.isEmpty());
        // Shows that the private folder lies inside the test's temporary data folder, so nothing
        // below touches the user's real files.
        QVERIFY(klasor.startsWith(gecici.yol()));
        QTemporaryDir baska;
        const QString hedef = baska.filePath(QStringLiteral("hedef.html"));
        {
            QFile f(hedef);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("dokunma");
        }
        const QString ad = QDir(klasor).filePath(QStringLiteral("zelpa-ekstre-77.html"));
        // Creates a link at the exact name the print will use, pointing to a file in another
        // directory.
        QVERIFY(QFile::link(hedef, ad));

        QWidget ekran;
        const QString yol = bekle(
            ekstreYazdir(&ekran, 77, QStringLiteral("A&B <x>"), QStringLiteral("ŞB/01"), altinSatirlar()));
        QCOMPARE(yol, ad);
        // Writing through the link would have replaced this text with the page.
        QCOMPARE(oku(hedef), QByteArray("dokunma"));
        QVERIFY(!QFileInfo(yol).isSymLink());
        QCOMPARE(kip(yol), 0600);
        QCOMPARE(kip(klasor), 0700);
        const QByteArray icerik = oku(yol);
        QVERIFY(icerik.startsWith("<!DOCTYPE html><html lang=\"tr\">"));
        QVERIFY(icerik.contains("Hesap Ekstresi — A&amp;B &lt;x&gt;"));
        // Compared before the second print, so exactly one address is expected.
        QCOMPARE(acilan.adresler, QList<QUrl>{QUrl::fromLocalFile(yol)});
        // Nothing else is left in the folder: the fresh file was renamed over the name.
        QCOMPARE(QDir(klasor).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{QStringLiteral("zelpa-ekstre-77.html")});

        // The next print of the same account replaces it.
        const QString ikinci =
            bekle(ekstreYazdir(&ekran, 77, QStringLiteral("Yeni"), QString(), altinSatirlar()));
        // Removed only after the second print, which would otherwise open the page on the desktop.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // The file name depends on the account id and not on the customer's name, so the changed
        // title lands in the same file.
        QCOMPARE(ikinci, yol);
        QVERIFY(oku(yol).contains("Hesap Ekstresi — Yeni"));
    }

    // A folder someone else may enter is tightened before a file goes in; a name with a slash is
    // refused.
    void ozelKlasor() {
        GeciciVeriKlasoru gecici;
        const QString klasor = ozelGeciciKlasorYolu();
        // Sets the folder to 0705, which lets other users list and enter it.
        QVERIFY(QFile::setPermissions(klasor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadOther | QFile::ExeOther));
        QString hata;
        // The refusal shows up as an empty path together with a filled error text.
        QVERIFY(ozelGeciciDosyaYaz(QStringLiteral("../x.html"), "x", &hata).isEmpty());
        QVERIFY(!hata.isEmpty());
        const QString yol = ozelGeciciDosyaYaz(QStringLiteral("a.html"), "x", &hata);
        QVERIFY(!yol.isEmpty());
        // The mode is back from 0705 to 0700 once the accepted write has returned.
        QCOMPARE(kip(klasor), 0700);
    }
};

} // namespace tst_cari_ekstre

#include "tests/destek/test_kaydi.h"
// The class name is qualified because the class sits in a namespace. The moc include after it is
// needed because the Q_OBJECT classes are defined in this source file and not in a header.
QTEST_MAIN(tst_cari_ekstre::TstCariEkstre)
#include "tst_cari_ekstre.moc"
