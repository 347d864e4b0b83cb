/*
 * Runs the account list screen against a scripted local server and also checks the plain functions
 * behind it, such as the CSV text, the pager and the summary cards. A screen test builds an Ortam,
 * which starts the server and signs a user in, then opens the screen from a route and waits for
 * the page to load. After that it looks at the requests the server received, at the controller's
 * state and at the visible widgets. A scripted answer takes effect for requests made after it is
 * set, so it has to be in place before the screen is opened or reloaded.
 */
#include "app/core/tema.h"
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/cari/cari_liste_csv.h"
#include "app/ekranlar/cari/cari_liste_denetleyici.h"
#include "app/ekranlar/cari/cari_liste_ekrani.h"
#include "app/ekranlar/cari/cari_liste_parcalari.h"
#include "app/ekranlar/cari/cari_liste_tablosu.h"
#include "app/ekranlar/cari/cari_ortak.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/tablo_sigar.h"

#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_cari_liste {

namespace {

const QString kApi = QStringLiteral("/api/mobile");

// is_owner stays false, so what the user may do depends on the listed rights alone.
Json kullaniciJson(int id, const QStringList &izinler) {
    Json p = Json::array();
    for (const QString &i : izinler)
        p.push_back(i.toStdString());
    return Json{{"id", id},
                {"company_id", 1},
                {"email", "k@tarvix.local"},
                {"name", "K"},
                {"access", {{"version", 2}, {"is_owner", false}, {"permissions", p}}}};
}

const QStringList kHepsi{"customers.view", "customers.create", "customers.edit", "customers.delete"};

// The name is sent as unvan only, so the reader has to take the displayed name from there.
Json satirJson(qint64 id, const char *ad, bool aktif = true, double bakiye = 0) {
    return Json{{"id", id},
                {"unvan", ad},
                {"cari_tipi", "musteri"},
                {"durum", aktif ? "aktif" : "pasif"},
                {"bakiye", bakiye}};
}

// A page of n accounts numbered from (sayfa-1)*limit+1 out of toplam.
Json sayfaJson(int sayfa, int limit, int toplam) {
    Json items = Json::array();
    // Ids follow the position in the whole list: page 2 of 25 starts at 25 and holds accounts 26
    // to 50.
    const int bas = (sayfa - 1) * limit;
    // The last page ends at the total: with 60 accounts page 3 holds 51 to 60. If the start lies
    // beyond the total, the loop does not run and the page is empty.
    for (int i = bas; i < std::min(toplam, bas + limit); ++i)
        items.push_back(satirJson(i + 1, ("Cari " + std::to_string(i + 1)).c_str()));
    // Rounds up in whole numbers: 60 accounts at 25 give (60 + 24) / 25 = 3 pages. An empty list
    // still has one page.
    const int sayfalar = std::max(1, (toplam + limit - 1) / limit);
    return Json{{"items", items},
                {"sayfa", sayfa},
                {"toplam", toplam},
                {"sayfa_boyutu", limit},
                {"sayfa_sayisi", sayfalar}};
}

// A signed-in session over the scripted server that answers the list from the query.
struct Ortam {
    // The order of these members matters, as they are built from top to bottom: auth needs the
    // server's address, and the settings need both the folder and auth's container. They are
    // destroyed in reverse, so the session goes before the server it talks to.
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    AuthNotifier &oturum = auth.notifier();
    // The container takes ownership of the settings and this member only refers to them, so it is
    // valid as long as auth lives.
    YerelAyar &ayar = auth.kapsayici.koy(std::make_unique<YerelAyar>(gecici.yol()));
    // Read again for each list request, so a test can change it while the screen is open to act as
    // if rows had been deleted.
    int toplam = 60;

    explicit Ortam(const QStringList &izinler = kHepsi, int id = 1) {
        modulListesiniKoy(auth.kapsayici, {cariKaydi()});
        ayar.yukle();
        // The handler holds this pointer to read toplam later, so an Ortam must stay where it was
        // built.
        sunucu.isle("GET", kApi + "/cari", [this](const AlinanIstek &i) {
            const int sayfa = std::max(1, i.sorguDegeri("sayfa").toInt());
            // A missing or unreadable value turns into 0 and is raised to 1. For the limit this
            // also keeps sayfaJson from dividing by zero.
            const int limit = std::max(1, i.sorguDegeri("limit").toInt());
            return Yanit::zarf(200, true, QString(), sayfaJson(sayfa, limit, toplam));
        });
        // The figures agree with each other: 40 + 25 - 5 = 60, as an account of both types is
        // counted in each, and 300 - 199.5 = 100.5.
        sunucu.zarfYanitla("GET", kApi + "/cari/ozet", 200, true, QString(),
                           Json{{"toplam", 60},
                                {"aktif", 50},
                                {"musteri", 40},
                                {"tedarikci", 25},
                                {"her_ikisi", 5},
                                {"net", 100.5},
                                {"alacak", 300},
                                {"borc", 199.5}});
        girisYap(izinler, id);
    }
    // The login answer is scripted first and then asked for. The token and the user follow the id,
    // so a second call after a logout signs in somebody else.
    bool girisYap(const QStringList &izinler, int id) {
        sunucu.yanitla(
            "POST", kApi + "/auth/login",
            Yanit::zarf(200, true, QString(),
                        Json{{"token", "tok-" + std::to_string(id)}, {"user", kullaniciJson(id, izinler)}}));
        return bekle(oturum.login(QStringLiteral("k@tarvix.local"), QStringLiteral("123456")));
    }
    int listeIstekleri() const { return sunucu.istekSayisi("GET", kApi + "/cari"); }
    // Needs at least one list request to have arrived, so it is called after a load has finished.
    AlinanIstek sonListeIstegi() const { return sunucu.istekler("GET", kApi + "/cari").constLast(); }
    // The route decides which widget is made. If it is not the account list, the widget is deleted
    // and null is returned. The caller owns the screen and must let it go before the Ortam, which
    // happens by itself when it is declared after it.
    std::unique_ptr<CariListeEkrani> ekran(const QString &rota = QStringLiteral("/musteriler")) {
        QWidget *w = ekranUret(auth.kapsayici, rota);
        auto *e = qobject_cast<CariListeEkrani *>(w);
        if (!e)
            delete w;
        return std::unique_ptr<CariListeEkrani>(e);
    }
};

bool yuklendi(const CariListeEkrani &e) {
    // Runs the event loop for up to five seconds. After a first load an old page already satisfies
    // the first half, so it is the loading flag that makes a later call wait.
    return QTest::qWaitFor([&] { return e.denetleyici().sonSayfa() && !e.denetleyici().yukleniyor(); }, 5000);
}

template <class T> T *bul(QWidget *kok, const char *ad) {
    // Visibility is asked relative to the root, so a widget inside a hidden part is passed over,
    // while the root itself need not be on the screen. Null means that no visible widget has the
    // name.
    for (T *w : kok->findChildren<T *>(QString::fromLatin1(ad)))
        if (w->isVisibleTo(kok))
            return w;
    return nullptr;
}

QStringList menuAnahtarlari(const QList<CariMenuGirdisi> &g) {
    QStringList k;
    // Only real entries have a key worth comparing; the other kinds of menu rows are left out.
    for (const CariMenuGirdisi &e : g)
        if (e.tur == CariMenuGirdisi::Tur::oge)
            k << e.anahtar;
    return k;
}

} // namespace

// Each screen test has its own Ortam, so server, session and settings folder are not shared. What
// the tests do share is the application style, set once, and the save questions, which are put
// back before each run.
class TstCariListe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The program's font and style before any widget: the table is measured and laid out in the
    // widths a user meets (the kit keeps its fonts from their first use).
    void initTestCase() { temayiUygula(*static_cast<QApplication *>(QCoreApplication::instance())); }
    // Qt Test calls this before each test and each data row. csvKaydi replaces the questions with
    // lambdas that refer to its local variables, and those must not be left behind for a later
    // test.
    void init() { cariKayitSorulari() = cariVarsayilanKayitSorulari(); }

    // The route builds the screen with its query, and the query goes out as the list asks it.
    void rotaninSorgusu() {
        Ortam o;
        auto e = o.ekran(QStringLiteral("/musteriler?tip=tedarikci&durum=pasif"));
        QVERIFY(e);
        QVERIFY(yuklendi(*e));
        const AlinanIstek i = o.sonListeIstegi();
        // The whole query is compared, so the order of the parameters counts, as do the defaults
        // that the route did not name.
        QCOMPARE(i.sorgu.toString(QUrl::FullyDecoded),
                 QStringLiteral("tip=tedarikci&durum=pasif&siralama=az&limit=25&sayfa=1"));
        QCOMPARE(e->denetleyici().sorgu().tip, QStringLiteral("tedarikci"));
    }

    // Typing then Enter within the pause loads once; choosing the value a filter has already
    // changes nothing and keeps the selection.
    void aramaVeAyniFiltre() {
        Ortam o;
        auto e = o.ekran();
        e->show();
        QVERIFY(yuklendi(*e));
        // Counted only after the first load, so that exactly the requests caused by typing are
        // measured.
        const int once = o.listeIstekleri();
        QTest::keyClicks(e->aramaAlani()->alan(), QStringLiteral("Cari 1"));
        QTest::keyClick(e->aramaAlani()->alan(), Qt::Key_Return);
        QVERIFY(yuklendi(*e));
        // Waits past the typing pause on purpose: if Enter had left the delayed search pending,
        // its second request would arrive in this time and be counted.
        QTest::qWait(CariListeDenetleyici::kAramaBeklemesiMs + 150);
        QCOMPARE(o.listeIstekleri(), once + 1);
        QCOMPARE(o.sonListeIstegi().sorguDegeri("q"), QStringLiteral("Cari 1"));

        CariListeDenetleyici &d = e->denetleyici();
        d.satirSec(1, true);
        // The page is named explicitly so that the copy equals the current query in every field; a
        // copy that changes only the search goes back to page 1.
        d.filtrele(d.sorgu().kopya({.q = QStringLiteral("Cari 1"), .sayfa = d.sorgu().sayfa}));
        QCOMPARE(d.secim().size(), 1);
        // Gives an unwanted request time to reach the server before the count is compared again.
        QTest::qWait(50);
        QCOMPARE(o.listeIstekleri(), once + 1);
    }

    // Paging empties the selection; a page past the end moves to the last page.
    void sayfalamaVeSonSayfa() {
        Ortam o;
        auto e = o.ekran(QStringLiteral("/musteriler?sayfa=2"));
        QVERIFY(yuklendi(*e));
        CariListeDenetleyici &d = e->denetleyici();
        d.tumunuSec(true);
        QCOMPARE(d.secim().size(), 25);
        // The selection must be empty at once, before the new page arrives, so the check stands
        // ahead of the wait.
        d.filtrele(d.sorgu().kopya({.sayfa = 3}));
        QVERIFY(d.secim().isEmpty());
        QVERIFY(yuklendi(*e));

        // Rows were deleted meanwhile: page 3 of 25 comes back empty with 40 in all.
        o.toplam = 40;
        d.tazele();
        // 40 accounts make two pages, so the controller has to go from page 3 to page 2 by itself.
        // Waiting for the page number first matters, since the load that follows is a second
        // request.
        QVERIFY(QTest::qWaitFor([&] { return d.sorgu().sayfa == 2; }, 5000));
        QVERIFY(yuklendi(*e));
        QCOMPARE(o.sonListeIstegi().sorguDegeri("sayfa"), QStringLiteral("2"));
        // The last page holds the remainder, 40 - 25 = 15 rows.
        QCOMPARE(d.sonSayfa()->satirlar.size(), 15);
    }

    // A hidden column stays hidden on a new screen and after the settings are read again.
    void gizliKolonKalir() {
        Ortam o;
        {
            // The inner block destroys the first screen, so the second one can know the hidden
            // columns only from the settings.
            auto e = o.ekran();
            QVERIFY(yuklendi(*e));
            e->denetleyici().kolonDegistir(QStringLiteral("bakiye"));
            e->denetleyici().kolonDegistir(QStringLiteral("olmayan"));
        }
        // Reads the settings anew, so the check below concerns what was stored and not what was
        // still in memory.
        o.ayar.yukle();
        const Json *kayitli = o.ayar.deger("cari_gizli_kolonlar");
        // The unknown key is stored next to the real one, hence two entries; it simply has no
        // column to hide, as the list of columns below shows.
        QVERIFY(kayitli && kayitli->is_array() && kayitli->size() == 2);
        auto e = o.ekran();
        QVERIFY(yuklendi(*e));
        QVERIFY(e->denetleyici().gizliKolonlar().contains(QStringLiteral("bakiye")));
        auto *tablo = e->findChild<CariListeTablosu *>();
        QVERIFY(tablo);
        QStringList anahtarlar;
        for (const CariListeSutunu &c : tablo->sutunlar())
            anahtarlar << c.anahtar;
        QCOMPARE(anahtarlar, (QStringList{"sec", "ad", "kod", "tip", "iletisim", "durum", "islem"}));
        e->denetleyici().kolonDegistir(QStringLiteral("bakiye"));
        e->denetleyici().kolonDegistir(QStringLiteral("olmayan"));
    }

    // A page of long names and addresses, every type, a passive account and a balance of seven
    // digits in the room the shell leaves a 1100×700 window and a 1400×860 one, all columns shown
    // or the contact hidden: the list does not scroll sideways (its row buttons in view), every
    // code, type, balance and state is drawn whole, the name and the contact keep a width to be
    // read in, and the captions stay on one line.
    void tabloSigar_data() {
        QTest::addColumn<QSize>("boyut");
        QTest::addColumn<QString>("gizli");
        QTest::addColumn<int>("esnekEnAz");
        // The sizes are those of the windows less 216 in width and 104 in height: 1100 - 216 = 884
        // and 700 - 104 = 596. With the contact hidden, the name has to get twice the least width.
        QTest::newRow("1100×700") << QSize(884, 596) << QString() << 100;
        QTest::newRow("1100×700, iletişim gizli") << QSize(884, 596) << QStringLiteral("iletisim") << 200;
        QTest::newRow("1400×860") << QSize(1184, 756) << QString() << 200;
    }
    void tabloSigar() {
        QFETCH(QSize, boyut);
        QFETCH(QString, gizli);
        QFETCH(int, esnekEnAz);
        Ortam o;
        // Adds to the plain row the fields that make columns wide: a long address, a telephone and
        // a tax number.
        const auto satir = [](qint64 id, const char *unvan, const char *tip, const char *kod, double bakiye,
                              bool aktif) {
            Json j = satirJson(id, unvan, aktif, bakiye);
            j["cari_tipi"] = tip;
            j["cari_kodu"] = kod;
            j["telefon"] = "0548 511 25 24";
            j["email"] = "muhasebe@aslanotelcilikturizm.com.tr";
            j["vergi_no"] = "4381475334";
            return j;
        };
        const Json sayfa{
            {"items",
             {satir(1, "Aslan Otelcilik San. ve Tic. A.Ş.", "her_ikisi", "H-0027", -140155.92, true),
              satir(2, "Güneş Lokantası", "tedarikci", "T-0063", 1265427.37, false),
              satir(3, "Ahmet Arslan", "musteri", "M-0112", 0, true)}},
            {"sayfa", 1},
            {"toplam", 3},
            {"sayfa_boyutu", 25},
            {"sayfa_sayisi", 1}};
        // Replaces the paging answer of the Ortam with three fixed rows, so it has to come before
        // the screen sends its first request.
        o.sunucu.zarfYanitla("GET", kApi + "/cari", 200, true, QString(), sayfa);
        auto e = o.ekran();
        QVERIFY(e);
        e->resize(boyut);
        e->show();
        QVERIFY(yuklendi(*e));
        if (!gizli.isEmpty()) {
            e->denetleyici().kolonDegistir(gizli);
            // One of the eight columns is hidden; the wait makes sure that the table has been
            // rebuilt before it is measured.
            QTRY_VERIFY(e->findChild<CariListeTablosu *>()->sutunlar().size() == 7);
        }
        DpxTablo *t = nullptr;
        // The loaded page is not enough to measure by: the table must also be visible and hold all
        // three rows.
        QTRY_VERIFY((t = bul<DpxTablo>(e.get(), "cari-tablo")) && t->isVisible() &&
                    t->tabloModeli()->veriSatiriSayisi() == 3);
        // Lets pending layout work finish, so that final widths are measured.
        QTest::qWait(50);
        const QString sigmiyor = tabloSigmiyor(*t, esnekEnAz);
        // The helper returns a description of what does not fit, and an empty text when all does;
        // the description becomes the failure message.
        QVERIFY2(sigmiyor.isEmpty(), qPrintable(sigmiyor));
        QVERIFY(!basligiIkiSatir(*t));
    }

    // Rights decide the header's buttons, the row menu, the pencil and Ctrl+N.
    void yetkiler_data() {
        QTest::addColumn<QStringList>("izinler");
        QTest::addColumn<bool>("aktif");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<bool>("yeniDugmesi");
        QTest::addColumn<bool>("otoDugmesi");
        // These entries appear together with the edit right. The keys with a number or a type
        // after the colon are the choices of a submenu.
        const QStringList duzenleme{"duzenle", "tahsilat", "odeme",       "acik-kapat",    "oto:0",
                                    "oto:1",   "oto:2",    "tip:musteri", "tip:tedarikci", "tip:her_ikisi"};
        QTest::newRow("hepsi, aktif")
            << kHepsi << true << (QStringList{"detay"} + duzenleme + QStringList{"pasif"}) << true << true;
        // A passive account swaps "pasif" for "aktif" and also gets "kalici", the permanent
        // delete, which is thus not offered while the account is active.
        QTest::newRow("hepsi, pasif")
            << kHepsi << false << (QStringList{"detay"} + duzenleme + QStringList{"aktif", "kalici"}) << true
            << true;
        QTest::newRow("silmesiz, aktif") << QStringList{"customers.view", "customers.edit"} << true
                                         << (QStringList{"detay"} + duzenleme) << false << true;
        // Making an account active again is still offered without the delete right, while the
        // permanent delete is gone.
        QTest::newRow("silmesiz, pasif")
            << QStringList{"customers.view", "customers.edit"} << false
            << (QStringList{"detay"} + duzenleme + QStringList{"aktif"}) << false << true;
        // The reverse case: with the delete right but no edit right, the permanent delete is there
        // and "aktif" is not.
        QTest::newRow("yalnız silme, pasif") << QStringList{"customers.view", "customers.delete"} << false
                                             << QStringList{"detay", "kalici"} << false << false;
        QTest::newRow("yalnız görüntüleme")
            << QStringList{"customers.view"} << true << QStringList{"detay"} << false << false;
    }
    void yetkiler() {
        QFETCH(QStringList, izinler);
        QFETCH(bool, aktif);
        QFETCH(QStringList, menu);
        QFETCH(bool, yeniDugmesi);
        QFETCH(bool, otoDugmesi);
        Ortam o(izinler);
        auto e = o.ekran(QStringLiteral("/musteriler?tip=tedarikci"));
        e->resize(1300, 900);
        e->show();
        QVERIFY(yuklendi(*e));
        // The menu is worked out from a row and the rights alone, so a row built by hand is enough
        // and need not be in the loaded list.
        CariSatiri satir;
        satir.id = 3;
        satir.aktif = aktif;
        QCOMPARE(menuAnahtarlari(cariSatirMenusu(satir, e->denetleyici().yetki())), menu);
        QCOMPARE(bul<DpxDugme>(e.get(), "cari-yeni") != nullptr, yeniDugmesi);
        QCOMPARE(bul<DpxDugme>(e.get(), "cari-oto-firma") != nullptr, otoDugmesi);

        // Shortcuts reach only the active window, so without this wait the key presses below could
        // be lost.
        e->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.get()));
        SeciliRota &rota = o.auth.kapsayici.al<SeciliRota>();
        const QString once = rota.deger();
        QTest::keySequence(e.get(), QKeySequence(Qt::CTRL | Qt::Key_N));
        // The second press comes from inside the search field, which must not swallow the
        // shortcut.
        QTest::keyClick(e->aramaAlani()->alan(), Qt::Key_N, Qt::ControlModifier);
        // The new account takes over the type being filtered. Without the create right the route
        // has to stay exactly as it was.
        QCOMPARE(rota.deger(), yeniDugmesi ? QStringLiteral("/musteriler/yeni?tip=tedarikci") : once);
    }

    void yuklemeHatasi_data() {
        QTest::addColumn<QString>("adim");
        QTest::newRow("ilk yükleme") << QStringLiteral("ilk");
        QTest::newRow("tazele") << QStringLiteral("tazele");
        QTest::newRow("sonraki sayfa") << QStringLiteral("sayfa");
    }
    // A failed first load shows the error card; a failed reload or page change keeps the rows on
    // screen with the note above them.
    void yuklemeHatasi() {
        QFETCH(QString, adim);
        Ortam o;
        // Called before the screen opens for a failed first load, and after a good load for the
        // other two cases; the difference decides what the user sees.
        const auto bozuk = [&o] {
            o.sunucu.jsonYanitla("GET", kApi + "/cari", 400,
                                 Json{{"success", false}, {"message", "Liste okunamadı."}});
        };
        if (adim == u"ilk")
            bozuk();
        auto e = o.ekran();
        e->show();
        CariListeDenetleyici &d = e->denetleyici();
        if (adim == u"ilk") {
            // Waits for the card and not for a loaded page, because after a failed first load
            // there is no page to wait for.
            QVERIFY(
                QTest::qWaitFor([&] { return bul<QWidget>(e.get(), "cari-liste-hata") != nullptr; }, 5000));
            QVERIFY(!d.sonSayfa());
            QVERIFY(!bul<QWidget>(e.get(), "cari-liste-uyari"));
            return;
        }
        QVERIFY(yuklendi(*e));
        // Shows that the note is not there before the failure, so the one found later must come
        // from the failed request.
        QVERIFY(!bul<QWidget>(e.get(), "cari-liste-uyari"));
        bozuk();
        if (adim == u"tazele")
            d.tazele();
        else
            d.sayfayaGit(2);
        QVERIFY(QTest::qWaitFor([&] { return bul<QWidget>(e.get(), "cari-liste-uyari") != nullptr; }, 5000));
        QVERIFY(!bul<QWidget>(e.get(), "cari-liste-hata"));
        QCOMPARE(d.sonSayfa()->satirlar.size(), 25);
        // Also holds after the failed move to page 2: the rows on screen are still the 25 of page
        // 1, beginning with account 1.
        QCOMPARE(d.sonSayfa()->satirlar.first().id, 1);
        QVERIFY(bul<QWidget>(e.get(), "cari-liste-karti"));
    }

    // GET "/cari" refused: the header and the no-right card only; another user sees the list.
    void yetkiReddi() {
        Ortam o;
        o.sunucu.jsonYanitla("GET", kApi + "/cari", 403,
                             Json{{"success", false}, {"message", "Bu işlem için yetkiniz yok."}});
        auto e = o.ekran();
        e->show();
        QVERIFY(QTest::qWaitFor([&] { return bul<QWidget>(e.get(), "cari-yetki-yok") != nullptr; }, 5000));
        QVERIFY(!bul<QWidget>(e.get(), "cari-filtre-paneli"));
        QVERIFY(!bul<QWidget>(e.get(), "cari-liste-karti"));
        // The refused screen is closed before the session changes, so what follows is seen by a
        // new screen only.
        e.reset();

        // Sets the answer right again for the next user; the page is fixed at 1 because the screen
        // opens there.
        o.sunucu.isle("GET", kApi + "/cari", [&o](const AlinanIstek &i) {
            return Yanit::zarf(200, true, QString(),
                               sayfaJson(1, std::max(1, i.sorguDegeri("limit").toInt()), o.toplam));
        });
        QVERIFY(bekle(o.oturum.logout()));
        // Another id signs in, and the refusal met by the first user must not carry over to this
        // one.
        QVERIFY(o.girisYap(kHepsi, 2));
        auto yeni = o.ekran();
        yeni->show();
        QVERIFY(yuklendi(*yeni));
        QVERIFY(!bul<QWidget>(yeni.get(), "cari-yetki-yok"));
        QVERIFY(bul<QWidget>(yeni.get(), "cari-liste-karti"));
    }

    // The CSV of three rows, byte for byte: BOM, ";", CR LF, guarded text, the balance bare.
    void csvBaytlari() {
        CariSatiri a;
        // A text beginning with =, @, + or a tab could be taken for a formula by a spreadsheet.
        // Such fields get a leading apostrophe, as the expected lines below show.
        a.unvan = QStringLiteral("=SUM(A1)");
        a.cariKodu = QStringLiteral("@x");
        // A negative amount also begins with a sign, but it is written by the program and gets no
        // apostrophe: "-1.234,50".
        a.bakiye = -1234.5;
        CariSatiri b;
        b.unvan = QStringLiteral("\tSekme");
        b.cariTipi = QStringLiteral("tedarikci");
        b.telefon = QStringLiteral("+90 555");
        b.aktif = false;
        CariSatiri c;
        c.unvan = QStringLiteral("Ali \"Usta\"");
        c.cariTipi = QStringLiteral("her_ikisi");
        c.eposta = QStringLiteral("a@b.c");
        c.bakiye = 0.5;
        const QByteArray beklenen = "\xEF\xBB\xBF"
                                    "\"Cari Adı\";\"Cari Kodu\";\"Tipi\";\"Vergi "
                                    "No\";\"Telefon\";\"E-posta\";\"Bakiye\";\"Durum\"\r\n";
        const QByteArray bayt = cariListeCsvMetni({a, b, c}).toUtf8();
        QVERIFY2(bayt.startsWith(beklenen), bayt.constData());
        const QList<QByteArray> satirlar = bayt.mid(beklenen.size()).split('\n');
        // Splitting at the line feed leaves the carriage return at the end of each row, and one
        // empty piece after the last: three rows give four pieces.
        QCOMPARE(satirlar.size(), 4);
        QCOMPARE(satirlar[3], QByteArray());
        QCOMPARE(satirlar[0],
                 QByteArray("\"'=SUM(A1)\";\"'@x\";\"Müşteri\";\"\";\"\";\"\";\"-1.234,50\";\"Aktif\"\r"));
        // A balance that was never set is written as "0,00", not left empty.
        QCOMPARE(satirlar[1],
                 QByteArray("\"'\tSekme\";\"\";\"Tedarikçi\";\"\";\"'+90 555\";\"\";\"0,00\";\"Pasif\"\r"));
        // Quotes inside a field are doubled, the CSV way of keeping them from ending the field.
        QCOMPARE(
            satirlar[2],
            QByteArray("\"Ali \"\"Usta\"\"\";\"\";\"Her İkisi\";\"\";\"\";\"a@b.c\";\"0,50\";\"Aktif\"\r"));
    }

    // The export: suffix appended, the question before appending onto an existing file, the
    // toast count; a cancelled dialog writes nothing.
    void csvKaydi_data() {
        QTest::addColumn<QString>("secilen");
        QTest::addColumn<bool>("varOlan");
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<QString>("yazilan"); // empty: nothing written
        QTest::newRow("uzantısız") << "rapor" << false << true << "rapor.csv";
        // The suffix is recognised in capitals too, so the name is kept and no second one is
        // added.
        QTest::newRow("büyük harfli uzantı") << "RAPOR.CSV" << false << true << "RAPOR.CSV";
        // The chosen name was "rapor", but the file that would be overwritten is "rapor.csv".
        // Because the suffix is added after the dialog, the program has to ask by itself.
        QTest::newRow("var olana eklenen, evet") << "rapor" << true << true << "rapor.csv";
        QTest::newRow("var olana eklenen, hayır") << "rapor" << true << false << "";
        QTest::newRow("vazgeçildi") << "" << false << true << "";
    }
    void csvKaydi() {
        QFETCH(QString, secilen);
        QFETCH(bool, varOlan);
        QFETCH(bool, cevap);
        QFETCH(QString, yazilan);
        QTemporaryDir dizin;
        // An empty path stands for a cancelled dialog. It is kept empty here because joining it to
        // the folder would give the folder's own path.
        const QString yol = secilen.isEmpty() ? QString() : dizin.filePath(secilen);
        if (varOlan) {
            QFile f(dizin.filePath(QStringLiteral("rapor.csv")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("eski");
        }
        QString onerilen;
        int soruldu = 0;
        // These stand in for the file dialog and the overwrite question and answer at once. They
        // refer to local variables, which is fine because the export is waited for before the test
        // ends.
        cariKayitSorulari() = {[&](QWidget *, QString ad) -> QCoro::Task<QString> {
                                   onerilen = ad;
                                   co_return yol;
                               },
                               [&](QWidget *, QString) -> QCoro::Task<bool> {
                                   ++soruldu;
                                   co_return cevap;
                               }};
        Ortam o;
        auto e = o.ekran();
        QVERIFY(yuklendi(*e));
        CariListeDenetleyici &d = e->denetleyici();
        // The whole page is passed to the export below, yet only these three rows may be written:
        // a selection narrows it down.
        for (qint64 id : {2, 4, 5})
            d.satirSec(id, true);
        QSignalSpy kaydedildi(&e->csv(), &CariListeCsv::kaydedildi);
        QVERIFY(bekle(e->csv().disaAktar(d.sonSayfa()->satirlar)));
        QCOMPARE(onerilen, cariListeCsvAdi(QDate::currentDate()));
        QCOMPARE(soruldu, varOlan ? 1 : 0);
        // The saving flag must be lowered on each way out, including a cancelled dialog and a
        // refused overwrite.
        QVERIFY(!d.kaydediliyor());
        if (yazilan.isEmpty()) {
            QCOMPARE(kaydedildi.size(), 0);
            if (varOlan) {
                QFile f(dizin.filePath(QStringLiteral("rapor.csv")));
                QVERIFY(f.open(QIODevice::ReadOnly));
                // A refused overwrite has to leave the old content untouched, so the file may not
                // be opened for writing before the answer.
                QCOMPARE(f.readAll(), QByteArray("eski"));
            }
            return;
        }
        QCOMPARE(kaydedildi.size(), 1);
        QCOMPARE(kaydedildi[0][0].toString(), dizin.filePath(yazilan));
        QCOMPARE(kaydedildi[0][1].toInt(), 3);
        QFile f(dizin.filePath(yazilan));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // One header and three rows, each ended by a carriage return and line feed, make four.
        QCOMPARE(f.readAll().count("\r\n"), 4);
    }

    void pencere_data() {
        QTest::addColumn<int>("sayfa");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("beklenen");
        // The window reaches two pages to either side of the current one, 8 to 12 around 10, and
        // adds the first and the last page. A gap is shown only where pages are missing.
        QTest::newRow("ortada") << 10 << 20 << "1 … 8 9 10 11 12 … 20";
        QTest::newRow("başta") << 1 << 5 << "1 2 3 … 5";
        QTest::newRow("boşluksuz") << 2 << 4 << "1 2 3 4";
        QTest::newRow("tek") << 1 << 1 << "1";
    }
    void pencere() {
        QFETCH(int, sayfa);
        QFETCH(int, n);
        QFETCH(QString, beklenen);
        QStringList p;
        // An empty optional in the list stands for a gap.
        for (const auto &s : DpxSayfalama::pencere(sayfa, n))
            p << (s ? QString::number(*s) : QStringLiteral("…"));
        QCOMPARE(p.join(QLatin1Char(' ')), beklenen);
    }

    // The pager's text and which buttons work.
    void sayfalama() {
        int gidilen = 0;
        // The pager shows the numbers it is given: 51 to 75 is the third page of 25, and the total
        // is only printed.
        DpxSayfalama son(
            {.sayfa = 3, .sayfaSayisi = 3, .toplam = 2350, .bas = 51, .bit = 75, .sayfaDegisti = [&](int n) {
                 gidilen = n;
             }});
        QCOMPARE(son.sayimMetni(), QStringLiteral("Toplam 2.350 kayıt · 51–75 arası"));
        // Without a handler for the page size there is nothing to choose, so the selector is not
        // made.
        QVERIFY(!son.boyutSecici());
        const auto d = son.dugmeler();
        // Two buttons, the three page numbers and two more make seven. On the last page the
        // closing pair is off, while the first pair still leads back.
        QCOMPARE(d.size(), 7);
        QVERIFY(d[0]->isEnabled() && d[1]->isEnabled());
        QVERIFY(!d[5]->isEnabled() && !d[6]->isEnabled());
        d[0]->click();
        QCOMPARE(gidilen, 1);
        DpxSayfalama bos({.toplam = 0, .boyut = 25, .boyutDegisti = [](int) {
                          }});
        QCOMPARE(bos.sayimMetni(), QStringLiteral("Toplam 0 kayıt"));
        QVERIFY(bos.dugmeler().isEmpty());
        // An empty list has no page buttons but keeps the size selector, since a handler for it
        // was given.
        QVERIFY(bos.boyutSecici());
    }

    void avatarVeEposta() {
        QCOMPARE(cariAvatarRenkleri(-3), cariAvatarRenkleri(3));
        // The colours repeat after eight, so 8 gets those of 0, and a negative id those of its
        // positive twin.
        QCOMPARE(cariAvatarRenkleri(8), cariAvatarRenkleri(0));
        // The smallest 64-bit number has no positive counterpart, so simply changing its sign
        // would overflow. As a multiple of 8 it has to land on the colours of 0.
        QCOMPARE(cariAvatarRenkleri(std::numeric_limits<qint64>::min()), cariAvatarRenkleri(0));
        const QUrl u = cariEpostaAdresi(QStringLiteral("a?cc=x@y.z&subject=hi"));
        QCOMPARE(u.scheme(), QStringLiteral("mailto"));
        QCOMPARE(u.path(), QStringLiteral("a?cc=x@y.z&subject=hi"));
        // The address comes from account data, so its question mark is encoded and stays part of
        // the recipient; otherwise the mail program would take cc and subject from it.
        QVERIFY(!u.hasQuery());
        QVERIFY(u.toEncoded().contains("%3F"));
    }

    void kartYerlesimi_data() {
        QTest::addColumn<qreal>("genislik");
        QTest::addColumn<int>("sutun");
        QTest::addColumn<qreal>("kart");
        // Cards are 12 apart: four columns in 1000 leave (1000 - 3 * 12) / 4 = 241 each, and five
        // in 1200 leave (1200 - 4 * 12) / 5 = 230.4. A narrow room still gets one card of full
        // width.
        QTest::newRow("1000") << 1000.0 << 4 << 241.0;
        QTest::newRow("1200") << 1200.0 << 5 << 230.4;
        QTest::newRow("180") << 180.0 << 1 << 180.0;
    }
    void kartYerlesimi() {
        QFETCH(qreal, genislik);
        QFETCH(int, sutun);
        QFETCH(qreal, kart);
        const CariKartYerlesimi y = CariKartYerlesimi::hesapla(genislik);
        QCOMPARE(y.sutun, sutun);
        QCOMPARE(y.genislik, kart);
    }

    // The cards' values and second lines; money only when the server sent it.
    void ozetKartlari() {
        CariOzet o;
        o.toplam = 17;
        o.musteri = 13;
        o.tedarikci = 4;
        o.herIkisi = 3;
        const auto k = cariOzetKartlari(o);
        // Accounts of both types are included in each count, so they are taken off again: 13 - 3 =
        // 10 customers only, and 4 - 3 = 1 suppliers only.
        QCOMPARE(k[0].alt, QStringLiteral("Müşteri: <b>10</b> · Tedarikçi: <b>1</b> · Her ikisi: <b>3</b>"));
        QCOMPARE(k[1].alt, QStringLiteral("%0 aktif · Pasif: <b>0</b>"));
        // bakiyeVar is still false here, so a dash without a colour is shown instead of a balance
        // of 0.
        QCOMPARE(k[2].deger, QStringLiteral("—"));
        QVERIFY(!k[2].renk);
        // With no account of both types the third part of the line disappears, and the counts are
        // shown unchanged.
        o.herIkisi = 0;
        o.musteri = 2;
        // -0.003 is zero once rounded to two decimals, so the card must take the neutral colour
        // although the number is negative.
        o.net = -0.003;
        o.bakiyeVar = true;
        const auto m = cariOzetKartlari(o);
        QCOMPARE(m[0].alt, QStringLiteral("Müşteri: <b>2</b> · Tedarikçi: <b>4</b>"));
        QCOMPARE(m[2].renk, std::optional<QColor>(QColor(0x64, 0x74, 0x8B)));
        // No summary at all, as before it has loaded, gives dashes and empty second lines.
        const auto yok = cariOzetKartlari(std::nullopt);
        QCOMPARE(yok[0].deger, QStringLiteral("—"));
        QVERIFY(yok[0].alt.isEmpty());
    }

    void tumunuSecKutusu() {
        QList<CariSatiri> satirlar;
        for (int i = 1; i <= 3; ++i) {
            CariSatiri s;
            s.id = i;
            satirlar << s;
        }
        QCOMPARE(cariTumunuSecDurumu(satirlar, {}), Qt::Unchecked);
        QCOMPARE(cariTumunuSecDurumu(satirlar, {1}), Qt::PartiallyChecked);
        // The selected id is not on this page, yet the box is partly checked: a selection that is
        // not empty never shows as unchecked.
        QCOMPARE(cariTumunuSecDurumu(satirlar, {99}), Qt::PartiallyChecked);
        QCOMPARE(cariTumunuSecDurumu(satirlar, {1, 2, 3}), Qt::Checked);
    }
};

} // namespace tst_cari_liste

#include "tests/destek/test_kaydi.h"
// Widgets need a full QApplication, which this macro creates; initTestCase relies on it when it
// casts the application instance.
QTEST_MAIN(tst_cari_liste::TstCariListe)
#include "tst_cari_liste.moc"
