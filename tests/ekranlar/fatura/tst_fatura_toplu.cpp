// The invoice lists' bulk work: the toolbar and the row menu by rights and the limited view, the
// CSV text byte for byte and its page reads, the sequential job's stopping rules, the ZIP of the
// selected rows (over the stand-in from Ctrl+A, and over the scripted server for the names and the
// missing documents), the one-by-one fetch into a folder and the month's ZIP.
#include "app/ekranlar/fatura/fat_arac_cubugu.h"
#include "app/ekranlar/fatura/fat_belge_eylemleri.h"
#include "app/ekranlar/fatura/fat_belge_servisi.h"
#include "app/ekranlar/fatura/fat_csv.h"
#include "app/ekranlar/fatura/fat_hata.h"
#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fat_liste_ekrani.h"
#include "app/ekranlar/fatura/fat_liste_tablosu.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_pencere_kabugu.h"
#include "app/ekranlar/fatura/fat_toplu_indirme.h"
#include "app/ekranlar/finans/ortak/fin_cip.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/toast_katmani.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/ekranlar/fatura/fat_pencere_denetimi.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_fatura_toplu {

namespace {

// Sets the flag only after the task has ended normally. If gorev throws, the line after co_await
// is not reached, the flag stays false and the test waiting on it times out. Both parameters are
// taken by value so that they live in the coroutine's frame while it is suspended.
QCoro::Task<> bittiIsaretle(QCoro::Task<> gorev, std::shared_ptr<bool> bitti) {
    co_await gorev;
    *bitti = true;
}
// Starts a task without waiting for it, so that the test can go on to click buttons and read
// notices while it runs. QCoro tasks begin at once, so the work up to the first suspension is
// already done when this returns. The flag is shared because the coroutine may still hold it after
// a failed check has left the test function.
std::shared_ptr<bool> baslat(QCoro::Task<> gorev) {
    auto b = std::make_shared<bool>(false);
    bittiIsaretle(std::move(gorev), b);
    return b;
}
// The same for a task with a result. The optional stays empty until the job has ended, which tells
// "still running" from a finished job whose counts are all zero.
QCoro::Task<> sonucuYaz(QCoro::Task<FatSiraliSonuc> gorev, std::shared_ptr<std::optional<FatSiraliSonuc>> s) {
    *s = co_await gorev;
}

// Wraps a ready answer in a task, since the shell's dialog hooks have to return one. The path is a
// by-value parameter and so is kept in the coroutine frame.
QCoro::Task<std::optional<QString>> hazir(std::optional<QString> yol) {
    co_return yol;
}

// The texts of the box on top of the window (an error notice, a question), joined by "\n".
QString ustKutu(QWidget &pencere) {
    // With no box open the text is empty. A QTRY_VERIFY on ustKutu(...).contains(...) therefore
    // just keeps polling until the box appears.
    DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(&pencere);
    if (!k)
        return {};
    QStringList l;
    for (const QLabel *e : k->kutu()->findChildren<QLabel *>())
        if (!e->text().isEmpty())
            l << e->text();
    return l.join(u'\n');
}
void ustKutuyuKapat(QWidget &pencere) {
    // Does nothing when no box is open.
    if (DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(&pencere))
        dpxDiyalogKapat(k->kutu());
}

// The save dialog answers with the offered name in klasor (and notes what it was offered); the
// folder picker answers klasor.
std::shared_ptr<QStringList> kabukKur(Kapsayici &k, const QString &klasor) {
    // Shared between the caller and the hook below: the hook stays in the container after this
    // function returns, and the caller reads the list later. Its size is also the number of times
    // a save path was asked for.
    auto onerilen = std::make_shared<QStringList>();
    // Has to be a reference: the hooks are set on the container's own shell object, and a copy
    // would leave the real dialogs in place. Call kabukKur before starting the action under test.
    FatKabuk &kabuk = fatKabukProvider(k);
    kabuk.yolSor = [klasor, onerilen](QWidget *, QString ad, QString) {
        *onerilen << ad;
        return hazir(QDir(klasor).filePath(ad));
    };
    kabuk.klasorSor = [klasor](QWidget *, QString) {
        return hazir(klasor);
    };
    return onerilen;
}

// Fills in "belge" only when the key is absent, so a test can still pass its own value, even an
// empty object. The change is made on a copy and the caller's JSON stays as it was.
FatSatir satir(const Json &v) {
    Json j = v;
    if (!j.contains("belge"))
        j["belge"] = {{"var", true}};
    return FatSatir::json(j);
}

// Flattens a menu into strings so that one comparison checks both its entries and their order. For
// a note only the second line is kept, so a change to its first line would go unnoticed here.
QStringList menuAnahtarlari(const QList<FatMenuGirdisi> &m) {
    QStringList l;
    for (const FatMenuGirdisi &g : m)
        l << (g.tur == FatMenuGirdisi::Tur::ayirici ? QStringLiteral("-")
              : g.tur == FatMenuGirdisi::Tur::not_
                  ? QStringLiteral("!") + g.altSatir
                  : g.anahtar + (g.tehlike ? QStringLiteral("*") : QString()));
    return l;
}

// The full set of rights; the tests use a default-built FatYetki{} as its opposite.
FatYetki tumYetkiler() {
    return {.goruntule = true, .duzenle = true, .sil = true, .kes = true, .iptal = true, .onayla = true};
}

// One step of a made-up job by its letter: o succeeds, 4 is a 404, 3 a 403, 1 a 401, e an endpoint
// the server lacks, i the user pressing "İptal" while it runs.
QCoro::Task<> sahteAdim(QChar tur, QWidget *pencere, std::shared_ptr<HttpIptal> iptal) {
    // etkinDegil is what sets "e" apart from "4". Both carry code 404 and the text "Hata 404", yet
    // the job must stop at the first and go on after the second.
    const auto hata = [](int kod, bool etkinDegil = false) {
        return FatHata(QStringLiteral("Hata %1").arg(kod), kod, ApiErrorKind::unknown, Json(), QString(),
                       QString(), false, etkinDegil);
    };
    if (tur == u'4')
        throw hata(404);
    if (tur == u'3')
        throw hata(403);
    if (tur == u'1')
        throw hata(401);
    if (tur == u'e')
        throw hata(404, true);
    if (tur == u'i') {
        // Needs the job's window to be a child of pencere while the step runs, so this letter
        // works only inside fatSiraliIs.
        pencere->findChild<FatSiraliIsPenceresi *>()->iptalDugmesi()->click();
        // The click must have thrown the switch by the time it returns. Otherwise the step raises
        // a plain logic_error, a different type from the FatHata of the made-up failures.
        if (!iptal->iptalEdildi())
            throw std::logic_error("the step's switch stayed on");
        // Ends the step the way a cancelled request does. The kind is "cancelled" and there is no
        // status code, and the "iptal" row expects it not to be counted as a failure.
        throw FatHata(QStringLiteral("İptal edildi"), std::nullopt, ApiErrorKind::cancelled);
    }
    // Reached by "o" and by any letter not handled above. This co_return is also what makes the
    // function a coroutine; without it the throws would escape straight from the call.
    co_return;
}

// Incoming rows 1…n as one page of the server's list.
Json sayfa(qint64 ilk, qint64 adet, qint64 toplam) {
    // Ids run on from ilk: sayfa(201, 200, 401) gives rows 201 to 400, numbered G201 to G400.
    Json items = Json::array();
    for (qint64 id = ilk; id < ilk + adet; ++id)
        items.push_back(
            {{"id", id}, {"yon", "gelen"}, {"fatura_no", "G" + std::to_string(id)}, {"toplam", 10}});
    // Adding 199 before the whole-number division rounds the page count up: 401 rows give 600 /
    // 200 = 3 pages, 400 rows give 599 / 200 = 2.
    return {{"success", true},
            {"data", {{"items", items}, {"toplam", toplam}, {"sayfa_sayisi", (toplam + 199) / 200}}}};
}

} // namespace

// Each slot is a test of its own, and a slot ending in _data feeds rows to the slot it is named
// after. The class has no fields: a test builds its own window, server and folder, so tests can
// run singly or in another order.
class TstFaturaToplu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Keys in order; "-" a divider, "!" a disabled note with its second line, "*" a red entry.
    void menu_data() {
        // The column names and types must match the QFETCH and QTEST calls in menu(); a mismatch
        // shows up only when the test runs.
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("yetkili");
        QTest::addColumn<QStringList>("beklenen");
        // The row has neither "kaynak" nor "belge". Even with every right granted, no download,
        // note or category entry may appear.
        QTest::newRow("eski biçim: yalnız detay, web'deki onay ve web")
            << R"({"id":1,"yon":"gelen","onay":{"durum":"PENDING","akis":""}})" << true
            << QStringList{"detay", "onay_web", "-", "web"};
        // A "cari" whose id is 0 counts as not linked, so both linking entries are expected. "xml"
        // adds the three XML-based downloads, and the manual source brings the red delete entry.
        QTest::newRow("elle girilmiş giden, tüm yetkiler")
            << R"({"id":2,"yon":"giden","kaynak":"MANUAL","belge":{"var":true,"xml":true},"cari":{"id":0}})"
            << true
            << QStringList{"detay",      "pdf_ac",    "yazdir", "indir_pdf", "indir_xml", "indir_ubl",
                           "indir_html", "indir_csv", "-",      "not",       "kategori",  "cari_bagla",
                           "cari_ekle",  "iptal_web", "-",      "sil*",      "-",         "web"};
        // Without rights the pending approval brings no entry either. An empty "belge" leaves the
        // CSV as the only download.
        QTest::newRow("bağlı cari, belge yok, yetki yok")
            << R"({"id":3,"yon":"gelen","kaynak":"INTEGRATION","belge":{},"cari":{"id":5},"onay":{"durum":"PENDING","akis":"PENDING_OWNER"}})"
            << false << QStringList{"detay", "indir_csv", "-", "web"};
        // "uzak" alone is enough for opening, printing and the PDF, but not for the XML entries.
        // The party counts as linked through "bagli_id", so no linking entries appear. The 3 in
        // the note comes from "kalan_gun".
        QTest::newRow("iptale uygun değil, 3 gün")
            << R"({"id":4,"yon":"giden","kaynak":"INTEGRATION","belge":{"uzak":true},"cari":{"bagli_id":9},"iptal":{"uygun":false,"kalan_gun":3}})"
            << true << QStringList{"detay",     "pdf_ac",    "yazdir",
                                   "indir_pdf", "indir_csv", "-",
                                   "not",       "kategori",  "!İptal için uygun değil · 3 gün kaldı",
                                   "-",         "web"};
        // "akis" outweighs "durum": the status is still PENDING but the finished flow removes the
        // web approval. The empty "belge" object also differs from the missing key in the first
        // row, for here the CSV and editing entries are there.
        QTest::newRow("onay akışı bitmiş: web'de onay yok")
            << R"({"id":5,"yon":"gelen","belge":{},"onay":{"durum":"PENDING","akis":"APPROVED"}})" << true
            << QStringList{"detay",      "indir_csv", "-", "not", "kategori",
                           "cari_bagla", "cari_ekle", "-", "web"};
    }
    void menu() {
        QFETCH(QString, json);
        QFETCH(bool, yetkili);
        // Goes to FatSatir::json directly and not through satir(), which would add a "belge" and
        // so hide the case of a row that has none.
        const FatSatir s = FatSatir::json(Json::parse(json.toStdString()));
        QTEST(menuAnahtarlari(fatSatirMenusu(s, yetkili ? tumYetkiler() : FatYetki{})), "beklenen");
    }

    // The chips and buttons shown by direction, limited view, rights and selection.
    void aracCubugu_data() {
        QTest::addColumn<QString>("yon");
        QTest::addColumn<bool>("sinirli");
        QTest::addColumn<bool>("yetkili");
        QTest::addColumn<bool>("manuelSecili");
        QTest::addColumn<QStringList>("cipler");
        QTest::addColumn<QStringList>("dugmeler");
        // The buttons common to the rows without the limited view. What each row appends has to
        // follow the order in which aracCubugu() asks for the keys, because the lists are compared
        // in order.
        const QStringList tam{"yenile", "sutunlar", "csv", "indir", "donem"};
        // A count of 0 is still written on its chip, while "Tümü" carries no count for the
        // incoming direction.
        QTest::newRow("gelen") << "gelen" << false << true << false
                               << QStringList{"Tümü", "Bekleyen 4", "Onaylı 7", "Reddedilen 0"}
                               << tam + QStringList{"yukle"};
        QTest::newRow("giden, elle girilmiş seçili")
            << "giden" << false << true << true << QStringList{"Tümü 11", "e-Fatura 6", "e-Arşiv 5"}
            << tam + QStringList{"sil", "yukle"};
        // A manual invoice is selected but the rights are missing, so neither deleting nor
        // uploading is offered.
        QTest::newRow("silme yetkisi yok")
            << "giden" << false << false << true << QStringList{"Tümü 11", "e-Fatura 6", "e-Arşiv 5"} << tam;
        // The limited view wins over full rights and a selection: no chips and no export buttons,
        // but uploading stays.
        QTest::newRow("sınırlı") << "gelen" << true << true << true << QStringList{}
                                 << QStringList{"yenile", "yukle"};
        QTest::newRow("sınırlı, yetkisiz")
            << "gelen" << true << false << false << QStringList{} << QStringList{"yenile"};
    }
    void aracCubugu() {
        QFETCH(QString, yon);
        QFETCH(bool, sinirli);
        QFETCH(bool, yetkili);
        QFETCH(bool, manuelSecili);
        // Built without callbacks, since this test only looks at what is shown and clicks nothing.
        FatAracCubugu a({});
        FatListeSorgusu q;
        q.yon = yon;
        // The counters of both directions are passed each time, so the bar itself has to pick the
        // ones that belong to sorgu.yon.
        a.ayarla({.sorgu = q,
                  .sayaclar = {{"PENDING", 4},
                               {"APPROVED", 7},
                               {"REJECTED", 0},
                               {"tumu", 11},
                               {"efatura", 6},
                               {"earsiv", 5}},
                  .sayaclarVar = true,
                  .secili = 2,
                  .manuelSecili = manuelSecili,
                  .toplam = 30,
                  .yetki = yetkili ? tumYetkiler() : FatYetki{},
                  .sinirli = sinirli});
        QStringList cipler;
        // Joins the label and the count only when the chip has one, which gives "Bekleyen 4" but
        // plain "Tümü".
        for (const FinCip *c : a.cipler())
            cipler << (c->ayar().sayi ? c->ayar().etiket + u' ' + c->sayiMetni() : c->ayar().etiket);
        QTEST(cipler, "cipler");
        QStringList dugmeler;
        // dugme() gives null for a button that is not shown. The keys are asked in a fixed order,
        // so this checks which buttons exist and not where they stand. A new button has to be
        // added to this list to be noticed.
        for (const char *k : {"yenile", "sutunlar", "csv", "indir", "donem", "sil", "yukle"})
            if (a.dugme(QString::fromLatin1(k)))
                dugmeler << QString::fromLatin1(k);
        QTEST(dugmeler, "dugmeler");
    }

    // Nothing selected: the download button is off, the CSV entry for the selection too; the whole
    // filter is capped at 10.000. An approval chip widens the period; "Tümü" leaves it.
    void aracCubuguSecimi() {
        FatListeSorgusu gelen;
        gelen.yon = QStringLiteral("gelen");
        QList<FatListeSorgusu> filtre;
        // The bar does not filter by itself; it hands the wanted query to this callback. The list
        // is captured by reference and declared before the bar, so it outlives it.
        FatAracCubugu a({.filtrele = [&filtre](const FatListeSorgusu &q) {
            filtre << q;
        }});
        a.ayarla({.sorgu = gelen, .secili = 0, .toplam = 25000, .yetki = tumYetkiler()});
        QCOMPARE(a.dugme(QStringLiteral("indir"))->etiket(), QStringLiteral("Seçilenleri indir"));
        QVERIFY(!a.dugme(QStringLiteral("indir"))->isEnabled());
        // The menu has no parent here, so the unique_ptr owns and deletes it.
        std::unique_ptr<QMenu> m(a.menuKur(QStringLiteral("csv"), nullptr));
        QCOMPARE(m->actions().at(0)->text(), QStringLiteral("Seçilenler (0)"));
        QVERIFY(!m->actions().at(0)->isEnabled());
        QCOMPARE(m->actions().at(1)->text(), QStringLiteral("Süzgeçteki tümü (10.000)"));
        QVERIFY(m->actions().at(1)->isEnabled());
        // The reverse case: with 3 selected and a filter total of 0, the first entry is on and the
        // second off.
        a.ayarla({.sorgu = gelen, .secili = 3, .toplam = 0, .yetki = tumYetkiler()});
        QCOMPARE(a.dugme(QStringLiteral("indir"))->etiket(), QStringLiteral("Seçilenleri indir (3)"));
        // A new menu is built after ayarla, so its texts and enabled states come from the new
        // values; reset deletes the old one.
        m.reset(a.menuKur(QStringLiteral("csv"), nullptr));
        QVERIFY(m->actions().at(0)->isEnabled());
        QVERIFY(!m->actions().at(1)->isEnabled());

        // Chips are found by position: 0 is "Tümü" and 1 is "Bekleyen", the order checked in
        // aracCubugu().
        QTest::mouseClick(a.cipler().at(1), Qt::LeftButton);
        QCOMPARE(filtre.size(), 1);
        QCOMPARE(filtre[0].onay, QStringLiteral("PENDING"));
        QCOMPARE(filtre[0].donem, QStringLiteral("tumu"));
        // The test plays the list's part and gives the reported query back to the bar through
        // ayarla. It takes a copy because the next click appends to filtre, which may move its
        // elements.
        FatListeSorgusu bekleyen = filtre[0];
        a.ayarla({.sorgu = bekleyen, .secili = 3, .yetki = tumYetkiler()});
        QTest::mouseClick(a.cipler().at(0), Qt::LeftButton);
        QCOMPARE(filtre.size(), 2);
        QCOMPARE(filtre[1].onay, QString());
        // Still "tumu", although only the approval chip was taken back: the widened period is not
        // narrowed again.
        QCOMPARE(filtre[1].donem, QStringLiteral("tumu"));
    }

    // With "tarih" and "kdv" visible: the number, the two, and the currency; the mark, quotes on
    // every cell, CR LF after every line; a formula guarded, a negative amount bare, a rounded
    // zero without its minus, a quote doubled, a two-line note on one line.
    void csvBaytlari() {
        // The first row holds the guarded formula, the real negative and the note with a line
        // break; the second holds the inner quote and the amount that rounds to zero.
        const QList<FatSatir> l{
            satir({{"id", 1},
                   {"yon", "gelen"},
                   {"fatura_no", "=1+1"},
                   {"tarih", "2024-03-05"},
                   {"kdv", -18.5},
                   {"para_birimi", "TRY"},
                   {"notlar", "iki\r\nsatır"}}),
            satir({{"id", 2},
                   {"yon", "gelen"},
                   {"fatura_no", "A\"B"},
                   {"tarih", "2024-12-31"},
                   {"kdv", -0.001},
                   {"para_birimi", "USD"}}),
        };
        // Compared as UTF-8 bytes so that the mark and the line ends count too. "no" is not among
        // the asked columns yet comes first. To two decimals -18.5 becomes -18,50 and -0.001
        // becomes 0,00. A \x escape runs on through any hex digits after it, so the escaped quote
        // must stay right behind \xBF.
        QCOMPARE(fatCsvOlustur(l, {QStringLiteral("tarih"), QStringLiteral("kdv")}).toUtf8(),
                 QByteArray("\xEF\xBB\xBF\"Fatura No\";\"Fatura Tarihi\";\"KDV\";\"Para\"\r\n"
                            "\"'=1+1\";\"05.03.2024\";\"-18,50\";\"TRY\"\r\n"
                            "\"A\"\"B\";\"31.12.2024\";\"0,00\";\"USD\"\r\n"));
        // Asking for "no" by name does not repeat it, and with no amount column there is no "Para"
        // either. The CR LF inside the note turns into one space.
        QCOMPARE(fatCsvOlustur(l.mid(0, 1), {QStringLiteral("no"), QStringLiteral("not")}).toUtf8(),
                 QByteArray("\xEF\xBB\xBF\"Fatura No\";\"Not\"\r\n\"'=1+1\";\"iki satır\"\r\n"));
    }

    // The steps run one after another; a failure is counted and the job goes on, except at a
    // sign-in, permission or not-yet-live failure; "İptal" throws the running step's switch and
    // that step's failure is not counted.
    void siraliIs_data() {
        // calisan counts the steps started, tamam and hatali those that ended well or badly. Only
        // a cancelled step makes the first larger than the sum of the other two.
        QTest::addColumn<QString>("adimlar");
        QTest::addColumn<int>("calisan");
        QTest::addColumn<int>("tamam");
        QTest::addColumn<int>("hatali");
        QTest::addColumn<bool>("iptal");
        QTest::addColumn<QString>("sonHata");
        QTest::newRow("hepsi tamam") << "ooo" << 3 << 3 << 0 << false << "";
        // The message of the failed step is still reported although the step after it succeeded.
        QTest::newRow("404 sayılır, iş sürer") << "o4o" << 3 << 2 << 1 << false << "Hata 404";
        QTest::newRow("403 durdurur") << "o3oo" << 2 << 1 << 1 << false << "Hata 403";
        QTest::newRow("401 durdurur") << "1oo" << 1 << 0 << 1 << false << "Hata 401";
        // The same code as the 404 row above, but the not-yet-live flag stops the job, so the
        // second step never starts.
        QTest::newRow("etkin değil durdurur") << "eo" << 1 << 0 << 1 << false << "Hata 404";
        // Two steps start, the first succeeds, and the second is cancelled and counted on neither
        // side: 2 started, 1 done, 0 failed.
        QTest::newRow("iptal") << "oio" << 2 << 1 << 0 << true << "";
        // A job without steps must still end and deliver a result instead of leaving its window
        // open.
        QTest::newRow("adımsız") << "" << 0 << 0 << 0 << false << "";
    }
    void siraliIs() {
        QFETCH(QString, adimlar);
        QWidget pencere;
        pencere.resize(1100, 700);
        pencere.show();
        auto calisan = std::make_shared<QList<int>>();
        QWidget *p = &pencere;
        // This lambda is not a coroutine; it only passes copies on to sahteAdim and returns its
        // task. Made into a coroutine it would read its captures through the lambda object, which
        // would then have to outlive every suspended step.
        FatSiraliAdim adim = [adimlar, calisan, p](int i, std::shared_ptr<HttpIptal> iptal) {
            *calisan << i;
            return sahteAdim(adimlar.at(i), p, std::move(iptal));
        };
        auto sonuc = std::make_shared<std::optional<FatSiraliSonuc>>();
        sonucuYaz(fatSiraliIs(&pencere, std::move(adim), int(adimlar.size()), QStringLiteral("İş"),
                              [](int i) { return QString::number(i); }),
                  sonuc);
        // Stays false if the job lets an exception out, so this wait also checks that step
        // failures are handled inside it.
        QTRY_VERIFY(sonuc->has_value());
        QTEST(int(calisan->size()), "calisan");
        QTEST(int((*sonuc)->tamam), "tamam");
        QTEST(int((*sonuc)->hatali), "hatali");
        QTEST((*sonuc)->iptalEdildi, "iptal");
        QTEST((*sonuc)->sonHata, "sonHata");
        // The progress window has to go away after every outcome, including the cancelled and the
        // empty job.
        QTRY_VERIFY(!DpxDiyalogKatmani::enUstteki(&pencere));
    }

    // 401 invoices of the filter: three pages of 200 without counters, one file of 401 lines.
    // Stopped during a slow second page: that read ends at once, "İşlem iptal edildi." and nothing
    // offered for saving.
    void csvSayfalari() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        // Read by the handler at each request, so the second half of the test can slow the server
        // down without registering the handler again.
        int gecikme = 0;
        sunucu.isle("GET", QStringLiteral("/api/mobile/faturalar"), [&gecikme](const AlinanIstek &i) {
            // Page s starts at id (s - 1) * 200 + 1. Pages 1 and 2 bring 200 rows and page 3
            // brings one, number 401.
            const int s = i.sorguDegeri(QStringLiteral("sayfa")).toInt();
            const Yanit y = Yanit::json(200, sayfa((s - 1) * 200 + 1, s < 3 ? 200 : 1, 401));
            // Only page 2 is delayed, so in the second export page 1 arrives at once and the
            // cancel falls in the middle of a read.
            return s == 2 && gecikme > 0 ? y.gecikmeli(gecikme) : y;
        });
        const std::shared_ptr<QStringList> onerilen = kabukKur(auth.kapsayici, gecici.yol());
        QWidget pencere;
        pencere.resize(1100, 700);
        pencere.show();
        FatListeSorgusu q;
        q.yon = QStringLiteral("gelen");
        const QStringList kodlar{QStringLiteral("toplam")};
        auto bitti = baslat(fatCsvDisaAktar(&pencere, auth.kapsayici, q, true, 401, {}, kodlar));
        QTRY_VERIFY_WITH_TIMEOUT(*bitti, 10000);
        const QList<AlinanIstek> okunan = sunucu.istekler("GET", QStringLiteral("/api/mobile/faturalar"));
        QCOMPARE(okunan.size(), 3);
        // The requests are listed as they came in, so this also proves that the pages are read in
        // order from 1.
        for (int s = 0; s < 3; ++s) {
            QCOMPARE(okunan[s].sorguDegeri(QStringLiteral("sayfa")), QString::number(s + 1));
            QCOMPARE(okunan[s].sorguDegeri(QStringLiteral("limit")), QStringLiteral("200"));
            QVERIFY(!okunan[s].sorgu.hasQueryItem(QStringLiteral("sayac")));
        }
        QCOMPARE(onerilen->size(), 1);
        QVERIFY(onerilen->first().startsWith(QStringLiteral("gelen-faturalar-")));
        QFile f(QDir(gecici.yol()).filePath(onerilen->first()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // One heading line and 401 invoice lines, each closed by CR LF, the last one too.
        QCOMPARE(f.readAll().count("\r\n"), 402);

        // Clears the recorded requests so that counting starts again from zero; the handler goes
        // on answering.
        sunucu.temizle();
        // 20 seconds is longer than the default 5-second limit of the QTRY checks below. An export
        // that waited for the slow reply after "İptal" would fail the test.
        gecikme = 20000;
        bitti = baslat(fatCsvDisaAktar(&pencere, auth.kapsayici, q, true, 401, {}, kodlar));
        // Wait for the second request to reach the server before clicking, or the cancel could
        // land on page 1.
        QTRY_VERIFY(sunucu.istekSayisi("GET", QStringLiteral("/api/mobile/faturalar")) == 2);
        pencere.findChild<FatSiraliIsPenceresi *>()->iptalDugmesi()->click();
        QTRY_VERIFY(ustKutu(pencere).contains(QStringLiteral("İşlem iptal edildi.")));
        QVERIFY(ustKutu(pencere).contains(QStringLiteral("CSV tamamlanamadı")));
        // The notice is closed before the flag is awaited, so the check holds even if the export
        // waits for the notice to be dismissed.
        ustKutuyuKapat(pencere);
        QTRY_VERIFY(*bitti);
        // Page 3 was never asked for, and the one name in onerilen is still that of the first
        // export.
        QCOMPARE(sunucu.istekSayisi("GET", QStringLiteral("/api/mobile/faturalar")), 2);
        QCOMPARE(onerilen->size(), 1);
    }

    // From the incoming list: Ctrl+A, "Seçilenleri indir" → "PDF (ZIP)"; the stand-in's ZIP holds
    // every ticked invoice or lists it as missing, and the missing ones are offered one by one.
    void seciliZipListeden() {
        DemoOturumu o;
        QVERIFY(o.kur(1));
        const std::shared_ptr<QStringList> onerilen = kabukKur(*o.oturum, o.gecici.yol());
        // Declared after the session, so the window and the screen inside it are destroyed before
        // the session they use.
        QWidget pencere;
        pencere.resize(1400, 860);
        auto *e = new FatListeEkrani(
            *o.oturum,
            FatListeSorgusu::rotadan(QStringLiteral("gelen"),
                                     {{QStringLiteral("donem"), QStringLiteral("tumu")},
                                      {QStringLiteral("kaynak"), QStringLiteral("MANUAL")}}),
            &pencere);
        e->resize(pencere.size());
        pencere.show();
        pencere.activateWindow();
        // Ctrl+A is sent as a real key press, which needs an active window and the table in focus.
        QVERIFY(QTest::qWaitForWindowActive(&pencere));
        FatListeDenetleyici &d = e->denetleyici();
        QTRY_VERIFY_WITH_TIMEOUT(d.yuklendi(), 10000);
        // The check on missing documents further down needs at least one invoice with a PDF and
        // one without, so fewer than two rows could not satisfy it.
        QVERIFY(d.satirlar().size() >= 2);
        e->tablo()->setFocus();
        QTest::keyClick(e->tablo(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(d.seciliSayisi(), d.satirlar().size());
        DpxDugme *indir = e->aracCubugu()->dugme(QStringLiteral("indir"));
        QTRY_COMPARE(indir->etiket(), QStringLiteral("Seçilenleri indir (%1)").arg(d.satirlar().size()));
        indir->click();
        // The click opens the menu as a popup, so it is picked up from the application once it is
        // there.
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // The entry is found by its data and not by its place in the menu. If none matches,
        // nothing is triggered and the wait for the save name below fails.
        for (QAction *a : m->actions())
            if (a->data().toString() == u"pdf") {
                QCOMPARE(a->text(), QStringLiteral("PDF (ZIP)"));
                a->trigger();
            }
        // trigger() runs the action but does not close the popup, which would otherwise keep
        // taking the input.
        m->close();
        QTRY_COMPARE_WITH_TIMEOUT(onerilen->size(), 1, 20000);
        QCOMPARE(onerilen->first(), QStringLiteral("faturalar.zip"));
        QCOMPARE(o.istekler.count(QStringLiteral("POST /api/mobile/faturalar/toplu-indir")), 1);
        QFile f(QDir(o.gecici.yol()).filePath(QStringLiteral("faturalar.zip")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray zip = f.readAll();
        QVERIFY(zip.startsWith("PK"));
        int eksik = 0;
        // A ZIP stores its entry names uncompressed, so searching the raw bytes for "number.pdf"
        // is enough and nothing has to be unpacked.
        for (const FatSatir &s : d.satirlar())
            if (!zip.contains((s.faturaNo + QStringLiteral(".pdf")).toUtf8()))
                ++eksik;
        // Both bounds are strict so that the archive has to hold some invoices and lack others;
        // without that mix the question below would not be tested properly.
        QVERIFY2(eksik > 0 && eksik < d.satirlar().size(),
                 "the stand-in keeps no PDF of some manual invoices");
        QTRY_VERIFY(fatSoru(pencere));
        QCOMPARE(fatSoru(pencere)->baslik(),
                 QString::number(eksik) +
                     QStringLiteral(" belge sunucu önbelleğinde yok — tek tek getirilsin mi?"));
        // Declining must simply close the question; fetching one by one is covered by the next two
        // tests.
        fatSoruyuYanitla(pencere, QStringLiteral("Vazgeç"));
        QTRY_VERIFY(!fatSoru(pencere));
    }

    // The reply's name is offered only as a safe base name ending in ".zip"; its missing ids are
    // read leniently (12, 0, x, 15 → 12 and 15), and those rows are fetched into the folder under
    // their own names. One row more than the limit is refused before any request.
    void seciliZipEksikleri() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        // Put in before the first fetch, with its store inside this test's temporary folder. No
        // document kept from another run can answer in the server's place, so the request counts
        // below are exact.
        auth.kapsayici.koy(std::make_unique<FatBelgeServisi>(
            fatIstemciProvider(auth.kapsayici),
            FatBelgeDeposu(QDir(gecici.yol()).filePath(QStringLiteral("onbellek/zelpa_fatura"))),
            [] { return qint64(42); }));
        // A subfolder of the temporary folder, so that a file name climbing one level up would
        // land where the test can still see it.
        const QString klasor = QDir(gecici.yol()).filePath(QStringLiteral("belgeler"));
        QVERIFY(QDir().mkpath(klasor));
        const std::shared_ptr<QStringList> onerilen = kabukKur(auth.kapsayici, klasor);
        sunucu.yanitla("POST", QStringLiteral("/api/mobile/faturalar/toplu-indir"),
                       Yanit::ham(200, "PK\x03\x04 zip",
                                  {{"Content-Type", "application/zip"},
                                   {"Content-Disposition", "attachment; filename=\"../../ay sonu.exe\""},
                                   {"x-fatura-eksik", "2"},
                                   {"x-fatura-eksik-idler", "12, 0, x, 15"}}));
        // Only the two missing invoices have a scripted document; 14 is expected to be in the ZIP
        // and not asked for.
        for (const qint64 id : {12, 15})
            sunucu.yanitla("GET", QStringLiteral("/api/mobile/faturalar/%1/belge").arg(id),
                           Yanit::ham(200, "<Invoice/>", {{"Content-Type", "application/xml"}}));
        // The first number contains separators and "..", to show that it cannot lead out of the
        // chosen folder.
        const QList<FatSatir> satirlar{satir({{"id", 12}, {"yon", "gelen"}, {"fatura_no", "A/../12"}}),
                                       satir({{"id", 14}, {"yon", "gelen"}, {"fatura_no", "A-14"}}),
                                       satir({{"id", 15}, {"yon", "gelen"}, {"fatura_no", "A-15"}})};
        QWidget pencere;
        pencere.resize(1100, 700);
        pencere.show();

        // Three rows against a limit of 2.
        auto bitti = baslat(fatSeciliIndir(&pencere, auth.kapsayici, 2, QStringLiteral("pdf"), satirlar));
        QTRY_VERIFY(ustKutu(pencere).contains(QStringLiteral("Çok fazla fatura seçildi")));
        QVERIFY(ustKutu(pencere).contains(QStringLiteral("Tek seferde en çok 2 fatura indirilebilir.")));
        ustKutuyuKapat(pencere);
        QTRY_VERIFY(*bitti);
        // Counts every request of any kind, so the refusal comes before the server is contacted at
        // all.
        QCOMPARE(sunucu.istekSayisi(), 0);

        // Three rows against a limit of 3: exactly the limit is allowed.
        bitti = baslat(fatSeciliIndir(&pencere, auth.kapsayici, 3, QStringLiteral("xml"), satirlar));
        QTRY_VERIFY(fatSoru(pencere));
        QCOMPARE(fatSoru(pencere)->baslik(),
                 QStringLiteral("2 belge sunucu önbelleğinde yok — tek tek getirilsin mi?"));
        // The reply reader has already turned the path's separators into "_"; the leading dots go.
        QCOMPARE(*onerilen, QStringList{QStringLiteral("_.._ay_sonu.zip")});
        // All three ids go out, in row order. The ordered JSON type also compares the order of the
        // keys, so swapping "ids" and "format" in the request would fail here.
        const nlohmann::ordered_json govde =
            sunucu.istekler("POST", QStringLiteral("/api/mobile/faturalar/toplu-indir")).first().json();
        QCOMPARE(govde, nlohmann::ordered_json({{"ids", {12, 14, 15}}, {"format", "xml"}}));
        fatSoruyuYanitla(pencere, QStringLiteral("Tek tek getir"));
        QTRY_VERIFY_WITH_TIMEOUT(*bitti, 10000);
        QCOMPARE(sunucu.istekSayisi("GET", QStringLiteral("/api/mobile/faturalar/12/belge")), 1);
        QCOMPARE(sunucu.istekSayisi("GET", QStringLiteral("/api/mobile/faturalar/14/belge")), 0);
        QCOMPARE(sunucu.istekSayisi("GET", QStringLiteral("/api/mobile/faturalar/15/belge")), 1);
        QCOMPARE(sunucu.istekler("GET", QStringLiteral("/api/mobile/faturalar/15/belge"))
                     .first()
                     .sorguDegeri(QStringLiteral("format")),
                 QStringLiteral("xml"));
        // File names are the cleaned number, "_" and the id, so "A/../12" with id 12 becomes
        // A_.._12_12.xml. The list is sorted by name, where "-" comes before "_". Hidden files are
        // included so that a name starting with a dot is not missed.
        QCOMPARE(QDir(klasor).entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("A-15_15.xml"), QStringLiteral("A_.._12_12.xml")}));
        // Nothing was written one level above the chosen folder, where the ".." in the number
        // would have led.
        QVERIFY(
            QDir(gecici.yol()).entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(fatToastlar(pencere).contains(QStringLiteral("2 belge kaydedildi|") + klasor));
    }

    // One by one: a 404 is counted and the next comes; a 403 ends the job at once.
    void tekTekYetkiReddi() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        fatIstemciProvider(auth.kapsayici).f1CanliAyarla(true);
        // As in the test before, the store lies in a fresh folder, so each document fetched has to
        // come from the server.
        auth.kapsayici.koy(std::make_unique<FatBelgeServisi>(
            fatIstemciProvider(auth.kapsayici),
            FatBelgeDeposu(QDir(gecici.yol()).filePath(QStringLiteral("onbellek/zelpa_fatura"))),
            [] { return qint64(42); }));
        kabukKur(auth.kapsayici, gecici.yol());
        sunucu.yanitla("GET", QStringLiteral("/api/mobile/faturalar/1/belge"),
                       Yanit::ham(200, "%PDF-1.4 belge", {{"Content-Type", "application/pdf"}}));
        sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/faturalar/2/belge"), 404, false,
                           QStringLiteral("Fatura bulunamadı."), {{"kod", "bulunamadi"}});
        sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/faturalar/3/belge"), 403, false,
                           QStringLiteral("Bu işlem için yetkiniz yok."), {{"yetenek", "invoices.view"}});
        QList<FatSatir> satirlar;
        // Four rows for four fates: 1 is saved, 2 is not found, 3 is refused and 4 must never be
        // asked for.
        for (qint64 id = 1; id <= 4; ++id)
            satirlar << satir({{"id", id}, {"yon", "gelen"}, {"fatura_no", "B-" + std::to_string(id)}});
        QWidget pencere;
        pencere.resize(1100, 700);
        pencere.show();
        // Two levels of optional: the outer one is filled when the task ends, the inner one is the
        // function's own answer, which may be empty.
        auto sonuc = std::make_shared<std::optional<std::optional<FatSiraliSonuc>>>();
        // The lambda is a coroutine and captures nothing on purpose. The lambda object is gone at
        // the end of this statement while the coroutine is still suspended; its by-value
        // parameters stay alive in the frame.
        [](QCoro::Task<std::optional<FatSiraliSonuc>> g,
           std::shared_ptr<std::optional<std::optional<FatSiraliSonuc>>> s) -> QCoro::Task<> {
            *s = co_await g;
        }(fatTekTekIndir(&pencere, auth.kapsayici, QStringLiteral("pdf"), satirlar), sonuc);
        QTRY_VERIFY_WITH_TIMEOUT(sonuc->has_value(), 10000);
        const std::optional<FatSiraliSonuc> &r = **sonuc;
        QVERIFY(r.has_value());
        // 1 saved and 2 failed make 3 of the 4 rows: the refusal itself is counted, the row after
        // it is not.
        QCOMPARE(r->tamam, qint64(1));
        QCOMPARE(r->hatali, qint64(2));
        // The text is the app's own wording for the "invoices.view" right and not the server's
        // message, and it replaces that of the earlier 404.
        QCOMPARE(r->sonHata, QStringLiteral("Faturaları görüntüleme yetkiniz yok (Faturalar › Görüntüle)."));
        QCOMPARE(sunucu.istekSayisi("GET", QStringLiteral("/api/mobile/faturalar/4/belge")), 0);
        // The toast reports both sides, the saved files with their folder and the failures with
        // the last reason only.
        QVERIFY(fatToastlar(pencere).contains(QStringLiteral("1 belge kaydedildi|") + gecici.yol() +
                                              QStringLiteral(" · 2 belge alınamadı: ") + r->sonHata));
    }

    // The month's ZIP: this year and the four before; December of last year asked for, saved under
    // the fallback name when the reply has none; the server's "belge_yok" answers worded.
    void donemZip() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        const std::shared_ptr<QStringList> onerilen = kabukKur(auth.kapsayici, gecici.yol());
        const QString yol = QStringLiteral("/api/mobile/faturalar/toplu-indir");
        // One reply for each of the three indir() calls below, used in this order. The last one
        // has no Content-Disposition, which forces the fallback name.
        sunucu.yanitla(
            "POST", yol,
            QList<Yanit>{Yanit::zarf(404, false, QStringLiteral("Yok."), {{"kod", "belge_yok"}}),
                         Yanit::zarf(404, false, QStringLiteral("Yok."),
                                     {{"kod", "belge_yok"}, {"eksik_idler", {4, 5}}}),
                         Yanit::ham(200, "PK\x03\x04 zip",
                                    {{"Content-Type", "application/zip"}, {"x-fatura-eksik", "3"}})});
        QWidget pencere;
        pencere.resize(1100, 700);
        pencere.show();
        // The date is handed in, so the year list and the first month do not depend on the day the
        // test runs. The window belongs to pencere as its parent.
        auto *p =
            new FatDonemZipPenceresi(auth.kapsayici, QStringLiteral("gelen"), QDate(2025, 1, 15), &pencere);
        p->show();
        QCOMPARE(p->yillar(), (QList<int>{2025, 2024, 2023, 2022, 2021}));
        QCOMPARE(p->ay(), 1);
        // The year and the month are kept as they are picked in their drop-downs.
        const QList<DpxSeciciTaban *> secimler = p->findChildren<DpxSeciciTaban *>();
        QCOMPARE(secimler.size(), 2);
        // Relies on the year drop-down being found first and the month second. The indexes start
        // at 0: 1 is the second year, 2024, and 5 is the sixth month.
        Q_EMIT secimler[0]->activated(1);
        Q_EMIT secimler[1]->activated(5);
        QCOMPARE(p->yil(), 2024);
        QCOMPARE(p->ay(), 6);
        // isVisibleTo(p) asks whether the label would show inside p, whatever the state of p
        // itself.
        QVERIFY(!p->findChild<QWidget *>(QStringLiteral("fat-donem-hata"))->isVisibleTo(p));
        p->secimAyarla(QStringLiteral("gelen"), 2024, 12, QStringLiteral("pdf"));
        p->indir();
        QTRY_COMPARE(p->hata(), QStringLiteral("Bu dönemde fatura yok."));
        // After a failure the window has to be free again, since the next two calls reuse it.
        QVERIFY(!p->mesgul());
        p->indir();
        // The same "belge_yok" code, told apart by "eksik_idler": its two ids give the 2 in the
        // text, while the reply without a list means that the month has no invoices.
        QTRY_COMPARE(p->hata(),
                     QStringLiteral("Bu dönemin 2 faturasının belgesi sunucu önbelleğinde yok; listeden "
                                    "seçip \"Seçilenleri indir\" ile tek tek getirebilirsiniz."));
        p->indir();
        QTRY_COMPARE(onerilen->size(), 1);
        // Direction, year, month and format make up the fallback name.
        QCOMPARE(onerilen->first(), QStringLiteral("gelen-faturalar-2024-12-pdf.zip"));
        QCOMPARE(sunucu.istekler("POST", yol).last().json(),
                 nlohmann::ordered_json({{"yon", "gelen"}, {"yil", 2024}, {"ay", 12}, {"format", "pdf"}}));
        // The 3 comes from the "x-fatura-eksik" header; a ZIP that lacks documents is still saved,
        // and the gap is only reported.
        QTRY_VERIFY(fatToastlar(pencere).contains(
            QStringLiteral("3 belge sunucu önbelleğinde yoktu|ZIP'teki _eksik.txt dosyasına bakın.")));
    }

    void zipAdi_data() {
        QTest::addColumn<QString>("sunucu");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("olduğu gibi") << "faturalar.zip"
                                     << "faturalar.zip";
        // Only the part after the last separator is kept, the space becomes "_" and the foreign
        // extension gives way to ".zip".
        QTest::newRow("yol ve uzantı") << "../../x/ay sonu.exe"
                                       << "ay_sonu.zip";
        // A backslash counts as a separator on every platform, not just on Windows.
        QTest::newRow("ters bölü") << "C:\\Windows\\a.zip"
                                   << "a.zip";
        QTest::newRow("yok") << ""
                             << "yedek.zip";
        // Nothing is left of a name made only of dots, so it is treated like a missing one.
        QTest::newRow("yalnız noktalar") << ".."
                                         << "yedek.zip";
    }
    void zipAdi() {
        QFETCH(QString, sunucu);
        // The second argument is the name to use when the server's name yields nothing.
        QTEST(fatZipAdi(sunucu, QStringLiteral("yedek.zip")), "beklenen");
    }
};

} // namespace tst_fatura_toplu

#include "tests/destek/test_kaydi.h"
// The .moc file included after this line holds the meta-object code of the class. It is needed
// because Q_OBJECT stands in a source file and not in a header.
QTEST_MAIN(tst_fatura_toplu::TstFaturaToplu)
#include "tst_fatura_toplu.moc"
