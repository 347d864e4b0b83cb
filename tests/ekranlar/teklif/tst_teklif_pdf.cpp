// Quote PDFs: the download's answers as rows (a PDF, four bytes only, HTML, a JSON error, an old
// server's HTML 404, a refused right, a cancel), the fingerprint, page count and names, the
// temporary copy in the private folder (a taken name and a planted link move it to "-1", mode
// 0600), the sweep of our own old copies only, the opener, and the live preview's pause, single
// download and kept PDF.
#include "app/core/ozel_gecici_dosya.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/teklif/pdf/teklif_pdf_goruntuleyici.h"
#include "app/ekranlar/teklif/pdf/teklif_pdf_paneli.h"
#include "app/ekranlar/teklif/pdf/tkl_pdf.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/tarvix_shared/core/api/http_iptal.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_pdf {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
// Small, but more than a bare signature: it has one page tree node and one page object, so it
// differs from the four-byte row that must be refused.
const QByteArray kPdf =
    QByteArrayLiteral("%PDF-1.4\n1 0 obj << /Type /Pages >> endobj\n2 0 obj << /Type /Page >>\n%%EOF");

// Members are built in the order declared: the server must exist before auth asks for its address,
// and ret and istemci both come from auth's container. YetkiReddi is put in before the client is
// taken, and tests read through ret what the client recorded there.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    TeklifIstemci &istemci = auth.kapsayici.al<TeklifIstemci>();
};

// Records what the program asks the desktop to open.
class Acici : public QObject {
    Q_OBJECT
public:
    // The handler is found by its slot name, so "ac" must stay a public slot taking a QUrl. While
    // the object lives, file addresses land in acilan and no viewer is started.
    Acici() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "ac"); }
    // Gives file addresses back to the desktop, so the handler does not outlast its receiver.
    ~Acici() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> acilan;
public Q_SLOTS:
    void ac(const QUrl &adres) { acilan << adres; }
};

// Writes a file with a chosen modification time. A QVERIFY failing in here leaves this helper but
// not the calling test.
void yaz(const QString &yol, const QByteArray &icerik, const QDateTime &zaman) {
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(icerik);
    // The buffer has to reach the disk before the time is set, or the later write on closing would
    // change the time again.
    f.flush();
    QVERIFY(f.setFileTime(zaman, QFileDevice::FileModificationTime));
}

} // namespace

class TstTeklifPdf : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An empty hata means the bytes must arrive; "*" means a failure is expected but its text is
    // not compared.
    void indir_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QByteArray>("tur");
        QTest::addColumn<QString>("hata"); // empty: the bytes came
        QTest::addColumn<bool>("sunucudaYok");
        QTest::newRow("pdf") << 200 << kPdf << QByteArray("application/pdf") << QString() << false;
        // The signature alone is not taken as a PDF, even with status 200 and the right content
        // type.
        QTest::newRow("yalnız imza") << 200 << QByteArray("%PDF") << QByteArray("application/pdf")
                                     << "Sunucudan geçersiz yanıt alındı." << false;
        QTest::newRow("html 200") << 200 << QByteArray("<html>giriş</html>") << QByteArray("text/html")
                                  << "Sunucudan geçersiz yanıt alındı." << false;
        QTest::newRow("json hata") << 422 << QByteArray(R"({"success":false,"message":"Belge taslak."})")
                                   << QByteArray("application/json") << "Belge taslak." << false;
        // A 404 with an HTML body means the server does not know the address at all, which sets
        // sunucudaYok and a text of its own. The JSON error above keeps the server's message
        // instead.
        QTest::newRow("eski sunucu") << 404 << QByteArray("<html><h1>404</h1></html>")
                                     << QByteArray("text/html") << TeklifHata::kSunucudaYok << true;
        // The status is decisive: a body that is a complete PDF still counts as a failure under
        // 500.
        QTest::newRow("pdf ama 500") << 500 << kPdf << QByteArray("application/pdf") << QString("*") << false;
    }
    void indir() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QByteArray, tur);
        QFETCH(QString, hata);
        Ortam o;
        o.sunucu.yanitla("GET", kApi + QStringLiteral("/teklif/belgeler/7/pdf"),
                         Yanit::ham(durum, govde, {{"Content-Type", tur}}));
        if (hata.isEmpty()) {
            QCOMPARE(bekle(o.istemci.pdf(7)), kPdf);
            return;
        }
        // hatasi turns the failing task into one that yields its exception, and istisna gives
        // nothing if that is of another type. So the check below proves both that the call failed
        // and that it failed as a TeklifHata.
        const auto h = istisna<TeklifHata>(bekle(hatasi(o.istemci.pdf(7))));
        QVERIFY(h);
        if (hata != u"*")
            QCOMPARE(h->message(), hata);
        QTEST(h->sunucudaYok(), "sunucudaYok");
    }

    void reddVeIptal() {
        Ortam o;
        // The refusal is told by the code in data, and must leave two traces: the error for the
        // caller and an entry for the right in the shared YetkiReddi.
        o.sunucu.jsonYanitla(
            "GET", kApi + QStringLiteral("/teklif/belgeler/7/pdf"), 403,
            {{"success", false}, {"message", "Yetkiniz yok."}, {"data", {{"kod", "yetki_yok"}}}});
        QVERIFY(istisna<TeklifHata>(bekle(hatasi(o.istemci.pdf(7)))));
        QVERIFY(o.ret.reddedildi(QStringLiteral("quotes.view")));
        // Cancelled while it waits: a failure, no bytes.
        o.sunucu.yanitla("GET", kApi + QStringLiteral("/teklif/belgeler/8/pdf"),
                         Yanit::ham(200, kPdf, {{"Content-Type", "application/pdf"}}).gecikmeli(2000));
        // The answer is held back for 2000 ms and the cancel comes after 100, so a failure here
        // can't be the server's doing. The timer's lambda holds its own reference, which keeps the
        // token alive until it fires.
        std::shared_ptr<HttpIptal> iptal = HttpIptal::yeni();
        QTimer::singleShot(100, iptal.get(), [iptal] { iptal->iptalEt(); });
        QVERIFY(istisna<TeklifHata>(bekle(hatasi(o.istemci.pdf(8, iptal)))));
    }

    void adlar() {
        // Both prints have seven characters, and empty input has one too rather than an empty
        // string.
        QCOMPARE(tklPdfParmakIzi("abc"), QStringLiteral("37aigaz"));
        QCOMPARE(tklPdfParmakIzi(QByteArray()), QStringLiteral("0ztntfp"));
        // Three matches: "/Type /Page", "/Type/Page" and the one with two spaces before ">>".
        // "/Pages" and "/Pagex" don't count, because the name must end after "Page".
        QCOMPARE(tklPdfSayfaSayisi("<< /Type /Pages >> /Type /Page /Type/Page /Type /Pagex /Type  /Page>>"),
                 3);
        // The marker is ten bytes long and replaces ten, so the size stays at five million. The
        // one near the front is counted and the one at 4,500,000 is not: the search covers just
        // the first part of a large file.
        QByteArray buyuk(5000000, ' ');
        buyuk.replace(10, 10, "/Type/Page");
        buyuk.replace(4500000, 10, "/Type/Page");
        QCOMPARE(tklPdfSayfaSayisi(buyuk), 1);
        // A space, a slash or a colon becomes a dash, and the revision follows as "-R2". Revision
        // 0 adds no suffix, and an empty number falls back to "teklif".
        QCOMPARE(tklPdfAdi(QStringLiteral("TKL 2024/15"), 2), QStringLiteral("TKL-2024-15-R2.pdf"));
        QCOMPARE(tklPdfAdi(QStringLiteral("TKL:15"), 1), QStringLiteral("TKL-15-R1.pdf"));
        QCOMPARE(tklPdfAdi(QString(), 0), QStringLiteral("teklif.pdf"));
        QCOMPARE(tklPdfAdi(QString(), 3), QStringLiteral("teklif-R3.pdf"));
        // A revision's number carries its revision already: the name says it once.
        QCOMPARE(tklPdfAdi(QStringLiteral("TKL-2026-0012-R1"), 1), QStringLiteral("TKL-2026-0012-R1.pdf"));
        const QDateTime an(QDate(2026, 3, 5), QTime(14, 7, 9));
        // Whatever follows "#" is cut off together with the extension before the time is added.
        // The last argument is the number of the try: 0 adds nothing, 1 adds "-1".
        QCOMPARE(tklGeciciPdfAdi(QStringLiteral("TKL-15-R2.pdf#37aigaz"), an, 0),
                 QStringLiteral("TKL-15-R2-20260305-140709.pdf"));
        QCOMPARE(tklGeciciPdfAdi(QStringLiteral("TKL-15-R2.pdf"), an, 1),
                 QStringLiteral("TKL-15-R2-20260305-140709-1.pdf"));
        // Three dashes in a row: one for the slash, one for "ç" and one that separates the time.
        // Letters outside ASCII are replaced, not transliterated.
        QCOMPARE(tklGeciciPdfAdi(QStringLiteral("Şahin/ç.pdf"), an, 0),
                 QStringLiteral("-ahin---20260305-140709.pdf"));
        // The extension is recognised in capitals too; nothing is left of the name then, so the
        // fallback is used.
        QCOMPARE(tklGeciciPdfAdi(QStringLiteral(".PDF"), an, 0),
                 QStringLiteral("teklif-20260305-140709.pdf"));
        // 15360 / 1024 gives 15 KB. A single byte is shown as 1 KB, not 0, and an unknown page
        // count of 0 leaves the pages out.
        QCOMPARE(HariciPdfKarti::ozetMetni(15360, 2), QStringLiteral("PDF hazır — 2 sayfa · 15 KB"));
        QCOMPARE(HariciPdfKarti::ozetMetni(1, 0), QStringLiteral("PDF hazır — 1 KB"));
        // At 600 the window is 48 narrower than its host. The result is held between 320 and 900,
        // so on a host of 300 it is wider than the host.
        QCOMPARE(tklPdfPenceresiGenisligi(600), 552);
        QCOMPARE(tklPdfPenceresiGenisligi(2000), 900);
        QCOMPARE(tklPdfPenceresiGenisligi(300), 320);
    }

    // The copy goes to the private folder with mode 0600; a name taken by a file or a planted
    // link moves it on to the next try, and the link's target stays as it was.
    void disaridaAc() {
        GeciciVeriKlasoru gecici;
        Acici acici;
        const QString klasor = ozelGeciciKlasorYolu();
        QVERIFY(!klasor.isEmpty());
        QTemporaryDir baska;
        const QString hedef = baska.filePath(QStringLiteral("hedef.txt"));
        // The target has known contents, read back at the end to show that nothing was written
        // through the link.
        yaz(hedef, "dokunulmaz", QDateTime::currentDateTime());
        // Both names of this second and the next are taken: one by a file, one by a link.
        const QDateTime simdi = QDateTime::currentDateTime();
        // The opener reads the clock itself, perhaps a second or two after simdi, so three
        // seconds' names are taken in advance: links for 0 and 2, a file for 1. Whichever second
        // it hits, the first name is occupied.
        for (int s = 0; s < 3; ++s) {
            const QString ad =
                QDir(klasor).filePath(tklGeciciPdfAdi(QStringLiteral("TKL-1.pdf"), simdi.addSecs(s), 0));
            if (s % 2 == 0)
                QVERIFY(QFile::link(hedef, ad));
            else
                yaz(ad, "dolu", simdi);
        }
        // The "#x" is not part of the file name, so the result still collides with the names
        // prepared from "TKL-1.pdf".
        QVERIFY(tklPdfDisaridaAc(kPdf, QStringLiteral("TKL-1.pdf#x")));
        QCOMPARE(acici.acilan.size(), 1);
        const QString yol = acici.acilan.first().toLocalFile();
        QVERIFY(yol.startsWith(klasor));
        // The suffix shows that the taken name was left alone and the second try was used.
        QVERIFY(yol.endsWith(QStringLiteral("-1.pdf")));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), kPdf);
        // Masking picks out three bits that have to be off: reading by the group, and reading or
        // writing by others.
        QCOMPARE(f.permissions() &
                     (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        QFile h(hedef);
        QVERIFY(h.open(QIODevice::ReadOnly));
        QCOMPARE(h.readAll(), QByteArray("dokunulmaz"));
    }

    void eskileriSil() {
        QTemporaryDir d;
        // A fixed "now" is passed to the sweep, so the ages below don't depend on the day the test
        // runs.
        const QDateTime simdi(QDate(2026, 3, 10), QTime(12, 0));
        // In each of these two the name and the file time agree on the side of the limit: 25 hours
        // old goes, 23 hours old stays, even with a "-3" suffix.
        const QString eski = d.filePath(QStringLiteral("TKL-1-20260309-100000.pdf"));
        const QString yeni = d.filePath(QStringLiteral("TKL-2-20260309-140000-3.pdf"));
        // Old enough to go, but kept for their names: this one lacks the time stamp, and the next
        // has it with another extension.
        const QString baska = d.filePath(QStringLiteral("rapor.pdf"));
        const QString metin = d.filePath(QStringLiteral("TKL-3-20260301-100000.txt"));
        yaz(eski, "x", simdi.addSecs(-25 * 3600));
        yaz(yeni, "x", simdi.addSecs(-23 * 3600));
        yaz(baska, "x", simdi.addSecs(-48 * 3600));
        yaz(metin, "x", simdi.addSecs(-48 * 3600));
        QTemporaryDir dis;
        const QString hedef = dis.filePath(QStringLiteral("TKL-9-20260101-100000.pdf"));
        yaz(hedef, "x", simdi.addSecs(-48 * 3600));
        // The link bears a name the sweep would accept and points to an old file that would match
        // too. Both must remain.
        const QString bag = d.filePath(QStringLiteral("TKL-4-20260101-100000.pdf"));
        QVERIFY(QFile::link(hedef, bag));
        tklEskiGeciciPdfleriSil(d.path(), simdi);
        QVERIFY(!QFile::exists(eski));
        QVERIFY(QFile::exists(yeni));
        QVERIFY(QFile::exists(baska));
        QVERIFY(QFile::exists(metin));
        // isSymLink looks at the link itself, whereas QFile::exists would follow it and answer for
        // the target.
        QVERIFY(QFileInfo(bag).isSymLink());
        QVERIFY(QFile::exists(hedef));
    }

    // Two changes 50 ms apart: one download, the pause after the second; a failed reload keeps
    // the PDF with the strip, and the next good one removes it.
    void onizleme() {
        Ortam o;
        const QString yol = kApi + QStringLiteral("/teklif/belgeler/7/pdf");
        const QByteArray ikinci = kPdf + "\n% 2";
        // The answers are used up in order: a good one for the first load, an error for the reload
        // after the changes, and a different good one for getir().
        o.sunucu.yanitla("GET", yol,
                         QList<Yanit>{Yanit::ham(200, kPdf, {{"Content-Type", "application/pdf"}}),
                                      Yanit::json(500, {{"success", false}, {"message", "Çizilemedi."}}),
                                      Yanit::ham(200, ikinci, {{"Content-Type", "application/pdf"}})});
        TeklifPdfPaneli panel(o.auth.kapsayici, {.belgeId = 7,
                                                 .surum = 0,
                                                 .dosyaAdi = QStringLiteral("TKL-7.pdf"),
                                                 .gecikme = std::chrono::milliseconds(150)});
        panel.resize(400, 500);
        panel.show();
        // Showing the panel is enough to start the first download; no call asks for it.
        QVERIFY(QTest::qWaitFor([&] { return !panel.bayt().isEmpty(); }, 5000));
        QCOMPARE(panel.bayt(), kPdf);
        QCOMPARE(panel.parmakIzi(), tklPdfParmakIzi(kPdf));
        QVERIFY(panel.findChild<HariciPdfKarti *>());
        panel.ayarla(7, 1, QStringLiteral("TKL-7.pdf"));
        QTest::qWait(50);
        // A new version restarts the 150 ms pause. The check below comes about 150 ms after the
        // first change but 100 ms after this one, so a pause counted from the first would be due
        // to end by then.
        panel.ayarla(7, 2, QStringLiteral("TKL-7.pdf"));
        QTest::qWait(100);
        QCOMPARE(o.sunucu.istekler("GET", yol).size(), 1); // still paused
        QVERIFY(QTest::qWaitFor([&] { return panel.hata() != nullptr; }, 5000));
        // Two changes led to one further request, counted together with the first load.
        QCOMPARE(o.sunucu.istekler("GET", yol).size(), 2);
        QCOMPARE(panel.bayt(), kPdf); // the last good one stays
        QVERIFY(panel.findChild<QWidget *>(QStringLiteral("teklif-pdf-serit"))->isVisible());
        // Asks again without a new version, so the recovery does not depend on another change.
        panel.getir();
        QVERIFY(QTest::qWaitFor([&] { return panel.bayt() == ikinci; }, 5000));
        QVERIFY(!panel.hata());
        // The strip is hidden rather than removed, which is why it can still be looked up here.
        QVERIFY(!panel.findChild<QWidget *>(QStringLiteral("teklif-pdf-serit"))->isVisible());
        // The version shown is the one set by the last ayarla(), although the download that
        // brought it was started by getir().
        QCOMPARE(panel.gosterilenSurum(), 2);
    }

    // A request while one runs waits for it and then goes once.
    void sirali() {
        Ortam o;
        const QString yol = kApi + QStringLiteral("/teklif/belgeler/7/pdf");
        // One answer serves every request here, delayed by 300 ms so that both getir() calls fall
        // inside the first download.
        o.sunucu.yanitla("GET", yol,
                         Yanit::ham(200, kPdf, {{"Content-Type", "application/pdf"}}).gecikmeli(300));
        TeklifPdfPaneli panel(o.auth.kapsayici, {.belgeId = 7, .dosyaAdi = QStringLiteral("TKL-7.pdf")});
        panel.show();
        QVERIFY(QTest::qWaitFor([&] { return panel.yukleniyor(); }, 2000));
        panel.getir();
        panel.getir();
        // Both conditions are needed: the count reaches 2 as soon as the second request arrives,
        // while that download is still running.
        QVERIFY(QTest::qWaitFor(
            [&] { return o.sunucu.istekler("GET", yol).size() == 2 && !panel.yukleniyor(); }, 5000));
        // Time for a third request to show itself if the two waiting calls had not been merged
        // into one.
        QTest::qWait(100);
        QCOMPARE(o.sunucu.istekler("GET", yol).size(), 2);
    }
};

} // namespace tst_teklif_pdf

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teklif_pdf::TstTeklifPdf)
#include "tst_teklif_pdf.moc"
