// The invoice documents: the store's names, folders and cleaning (links never followed), the
// service's cache and its PDF check against the scripted server, and the document actions: the
// save location, opening, printing and the wait dialog.
#include "app/ekranlar/fatura/fat_belge_deposu.h"
#include "app/ekranlar/fatura/fat_belge_eylemleri.h"
#include "app/ekranlar/fatura/fat_belge_servisi.h"
#include "app/ekranlar/fatura/fat_hata.h"
#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fat_pdf_alani.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_fatura_belge {

namespace {

// Starts with the %PDF- mark the cache and the service look for. The same constant is what gets
// written and what is expected back, so comparisons on it are byte for byte.
const QByteArray kPdf("%PDF-1.4\n1 0 obj << /Type /Page >> endobj\n%%EOF\n");

// Creates the missing parent folders first; a failure there shows up as a failed open. True only
// if all the bytes were taken. The file closes when f goes out of scope, so the content is on disk
// for whoever reads it next.
bool yaz(const QString &yol, const QByteArray &icerik) {
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    return f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size();
}

// Uses lstat, so a link is judged itself and not what it points at. The mask keeps the nine
// permission bits, which lets callers compare with 0600 or 0700; a missing path gives -1, which
// equals no mode.
int kip(const QString &yol) {
    struct stat b {};
    return ::lstat(QFile::encodeName(yol).constData(), &b) == 0 ? int(b.st_mode & 0777) : -1;
}

// A signed-in state with just the user's and the company's id set, the two values bakim() varies
// between calls.
AuthState girisli(qint64 kullanici, qint64 firma) {
    AuthState d;
    d.status = AuthStatus::authenticated;
    MobileUser u;
    u.id = kullanici;
    u.companyId = firma;
    d.user = u;
    return d;
}

// A client of a root container pointed at the scripted server; no one is signed in (company 0).
struct Ortam {
    // The order of the members matters: auth needs the server's url, depo the temporary folder,
    // servis both the container and depo. They are destroyed in reverse, so the service goes
    // before what it refers to and the folder goes last.
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    FatBelgeDeposu depo{QDir(gecici.yol()).filePath(QStringLiteral("onbellek/zelpa_fatura"))};
    // The company is fixed at 42 by this callback, whatever the container's sign-in says, so the
    // tests know to look in firmaDizini(42).
    FatBelgeServisi servis{fatIstemciProvider(auth.kapsayici), depo, [] {
                               return qint64(42);
                           }};

    // Scripts a 200 reply for one document. The file name carries folder parts and a space on
    // purpose, so that the cleaning of names is exercised; the key header is what the service
    // stores the copy under.
    void belgeYanitla(qint64 id, const QByteArray &govde, const QByteArray &anahtar,
                      const QByteArray &tur = "application/pdf") {
        sunucu.yanitla("GET", QStringLiteral("/api/mobile/faturalar/%1/belge").arg(id),
                       Yanit::ham(200, govde,
                                  {{"Content-Type", tur},
                                   {"Content-Disposition", "attachment; filename=\"../GIB 2024/42.pdf\""},
                                   {"x-fatura-belge-anahtari", anahtar}}));
    }
};

// Records the switch it was given, then sleeps without ever looking at it and ends normally with
// 7. That makes it a job that outlives its cancelling. The switch comes by value, so the
// coroutine's frame keeps its own share of it across the sleep.
QCoro::Task<int> yavasIs(std::shared_ptr<HttpIptal> iptal, QList<std::shared_ptr<HttpIptal>> *gorulen) {
    gorulen->append(iptal);
    co_await QCoro::sleepFor(std::chrono::milliseconds(300));
    co_return 7;
}

} // namespace

// Qt Test runs each slot as a test of its own, and one with a _data partner once per row. The
// tests that touch the disk each make their own temporary folder, so no row sees files of another.
class TstFaturaBelge : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The name is the cleaned number, the id and an extension chosen from the format: "ABC2024/7"
    // with id 15 gives ABC2024_7_15.pdf. Without a number the word "fatura" takes its place, and
    // an unknown format falls back to bin instead of passing through.
    void adlar_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("numara") << "ABC2024/7" << qint64(15) << "pdf"
                                << "ABC2024_7_15.pdf";
        QTest::newRow("numarasız") << "" << qint64(15) << "pdf"
                                   << "fatura_15.pdf";
        QTest::newRow("ubl xml olur") << "A" << qint64(1) << "ubl"
                                      << "A_1.xml";
        QTest::newRow("zip") << "A" << qint64(1) << "zip"
                             << "A_1.zip";
        QTest::newRow("bilinmeyen bin olur") << "A" << qint64(1) << "exe"
                                             << "A_1.bin";
        // Slash and space turn into underscores while dots stay, so "../x y" becomes one plain
        // file name with no folder step in it.
        QTest::newRow("yol ve nokta") << "../x y" << qint64(2) << "csv"
                                      << ".._x_y_2.csv";
    }
    void adlar() {
        QFETCH(QString, ad);
        QFETCH(qint64, id);
        QFETCH(QString, format);
        QFETCH(QString, beklenen);
        QCOMPARE(fatBelgeAdi(ad, id, format), beklenen);
    }

    // A server's file name keeps only its base name; the extension comes from the format.
    void guvenliAd_data() {
        QTest::addColumn<QString>("sunucu");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("düz") << "GIB2024.pdf"
                             << "pdf"
                             << "GIB2024.pdf";
        QTest::newRow("yol") << "../../etc/passwd"
                             << "pdf"
                             << "passwd.pdf";
        // A backslash counts as a folder separator too, although it is an ordinary character in a
        // file name on Unix.
        QTest::newRow("ters bölü") << "C:\\a\\b.xml"
                                   << "xml"
                                   << "b.xml";
        QTest::newRow("yanlış uzantı") << "fatura.exe"
                                       << "pdf"
                                       << "fatura.pdf";
        // U+202E makes the text after it show right to left, so this name would be displayed as
        // "abcexe.pdf" while ending in .exe. The mark becomes an underscore and the extension is
        // replaced by the format's.
        QTest::newRow("yön değiştiren") << QStringLiteral("abc\u202Efdp.exe") << "pdf"
                                        << "abc_fdp.pdf";
        // The leading dot goes, so a saved document is not a hidden file.
        QTest::newRow("gizli") << ".bashrc"
                               << "html"
                               << "bashrc.html";
        // An empty name stays empty rather than becoming a bare ".pdf".
        QTest::newRow("boş") << ""
                             << "pdf"
                             << "";
    }
    void guvenliAd() {
        QFETCH(QString, sunucu);
        QFETCH(QString, format);
        QFETCH(QString, beklenen);
        QCOMPARE(fatGuvenliAd(sunucu, format), beklenen);
    }

    void sayfaSayisi_data() {
        QTest::addColumn<QByteArray>("pdf");
        QTest::addColumn<int>("sayfa");
        // The /Pages node must not be taken for a page: matching it by its prefix would give 3
        // here. The missing space in /Type/Page must not hide the second page.
        QTest::newRow("iki sayfa, boşluklu ve boşluksuz")
            << QByteArray("%PDF-1.4 << /Type /Pages /Count 2 >> << /Type /Page >> << /Type/Page >>") << 2;
        // Page objects packed into compressed streams cannot be seen in the raw bytes, so the
        // count is 0 although the document may well have pages.
        QTest::newRow("yalnız sıkıştırılmış akışlar")
            << QByteArray("%PDF-1.5 /ObjStm /Filter /FlateDecode") << 0;
        // The length 22 is given because the text holds a NUL byte; without it the array would end
        // there. The NUL directly after /Page has to count as the end of the word, and the bytes
        // above 0x7F before it must not disturb the search.
        QTest::newRow("Latin-1 baytlar") << QByteArray("%PDF-\xff\xfe /Type /Page\x00 x", 22) << 1;
    }
    void sayfaSayisi() {
        QFETCH(QByteArray, pdf);
        QFETCH(int, sayfa);
        QCOMPARE(fatPdfSayfaSayisi(pdf), sayfa);
    }

    // The cache's edge cases: every case starts from one written PDF of key "AB-12/x".
    void depo_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("aranan");  // key looked up
        QTest::addColumn<QString>("bulunan"); // file name found; empty: none
        // The key is cleaned before it goes into the file name: "AB-12/x" loses the dash and the
        // slash and becomes AB12x, the form the lookup asks for.
        QTest::newRow("aynı anahtar temizlenmiş") << ""
                                                  << "AB12x"
                                                  << "5-pdf-AB12x.pdf";
        QTest::newRow("eski anahtar") << ""
                                      << "CD34"
                                      << "";
        // A copy written without a key is still kept, with "x" in the key's place, but a lookup
        // with an empty key finds nothing: without a key nobody can tell whether the copy is still
        // current.
        QTest::newRow("boş anahtar hiç sunulmaz") << "bos"
                                                  << ""
                                                  << "";
        // The file has the right name but its content is overwritten with HTML after the write, so
        // the lookup must read the content and not go by the name alone.
        QTest::newRow("PDF olmayan kopya atlanır") << "bozuk"
                                                   << "AB12x"
                                                   << "";
        // A folder already sits on the plain name, so the copy gets the suffix -1, and the lookup
        // has to find it under that name as well.
        QTest::newRow("tutulan dosya sonraki ad") << "tutulan"
                                                  << "AB12x"
                                                  << "5-pdf-AB12x-1.pdf";
    }
    void depo() {
        QFETCH(QString, durum);
        QFETCH(QString, aranan);
        QFETCH(QString, bulunan);
        GeciciVeriKlasoru gecici;
        const FatBelgeDeposu d(QDir(gecici.yol()).filePath(QStringLiteral("zelpa_fatura")));
        const QString klasor = d.firmaDizini(42);
        // The folder exists before the store writes into it, so the mode check below also covers a
        // folder the store did not create itself: it must still end up as 0700.
        QDir().mkpath(klasor);
        if (durum == u"tutulan") // a name that cannot be replaced: the write goes to the next one
            QDir().mkpath(QDir(klasor).filePath(QStringLiteral("5-pdf-AB12x.pdf")));
        const QString yol = d.yaz(42, 5, QStringLiteral("pdf"),
                                  durum == u"bos" ? QString() : QStringLiteral("AB-12/x"), kPdf);
        // Invoices are personal to the account: the file is for its owner only, and so are the
        // company's folder and the root above it.
        QCOMPARE(kip(yol), 0600);
        QCOMPARE(kip(klasor), 0700);
        QCOMPARE(kip(d.dizin()), 0700);
        if (durum == u"bos")
            QCOMPARE(QFileInfo(yol).fileName(), QStringLiteral("5-pdf-x.pdf"));
        if (durum == u"bozuk")
            QVERIFY(yaz(yol, "<html>"));
        // For the PDF rows a hit needs the same id, format and cleaned key plus content that is a
        // PDF; the rows break one of these at a time.
        const std::optional<QString> b = d.bul(42, 5, QStringLiteral("pdf"), aranan);
        QCOMPARE(b ? QFileInfo(*b).fileName() : QString(), bulunan);
    }

    // The sweep with company 42 signed in: other companies, strays and files older than a day go;
    // a link planted in the cache goes itself, and what it points at stays.
    void supurme() {
        GeciciVeriKlasoru gecici;
        const FatBelgeDeposu d(QDir(gecici.yol()).filePath(QStringLiteral("zelpa_fatura")));
        // Three copies that differ in one thing each: yeni stays, eski will be aged below, and
        // baskasi belongs to company 41.
        const QString yeni = d.yaz(42, 1, QStringLiteral("pdf"), QStringLiteral("k"), kPdf);
        const QString eski = d.yaz(42, 2, QStringLiteral("pdf"), QStringLiteral("k"), kPdf);
        const QString baskasi = d.yaz(41, 3, QStringLiteral("pdf"), QStringLiteral("k"), kPdf);
        QVERIFY(yaz(QDir(d.dizin()).filePath(QStringLiteral("tmp/a.txt")), "x"));
        QVERIFY(yaz(QDir(d.dizin()).filePath(QStringLiteral("gevsek.txt")), "x"));
        const QString disari = QDir(gecici.yol()).filePath(QStringLiteral("disari/degerli.txt"));
        QVERIFY(yaz(disari, "saklı"));
        const QString disariKlasor = QFileInfo(disari).absolutePath();
        // Three ways out of the cache: a link to a file, a link to a folder beside the company
        // folders, and a link to a folder inside the signed-in company's own. A recursive delete
        // that followed either folder link would take degerli.txt with it.
        QVERIFY(QFile::link(disari, QDir(d.firmaDizini(42)).filePath(QStringLiteral("baglanti.pdf"))));
        QVERIFY(QFile::link(disariKlasor, QDir(d.dizin()).filePath(QStringLiteral("42-kopya"))));
        QVERIFY(QFile::link(disariKlasor, QDir(d.firmaDizini(42)).filePath(QStringLiteral("alt"))));
        // The files' ages come from the moment the sweep is given, not from the kernel's clock.
        const QDateTime simdi = QDateTime::currentDateTime();
        // 86401 seconds is one more than a day of 86400, so eski is just over the limit while yeni
        // has age zero.
        for (const auto &[yol, an] : {std::pair{yeni, simdi}, std::pair{eski, simdi.addSecs(-86401)}}) {
            QFile f(yol);
            // setFileTime needs an open file, and ReadWrite opens it without cutting its content.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(an, QFileDevice::FileModificationTime));
        }

        d.supur(42, simdi);
        QVERIFY(QFileInfo::exists(yeni));
        QVERIFY(!QFileInfo::exists(eski));
        // Another company's folder goes as a whole, not just the files in it.
        QVERIFY(!QFileInfo::exists(baskasi) && !QFileInfo::exists(d.firmaDizini(41)));
        QVERIFY(!QFileInfo::exists(QDir(d.dizin()).filePath(QStringLiteral("tmp"))));
        QVERIFY(!QFileInfo::exists(QDir(d.dizin()).filePath(QStringLiteral("gevsek.txt"))));
        // Asks isSymLink and not exists, since exists follows a link and would answer for the
        // target instead of the entry in the cache.
        for (const QString &ad :
             {QStringLiteral("42/baglanti.pdf"), QStringLiteral("42-kopya"), QStringLiteral("42/alt")})
            QVERIFY2(!QFileInfo(QDir(d.dizin()).filePath(ad)).isSymLink(), qPrintable(ad));
        QVERIFY(QFileInfo::exists(disari));
        // The size is compared as well, so a target that was emptied through the link would not
        // pass as kept.
        QCOMPARE(QFileInfo(disari).size(), qint64(QByteArray("saklı").size()));
    }

    // Signing out (and another user or company signing in) deletes the last company's folder; the
    // hourly sweep runs once an hour, at once again after the clock went back.
    void bakim() {
        GeciciVeriKlasoru gecici;
        const FatBelgeDeposu d(QDir(gecici.yol()).filePath(QStringLiteral("zelpa_fatura")));
        // The state given here is the starting point: user 1 of company 42 is the one later states
        // are compared with.
        FatBelgeBakimi b(d, girisli(1, 42));
        QDateTime saat = QDateTime::currentDateTime();
        // The clock reads saat by reference, so assigning to saat below moves the time for the
        // object without any waiting.
        b.saatAyarla([&saat] { return saat; });
        d.yaz(41, 1, QStringLiteral("pdf"), QStringLiteral("k"), kPdf);
        // The first call has no earlier sweep to wait for, so it runs at once and takes the folder
        // of company 41.
        QVERIFY(b.supurGerekirse());
        QVERIFY(!QFileInfo::exists(d.firmaDizini(41)));
        d.yaz(41, 1, QStringLiteral("pdf"), QStringLiteral("k"), kPdf);
        // One second short of the hour. The folder of 41 was written again just before, so its
        // survival shows that no sweep ran.
        saat = saat.addSecs(3599);
        QVERIFY(!b.supurGerekirse());
        QVERIFY(QFileInfo::exists(d.firmaDizini(41)));
        // The clock now stands at 3599 − 7200 = −3601 seconds from the last sweep. Waiting for an
        // hour to pass from that sweep would hold the next one back for over two hours, so a clock
        // behind it counts as due.
        saat = saat.addSecs(-7200);
        QVERIFY(b.supurGerekirse());

        d.yaz(42, 1, QStringLiteral("pdf"), QStringLiteral("k"), kPdf);
        // The same user and company reported again, so this is no change and the cache must
        // survive it.
        b.oturumDegisti(girisli(1, 42));
        QVERIFY(QFileInfo::exists(d.firmaDizini(42)));
        b.oturumDegisti(AuthState{});
        QVERIFY(!QFileInfo::exists(d.firmaDizini(42)));
        d.yaz(43, 1, QStringLiteral("pdf"), QStringLiteral("k"), kPdf);
        b.oturumDegisti(girisli(2, 43));
        // The company stays 43 and just the user differs; that alone must empty the folder, so one
        // user's documents are not left to the next.
        b.oturumDegisti(girisli(3, 43));
        QVERIFY(!QFileInfo::exists(d.firmaDizini(43)));
    }

    // A PDF is stored under the reply's key and served from there the next time, without a
    // request; a body that is not a PDF is refused with the service's text and nothing is kept.
    void servis() {
        Ortam o;
        o.belgeYanitla(7, kPdf, "v-1/a");
        // Nothing is cached yet, so this goes to the server. The key asked for, "eski", is not
        // used for storing: the reply's "v-1/a" is, cleaned to v1a.
        const FatBelge b =
            bekle(o.servis.getir(7, QStringLiteral("pdf"), QStringLiteral("eski"), QStringLiteral("A/1")));
        QCOMPARE(QFileInfo(b.yol).fileName(), QStringLiteral("7-pdf-v1a.pdf"));
        // From "../GIB 2024/42.pdf" the leading dots are gone and both slashes and the space have
        // become underscores.
        QCOMPARE(b.ad, QStringLiteral("_GIB_2024_42.pdf")); // no folder part survives
        QCOMPARE(b.anahtar, QStringLiteral("v1a"));
        QVERIFY(o.servis.onbellekte(7, QStringLiteral("pdf"), QStringLiteral("v1a")));
        // Served from the cache, where the server's file name is not at hand, so the name is built
        // from the number "A/1" and the id 7 instead. The request count below stays at 1.
        const FatBelge ikinci =
            bekle(o.servis.getir(7, QStringLiteral("pdf"), QStringLiteral("v1a"), QStringLiteral("A/1")));
        QCOMPARE(ikinci.baytlar, kPdf);
        QCOMPARE(ikinci.ad, QStringLiteral("A_1_7.pdf"));
        QCOMPARE(o.sunucu.istekSayisi(), 1);

        // The status is 200, so what has to be refused here is the content, not a failed request.
        o.belgeYanitla(8, "<html>oturum açın</html>", "k8", "text/html");
        const auto hata =
            istisna<FatHata>(bekle(hatasi(o.servis.getir(8, QStringLiteral("pdf"), QString(), QString()))));
        QVERIFY(hata);
        QCOMPARE(hata->message(), FatBelgeServisi::kPdfDegil);
        QCOMPARE(hata->kind(), ApiErrorKind::invalidResponse);
        QVERIFY(!QFileInfo::exists(QDir(o.depo.firmaDizini(42)).filePath(QStringLiteral("8-pdf-k8.pdf"))));
        // The one file left is that of document 7. Counting the files also catches a refused body
        // kept under some other name.
        QCOMPARE(QDir(o.depo.firmaDizini(42)).entryList(QDir::Files).size(), 1);
    }

    // The save location: the dialog gets the extension as its file type and default suffix; a path
    // without it gets it, and replacing an existing file that way is asked first.
    void kaydetYeri_data() {
        QTest::addColumn<QString>("onerilen");
        QTest::addColumn<QString>("secilen"); // relative to the test folder; empty: cancelled
        QTest::addColumn<bool>("varOlan");    // the path with ".pdf" exists
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<QString>("uzanti");
        QTest::addColumn<QString>("beklenen"); // relative; "-": none
        QTest::addColumn<bool>("soruldu");
        QTest::newRow("uzantısız") << "a_1.pdf"
                                   << "fatura" << false << true << "pdf"
                                   << "fatura.pdf" << false;
        // The extension is compared without regard to case, otherwise this would become F.PDF.pdf.
        QTest::newRow("büyük harfli uzantı") << "a_1.pdf"
                                             << "F.PDF" << false << true << "pdf"
                                             << "F.PDF" << false;
        // A suggestion without a dot gives no extension, so the chosen path is taken as it is.
        QTest::newRow("noktasız öneri") << "belge"
                                        << "x" << false << true << ""
                                        << "x" << false;
        // The user chose "var", which does not exist, so the file dialog had no reason to ask
        // about replacing. The path becomes var.pdf after it has closed, and that one exists,
        // hence a question of its own.
        QTest::newRow("var olanın üstüne, evet") << "a_1.pdf"
                                                 << "var" << true << true << "pdf"
                                                 << "var.pdf" << true;
        QTest::newRow("var olanın üstüne, hayır") << "a_1.pdf"
                                                  << "var" << true << false << "pdf"
                                                  << "-" << true;
        QTest::newRow("vazgeçildi") << "a_1.pdf"
                                    << "" << false << true << "pdf"
                                    << "-" << false;
        QTest::newRow("yollu öneri") << "../../a_1.xml"
                                     << "b" << false << true << "xml"
                                     << "b.xml" << false;
    }
    void kaydetYeri() {
        QFETCH(QString, onerilen);
        QFETCH(QString, secilen);
        QFETCH(bool, varOlan);
        QFETCH(bool, cevap);
        QFETCH(QString, uzanti);
        QFETCH(QString, beklenen);
        QFETCH(bool, soruldu);
        GeciciVeriKlasoru gecici;
        const QDir dir(gecici.yol());
        if (varOlan)
            QVERIFY(yaz(dir.filePath(secilen + QStringLiteral(".pdf")), "eski"));
        FatKabuk kabuk;
        QString gorulenAd, gorulenUzanti;
        bool soru = false;
        // The outer lambda is no coroutine: it notes its arguments at once and returns the task of
        // an inner one. The inner lambda captures nothing and takes its value as a parameter,
        // which is copied into the coroutine's frame; captures would live in the temporary lambda
        // and could be gone before the task ends.
        kabuk.yolSor = [&](QWidget *, QString ad, QString u) -> QCoro::Task<std::optional<QString>> {
            gorulenAd = ad;
            gorulenUzanti = u;
            return [](std::optional<QString> s) -> QCoro::Task<std::optional<QString>> {
                co_return s;
            }(secilen.isEmpty() ? std::nullopt : std::optional<QString>(dir.filePath(secilen)));
        };
        kabuk.uzerineYazilsinMi = [&](QWidget *, QString) -> QCoro::Task<bool> {
            soru = true;
            return [](bool c) -> QCoro::Task<bool> {
                co_return c;
            }(cevap);
        };
        QWidget ekran;
        const std::optional<QString> yol = bekle(kabuk.kaydetYeri(&ekran, onerilen));
        // The dialog is given the base name alone: "../../a_1.xml" arrives as "a_1.xml", so a
        // suggestion cannot choose the folder.
        QCOMPARE(gorulenAd, QFileInfo(onerilen).fileName());
        QCOMPARE(gorulenUzanti, uzanti);
        QCOMPARE(yol.value_or(QStringLiteral("-")), beklenen == u"-" ? beklenen : dir.filePath(beklenen));
        QCOMPARE(soru, soruldu);
    }

    // Printing a document that was never cached writes a fresh copy named by the format and prints
    // it; when no job could be made the file opens instead. Opening an XML saves it.
    void acmaVeYazdirma() {
        Ortam o;
        // The document actions get just the container, so the service they are to use has to be
        // put into it. It shares the store with o.servis and answers for company 42 as well.
        o.auth.kapsayici.koy(std::make_unique<FatBelgeServisi>(fatIstemciProvider(o.auth.kapsayici), o.depo,
                                                               [] { return qint64(42); }));
        FatKabuk &kabuk = fatKabukProvider(o.auth.kapsayici);
        QStringList basilan, acilan, kaydedilen;
        // Read by reference at each print: 12 stands for a job that was made, 0 for none.
        int isNo = 12;
        kabuk.yazdir = [&](QString yol, QString) -> QCoro::Task<int> {
            basilan << yol;
            return [](int n) -> QCoro::Task<int> {
                co_return n;
            }(isNo);
        };
        kabuk.ac = [&](const QString &yol) {
            acilan << yol;
            return true;
        };
        // Notes the suggested name and then answers as if the user had cancelled, so the test sees
        // that saving was offered without a file being written.
        kabuk.yolSor = [&](QWidget *, QString ad, QString) -> QCoro::Task<std::optional<QString>> {
            kaydedilen << ad;
            return [](std::optional<QString> s) -> QCoro::Task<std::optional<QString>> {
                co_return s;
            }(std::nullopt);
        };
        QWidget ekran;
        // Carries bytes but no path, so printing has to write a file first. The name ends in .exe
        // while the format is pdf.
        const FatBelge pdf{42, QStringLiteral("pdf"), QStringLiteral("sunucu.exe"), {}, {}, kPdf};
        bekle(fatBelgeYazdir(&ekran, o.auth.kapsayici, pdf));
        QCOMPARE(basilan.size(), 1);
        // Just the start and the end of the name are checked; the part between them is left open.
        // The extension comes from the format and the id 42 is added, so "sunucu.exe" ends as
        // sunucu_42.pdf.
        QVERIFY(QFileInfo(basilan[0]).fileName().startsWith(QStringLiteral("gecici-")));
        QVERIFY(basilan[0].endsWith(QStringLiteral("-sunucu_42.pdf")));
        QCOMPARE(QFileInfo(basilan[0]).absolutePath(), o.depo.firmaDizini(42));
        QVERIFY(acilan.isEmpty());
        isNo = 0;
        bekle(fatBelgeYazdir(&ekran, o.auth.kapsayici, pdf));
        QCOMPARE(acilan.size(), 1);

        const FatBelge xml{42, QStringLiteral("xml"), QStringLiteral("e.xml"), {}, {}, "<x/>"};
        bekle(fatBelgeDisaridaAc(&ekran, o.auth.kapsayici, xml));
        QCOMPARE(kaydedilen, QStringList{QStringLiteral("e.xml")});
        QCOMPARE(acilan.size(), 1);
        // CSV takes the same way as XML: the save dialog is asked for, and the count of opened
        // files stays at the one from the print fallback.
        const FatBelge csv{42, QStringLiteral("csv"), QStringLiteral("e.csv"), {}, {}, "a;b"};
        bekle(fatBelgeDisaridaAc(&ekran, o.auth.kapsayici, csv));
        QCOMPARE(kaydedilen.size(), 2);
        QCOMPARE(acilan.size(), 1);
    }

    // "İptal" in the wait dialog closes it at once and gives nothing, although the job ends well
    // afterwards; the job's switch is thrown.
    void beklemeIptali() {
        QWidget pencere;
        pencere.resize(800, 600);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        QList<std::shared_ptr<HttpIptal>> gorulen;
        std::function<QCoro::Task<int>(std::shared_ptr<HttpIptal>)> is =
            [&gorulen](std::shared_ptr<HttpIptal> i) {
                return yavasIs(std::move(i), &gorulen);
            };
        // Two levels of optional: the outer one is empty until fatBekle has returned, the inner
        // one is empty if it returned nothing because of the cancel.
        auto sonuc = std::make_shared<std::optional<std::optional<int>>>();
        // The coroutine starts at once and runs on although its task is dropped. All it needs
        // comes in as parameters held by its frame, and the shared pointer keeps the result's
        // place alive for as long as either side uses it.
        [](QWidget *p, std::function<QCoro::Task<int>(std::shared_ptr<HttpIptal>)> is,
           std::shared_ptr<std::optional<std::optional<int>>> s) -> QCoro::Task<> {
            *s = co_await fatBekle<int>(p, std::move(is), QStringLiteral("Belge alınıyor…"));
        }(&pencere, is, sonuc);
        QTRY_VERIFY(pencere.findChild<DpxDugme *>(QStringLiteral("fat-bekleme-iptal")));
        auto *iptal = pencere.findChild<DpxDugme *>(QStringLiteral("fat-bekleme-iptal"));
        QVERIFY(iptal);
        QTest::mouseClick(iptal, Qt::LeftButton);
        QTRY_VERIFY(!pencere.findChild<QWidget *>(QStringLiteral("fat-bekleme")));
        // The dialog has closed, but the job is still in its 300 ms sleep.
        QVERIFY(!sonuc->has_value()); // the call lasts until the job has ended
        QTRY_VERIFY(sonuc->has_value());
        // The job did end with 7; after a cancel that value is dropped and the caller gets an
        // empty result.
        QCOMPARE(**sonuc, std::optional<int>());
        QCOMPARE(gorulen.size(), 1);
        QVERIFY(gorulen[0]->iptalEdildi());
    }
};

} // namespace tst_fatura_belge

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_fatura_belge::TstFaturaBelge)
#include "tst_fatura_belge.moc"
