// The catalogue's dialogs and screen offscreen against the scripted server, the picker's pause
// fired by hand: one search for letters typed within the pause, a short query clearing the list
// and an older answer ignored; the create and edit bodies (only what changed), the id kept over a
// lost create, the override's question and its answer, the brand name check; the screen read-only
// without the summary and for a viewer.
#include "app/ekranlar/eticaret/katalog_denetleyici.h"
#include "app/ekranlar/eticaret/katalog_ekrani.h"
#include "app/ekranlar/eticaret/katalog_kategori_pencereleri.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QLineEdit>
#include <QTimer>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_katalog_pencereler {

namespace {

// The fixture gives this prefix to the signed-in client's base address and to the paths it scripts
// on the server. The two must stay equal, or a request lands on a path with no scripted answer.
const QString kApi = QStringLiteral("/api/mobile");

// Root 1 > 2 (group) > 3 (bound leaf, with a Trendyol state); 1 > 4 (unbound leaf).
Json belge(bool ozet = true) {
    // No category carries "durum", and a missing flag reads as active. Switching the root off in
    // duzenleGovdesi therefore counts as a change. Only 3 has a taxonomy id, so only there can a
    // binding be removed.
    Json b{{"kategoriler",
            Json::array({{{"id", 1}, {"ust_id", 0}, {"baslik", "Tüm Ürünler"}},
                         {{"id", 2}, {"ust_id", 1}, {"baslik", "Aydınlatma"}},
                         {{"id", 3}, {"ust_id", 2}, {"baslik", "Avize"}, {"google_taxonomy_id", 55}},
                         {{"id", 4}, {"ust_id", 1}, {"baslik", "Perde"}}})},
           {"markalar", Json::array({{{"id", 1}, {"baslik", "Ege"}, {"seo_url", "ege"}}})},
           {"marka_serit", true}};
    // Without the summary the "zelpa" key is absent, not empty. The screen test relies on this:
    // the catalogue still loads and lists its four rows, but category writing is switched off.
    if (ozet)
        b["zelpa"] = {{"kok_id", 1},
                      {"kanallar",
                       Json::array({{{"kod", "TY"}, {"ad", "Trendyol"}, {"kisa", "TY"}, {"kurulu", 1}},
                                    {{"kod", "HB"}, {"ad", "Hepsiburada"}, {"kisa", "HB"}, {"kurulu", 1}}})},
                      {"kategoriler",
                       {{"1", {{"kok", true}}},
                        {"2", {{"grup", true}, {"cocuk_sayisi", 1}}},
                        {"3",
                         {{"zelpa_bagli", true},
                          {"zelpa_id", 55},
                          {"zelpa_yol", "Ev > Avize"},
                          {"kanallar", {{"TY", {{"durum", "zelpa"}, {"yol", "TY > Avize"}}}}}}},
                        {"4", {{"zelpa_bagli", false}}}}}};
    return b;
}

// Members are built in the order they are declared, and that order matters: the auth environment
// needs the server's address, and the refusal store goes into the container that the environment
// holds. Moving a member up can make it use one not yet built.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    Json veri;
    AuthNotifier &giris = auth.notifier();

    // The catalogue handler and the login answer are scripted before the login runs, because the
    // login already talks to the server. Each test then starts with a signed-in user whose rights
    // follow from the second flag.
    explicit Ortam(bool ozet = true, bool duzenler = true) : veri(belge(ozet)) {
        // The handler reads the stored document when a request arrives, so what the server sends
        // and what katalog() parses come from the same data and their ids agree.
        sunucu.isle("GET", kApi + QStringLiteral("/eticaret/katalog"), [this](const AlinanIstek &) {
            return Yanit::json(200, Json{{"success", true}, {"data", veri}});
        });
        // "ecommerce.view" alone makes the viewer of the screen test; the edit right is added on
        // top of it and never stands alone.
        Json haklar = Json::array({"ecommerce.view"});
        if (duzenler)
            haklar.push_back("ecommerce.edit");
        sunucu.yanitla("POST", kApi + QStringLiteral("/auth/login"),
                       Yanit::zarf(200, true, QString(),
                                   Json{{"token", "tok-1"},
                                        {"user",
                                         {{"id", 5},
                                          {"company_id", 1},
                                          {"email", "e@tarvix.local"},
                                          {"name", "E"},
                                          {"access", {{"version", 2}, {"permissions", haklar}}}}}}));
        // Waiting here means the rights are known before a test builds its first window. Without
        // it a window could open for a session that is not signed in yet.
        bekle(giris.login(QStringLiteral("e@tarvix.local"), QStringLiteral("123456")));
    }
    // Parses the served document directly, so a dialog can be opened on a full catalogue without a
    // read first.
    KtKatalog katalog() const { return KtKatalog::json(veri); }
    QString yol(const char *alt) const { return kApi + QString::fromLatin1(alt); }
    QList<AlinanIstek> yazilar(const char *alt) const { return sunucu.istekler("POST", yol(alt)); }
    // The last POST body as compact text, or empty bytes when none was sent, so a missing request
    // fails the comparison instead of reading past the list. Keys keep the order they were sent
    // in, which makes that order part of the expected text.
    QByteArray sonGovde(const char *alt) const {
        const auto l = yazilar(alt);
        return l.isEmpty() ? QByteArray() : QByteArray::fromStdString(l.last().json().dump());
    }
};

// Replaces a field's content through key events, so the field reports an edit by the user, which
// setText would not do. Selecting everything first makes the typing overwrite. For an empty text
// there is nothing to type, so Backspace has to delete the selection.
void yaz(DpxGirdi *g, const QString &m) {
    g->alan()->setFocus();
    g->alan()->selectAll();
    QTest::keyClicks(g->alan(), m.isEmpty() ? QString() : m);
    if (m.isEmpty())
        QTest::keyClick(g->alan(), Qt::Key_Backspace);
}

} // namespace

// Each test builds its own Ortam, so the requests it counts are its own. Saves are called directly
// and waited for with bekle, while effects that arrive later through the event loop are polled
// with the QTRY macros.
class TstKatalogPencereler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Letters within the pause are one search; a query shortened to one letter clears the list,
    // sends nothing, and the answer of the longer one no longer lands.
    void zelpaBekleme() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol("/eticaret/katalog/ara"), 200, true, QString(), Json::array());
        // The picker opens with "a" already in its field. The keys typed below are added to it,
        // which is how "v" and "i" end up as the query "avi".
        ZelpaSecici z(o.auth.kapsayici, std::nullopt, {}, QStringLiteral("a"), false);
        z.show();
        QTest::qWait(10);
        QCOMPARE(o.sunucu.istekler("GET", o.yol("/eticaret/katalog/ara")).size(), 0); // one letter: no search
        QTest::keyClicks(z.girdi()->alan(), QStringLiteral("v"));
        // With "v" the text has two letters, enough to start the pause. Nothing has been sent at
        // this point; the search is only due.
        QVERIFY(z.aramaBekliyor());
        QCOMPARE(z.aramaBeklemesi().count(), 350);
        QTest::keyClicks(z.girdi()->alan(), QStringLiteral("i"));
        // Stands in for the timer running out, so the test need not wait 350 ms. The call must
        // also end the pending pause: a timer still running would send "avi" a second time and
        // break the counts below.
        z._yazildi();
        QTRY_VERIFY(!z.araniyor());
        const auto l = o.sunucu.istekler("GET", o.yol("/eticaret/katalog/ara"));
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0].sorgu.queryItemValue(QStringLiteral("q")), QStringLiteral("avi"));
        // A search that ran and found nothing says so. The cleared list further down has no hits
        // either, but its message must be empty, so the two states stay apart.
        QCOMPARE(z.mesaj(), QStringLiteral("Sonuç yok — başka bir sözcük deneyin."));
        // A slow answer for "avize", then the query cut to one letter before it lands.
        o.sunucu.yanitla("GET", o.yol("/eticaret/katalog/ara"),
                         Yanit::zarf(200, true, QString(), Json::array({{{"id", 9}, {"path", "Ev > Avize"}}}))
                             .gecikmeli(300));
        // "avi" plus "ze" makes "avize", whose answer is held back for 300 ms. The search is
        // therefore still open when the text is cut.
        QTest::keyClicks(z.girdi()->alan(), QStringLiteral("ze"));
        z._yazildi();
        QVERIFY(z.araniyor());
        // Four deletions take the five letters of "avize" down to "a", which is below the length
        // that searches.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(z.girdi()->alan(), Qt::Key_Backspace);
        z._yazildi();
        QVERIFY(!z.araniyor());
        QVERIFY(z.mesaj().isEmpty() && z.sonuclar().isEmpty());
        // 450 ms outlasts both the 300 ms of the delayed answer and the 350 ms pause, so a late
        // answer or a leftover timer would have shown itself by the checks below.
        QTest::qWait(450);
        QVERIFY(z.sonuclar().isEmpty());
        // One request for "avi" and one for "avize"; the cut to one letter added none.
        QCOMPARE(o.sunucu.istekler("GET", o.yol("/eticaret/katalog/ara")).size(), 2);
    }

    void acGovdesi_data() {
        QTest::addColumn<qint64>("ustId");
        QTest::addColumn<bool>("grup");
        QTest::addColumn<QByteArray>("govde");
        // Opened at the top the summary's root is the parent; a node chosen before ticking
        // "group" is not sent.
        QTest::newRow("yaprak kökte")
            << qint64(0) << false << QByteArray(R"({"baslik":"Lamba","ust_id":1,"google_taxonomy_id":"9"})");
        QTest::newRow("grup") << qint64(2) << true
                              << QByteArray(R"({"baslik":"Lamba","ust_id":2,"grup":"1"})");
    }
    void acGovdesi() {
        QFETCH(qint64, ustId);
        QFETCH(bool, grup);
        QFETCH(QByteArray, govde);
        Ortam o;
        // The hit's id is the number 9, while the expected body holds the text "9": the form sends
        // the chosen node as a string.
        o.sunucu.zarfYanitla("GET", o.yol("/eticaret/katalog/ara"), 200, true, QString(),
                             Json::array({{{"id", 9}, {"path", "Ev > Lamba"}}}));
        o.sunucu.zarfYanitla("POST", o.yol("/eticaret/katalog/kategori"), 200, true, QStringLiteral("Açıldı"),
                             Json{{"zelpa_mesaj", "Z"}});
        KategoriAcPenceresi p(o.auth.kapsayici, o.katalog(), ustId);
        p.show();
        // A parent of 0 means none was given, and the window puts the summary's root, 1, in its
        // place. A given parent such as 2 stays as it is.
        QCOMPARE(p.ust(), ustId ? ustId : 1);
        // The name is checked before the node, so each save brings up one message. The second
        // message can only be reached once a name is typed.
        bekle(p._kaydet());
        QCOMPARE(p.hata(), QStringLiteral("Kategori adı yazın."));
        // The blanks around the name are there on purpose: the expected body has "Lamba" without
        // them, so the form has to trim.
        yaz(p.findChild<DpxGirdi *>(QStringLiteral("kategoriAd")), QStringLiteral(" Lamba "));
        bekle(p._kaydet());
        QCOMPARE(p.hata(), QStringLiteral("Zelpa kategorisi seçin ya da \"grup kategori\" işaretleyin."));
        QVERIFY(o.yazilar("/eticaret/katalog/kategori").isEmpty());
        QTest::keyClicks(p.secici()->girdi()->alan(), QStringLiteral("la"));
        p.secici()->_yazildi();
        QTRY_COMPARE(p.secici()->sonuclar().size(), 1);
        // Choosing by index needs the hit to be in the list, which is why the line above polls for
        // it first.
        p.secici()->sec(0);
        if (grup)
            QTest::mouseClick(p.findChild<QWidget *>(QStringLiteral("kategoriGrup")), Qt::LeftButton);
        bekle(p._kaydet());
        QCOMPARE(o.sonGovde("/eticaret/katalog/kategori"), govde);
    }

    // A lost answer: the failure shown, the catalogue read again, and the same fields go again
    // under the same id; changed fields get a new one.
    void kayipYanit() {
        Ortam o;
        // Reads made so far. The check below compares against this number, so it holds however
        // many reads came before the save.
        const int okuma = int(o.sunucu.istekler("GET", o.yol("/eticaret/katalog")).size());
        // The answers are used up in order: two dropped connections, then a success, one for each
        // of the three saves below.
        o.sunucu.yanitla(
            "POST", o.yol("/eticaret/katalog/kategori"),
            QList<Yanit>{Yanit::dusur(), Yanit::dusur(), Yanit::zarf(200, true, QStringLiteral("Açıldı"))});
        KatalogDenetleyici d(o.auth.kapsayici, {}); // keeps the catalogue watched
        KategoriAcPenceresi p(o.auth.kapsayici, o.katalog(), 2);
        yaz(p.findChild<DpxGirdi *>(QStringLiteral("kategoriAd")), QStringLiteral("Lamba"));
        // Ticking the group box lets the form be saved without a node, so this test needs no
        // scripted search.
        QTest::mouseClick(p.findChild<QWidget *>(QStringLiteral("kategoriGrup")), Qt::LeftButton);
        bekle(p._kaydet());
        QVERIFY(!p.hata().isEmpty());
        // The new read of the catalogue may still be on its way when the save has returned, hence
        // the polling.
        QTRY_VERIFY(o.sunucu.istekler("GET", o.yol("/eticaret/katalog")).size() > okuma);
        // Nothing in the form has changed, so this save must repeat the first one's id. A shared
        // id is what lets a repeat be told from a second create when the first answer was lost.
        bekle(p._kaydet());
        yaz(p.findChild<DpxGirdi *>(QStringLiteral("kategoriAd")), QStringLiteral("Lambalar"));
        bekle(p._kaydet());
        const auto l = o.yazilar("/eticaret/katalog/kategori");
        // Three saves give exactly three requests, so a dropped write is not sent again on its
        // own; only another save repeats it.
        QCOMPARE(l.size(), 3);
        QCOMPARE(l[0].baslik("X-Istek-Kimligi"), l[1].baslik("X-Istek-Kimligi"));
        QVERIFY(l[2].baslik("X-Istek-Kimligi") != l[1].baslik("X-Istek-Kimligi"));
    }

    // Only what changed goes; nothing changed sends nothing.
    void duzenleGovdesi() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", o.yol("/eticaret/katalog/kategori"), 200, true, QStringLiteral("Tamam"));
        {
            // The summary marks category 1 as the root, which gives the window its own title. The
            // inner scope ends this window before the next one opens.
            KategoriDuzenlePenceresi p(o.auth.kapsayici, o.katalog(), 1);
            QVERIFY(p.kok());
            QCOMPARE(p.baslik(), QStringLiteral("Kök kategori"));
            // Two levels of none: the outer value says whether the window asked to close, the
            // inner one carries its result. Closing unchanged gives a set outer value with an
            // empty inner one.
            std::optional<std::optional<QString>> kapanis;
            QObject::connect(&p, &KategoriDuzenlePenceresi::kapanacak, &p, [&](auto m) { kapanis = m; });
            bekle(p._kaydet());
            QVERIFY(kapanis && !*kapanis);
            p.aktifAyarla(false);
            QCOMPARE(QByteArray::fromStdString(p.alanlar().dump()), QByteArray(R"({"id":1,"durum":"0"})"));
        }
        KategoriDuzenlePenceresi p(o.auth.kapsayici, o.katalog(), 3);
        QVERIFY(!p.kok() && !p.grup());
        // The parent choices leave out the category and its subtree.
        QVERIFY(!p.ustSecenekleri().isEmpty());
        QVERIFY(!p.ustSecenekleri().contains(3));
        // Removing the binding only marks it in the form. The body then carries an empty
        // "google_taxonomy_id", since leaving the key out would mean that the binding is
        // unchanged.
        p._bagiKaldir();
        QCOMPARE(p.findChild<QLabel *>(QStringLiteral("bagYazisi"))->text(),
                 QStringLiteral("Bağ kaldırılacak"));
        // The parent goes from 2 to 4 and appears as a number. The untouched title and active flag
        // stay out of the body.
        p.ustAyarla(4);
        QCOMPARE(QByteArray::fromStdString(p.alanlar().dump()),
                 QByteArray(R"({"id":3,"ust_id":4,"google_taxonomy_id":""})"));
        // A group's own parent choices never hold its descendants.
        KategoriDuzenlePenceresi g(o.auth.kapsayici, o.katalog(), 2);
        // The subtree of 2 is 2 and 3. Taking both from the four categories leaves 1 and 4, so the
        // group cannot be moved below itself.
        QCOMPARE(g.ustSecenekleri(), QList<qint64>({1, 4}));
    }

    void ezme_data() {
        QTest::addColumn<bool>("onay");
        QTest::addColumn<int>("istek");
        QTest::addColumn<bool>("yazildi");
        QTest::newRow("onaylandı") << true << 2 << true;
        QTest::newRow("vazgeçildi") << false << 1 << false;
    }
    // A 409 asks once; confirmed the same override goes with "onay": 1, declined nothing more.
    void ezme() {
        QFETCH(bool, onay);
        QFETCH(int, istek);
        QFETCH(bool, yazildi);
        Ortam o;
        // The 200 is reached only by a second request. When the question is declined it stays
        // unused.
        o.sunucu.yanitla("POST", o.yol("/eticaret/katalog/kanal-ezme"),
                         QList<Yanit>{Yanit::zarf(409, false, QStringLiteral("12 ürün var")),
                                      Yanit::zarf(200, true, QStringLiteral("Kaydedildi"))});
        KategoriDuzenlePenceresi p(o.auth.kapsayici, o.katalog(), 3);
        QStringList sorular;
        // Takes the place of the question window: it records title and text, then gives the row's
        // answer. It captures by reference, which holds because bekle keeps this function alive
        // until the save ends.
        p.soruKoy([&](QString baslik, QString metin) -> QCoro::Task<bool> {
            sorular << baslik + u'|' + metin;
            co_return onay;
        });
        // Takes the place of the channel category picker. The text it receives is the category's
        // title, "Avize", which is how the expected body comes to hold "Avize yolu".
        p.kanalSeciciKoy([](KtKanal, QString ilk) -> QCoro::Task<std::optional<std::pair<QString, QString>>> {
            co_return std::make_pair(QStringLiteral("88"), ilk + QStringLiteral(" yolu"));
        });
        bekle(p._kanalSec({QStringLiteral("TY"), QStringLiteral("Trendyol"), QStringLiteral("TY"), true}));
        QCOMPARE(sorular, QStringList({QStringLiteral("Trendyol eşlemesi|12 ürün var")}));
        const auto l = o.yazilar("/eticaret/katalog/kanal-ezme");
        QCOMPARE(int(l.size()), istek);
        // The first request carries no "onay" key in either row; the confirmation may appear only
        // after the question.
        QCOMPARE(QByteArray::fromStdString(l[0].json().dump()),
                 QByteArray(R"({"kategori_id":3,"kanal":"TY","mp_kat_id":"88","mp_kat_isim":"Avize yolu"})"));
        // The second element exists only in the confirmed row, so the index needs this guard. A
        // missing "onay" reads as 0 and fails.
        if (istek == 2)
            QCOMPARE(l[1].json().value("onay", 0), 1);
        // The write counts as done only after the 200, while the channel's busy mark has to be
        // gone in both rows, or a declined question would leave it locked.
        QCOMPARE(p.kanalYazildi(), yazildi);
        QVERIFY(!p.kanalSuruyor(QStringLiteral("TY")));
    }

    void marka() {
        Ortam o;
        KtMarkaPenceresi p(o.auth.kapsayici, std::nullopt);
        // Three blanks count as no name, so the save stops in the window and no request goes out.
        yaz(p.girdi(), QStringLiteral("   "));
        bekle(p._kaydet());
        QCOMPARE(p.hata(), QStringLiteral("Marka adı yazın."));
        QVERIFY(o.yazilar("/eticaret/katalog/marka").isEmpty());
    }

    void markaKapanisi_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::newRow("dokunulmamış") << QString();
        QTest::newRow("ad yazılmış") << QStringLiteral("Yeni Marka");
    }
    // The brand window as the catalogue opens it: untouched, Esc closes it with nothing; with a
    // typed name Esc asks first, keeps the name on "Vazgeç", and nothing is written.
    void markaKapanisi() {
        QFETCH(QString, yazilan);
        Ortam o;
        QWidget ev;
        ev.resize(1100, 760);
        ev.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ev));
        // The outer value is set when the window's coroutine ends, the inner one when something
        // was saved. "Closed with nothing" is therefore a set outer value around none.
        std::optional<std::optional<QString>> sonuc;
        // The lambda captures nothing and takes pointers as parameters. A coroutine keeps its
        // parameters in its own frame, while captures live in the lambda object and could be gone
        // when it resumes.
        auto ac = [](QWidget *b, Kapsayici *k, std::optional<std::optional<QString>> *c) -> QCoro::Task<> {
            *c = co_await markaPenceresi(b, *k, std::nullopt);
        };
        // Started without waiting: the coroutine stays suspended while the window is open, and the
        // test goes on to press keys in it.
        ac(&ev, &o.auth.kapsayici, &sonuc);
        KtMarkaPenceresi *p = nullptr;
        QTRY_VERIFY((p = ev.findChild<KtMarkaPenceresi *>()) && p->isVisible());
        QLineEdit *alan = p->girdi()->alan();
        const auto esc = [alan] {
            QTest::keyClick(alan, Qt::Key_Escape);
        };
        if (yazilan.isEmpty()) {
            esc();
            QTRY_VERIFY(sonuc.has_value());
            QVERIFY(!*sonuc && !gorunenSoru(&ev));
            return;
        }
        QTest::keyClicks(alan, yazilan);
        // The helper returns a text that is empty on success. The first condition describes
        // staying, with the window open and the name kept; the second describes having left.
        const QString hata = ayrilmaSorusunuDene(
            &ev, esc, [&] { return !sonuc && p->isVisible() && alan->text() == yazilan; },
            [&] { return sonuc.has_value(); });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QVERIFY(!*sonuc);
        QVERIFY(o.yazilar("/eticaret/katalog/marka").isEmpty());
    }

    void ekran_data() {
        QTest::addColumn<bool>("ozet");
        QTest::addColumn<bool>("duzenler");
        QTest::addColumn<int>("sutun");
        QTest::addColumn<bool>("yeni");
        QTest::addColumn<QString>("ipucu");
        QTest::newRow("tam") << true << true << 5 << true << "";
        QTest::newRow("eski sunucu") << false << true << 4 << false
                                     << "Sunucu kategori yazımını desteklemiyor; web panelini kullanın.";
        // The summary is there in this row, yet one column is missing and the button is off, so
        // the edit right alone decides here. The tooltip tells the two causes apart.
        QTest::newRow("izleyici") << true << false << 4 << false << "E-ticaret düzenleme yetkiniz yok.";
    }
    void ekran() {
        QFETCH(bool, ozet);
        QFETCH(bool, duzenler);
        QFETCH(int, sutun);
        QFETCH(bool, yeni);
        QFETCH(QString, ipucu);
        Ortam o(ozet, duzenler);
        KatalogEkrani e(o.auth.kapsayici, QStringLiteral("kategoriler"));
        e.resize(1100, 700);
        e.show();
        QTRY_VERIFY(e.denetleyici()->katalog().has_value());
        QCOMPARE(e.tablo()->sutunlar().size(), sutun);
        // Four rows in each case: losing the summary or the right takes away editing, not the
        // list.
        QCOMPARE(e.tablo()->tabloModeli()->rowCount(), 4);
        auto *y = e.findChild<DpxDugme *>(QStringLiteral("katalogYeni"));
        QCOMPARE(y->isEnabled(), yeni);
        QCOMPARE(y->toolTip(), ipucu);
        QVERIFY(e.tablo()->enAzGenislik() >= 1100);
        // The brands tab keeps its buttons for a viewer, disabled.
        KatalogEkrani m(o.auth.kapsayici, QStringLiteral("markalar"));
        m.show();
        QTRY_VERIFY(m.denetleyici()->katalog().has_value());
        QCOMPARE(m.tablo()->sutunlar().size(), 5);
        // The brand button follows the edit right only. In the "eski sunucu" row it stays enabled
        // although the category button is off, because brands do not need the summary.
        QCOMPARE(m.findChild<DpxDugme *>(QStringLiteral("katalogYeni"))->isEnabled(), duzenler);
    }
};

} // namespace tst_katalog_pencereler

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is defined in this source file, so its generated .moc has to be included
// here as well, after the class.
QTEST_MAIN(tst_katalog_pencereler::TstKatalogPencereler)
#include "tst_katalog_pencereler.moc"
