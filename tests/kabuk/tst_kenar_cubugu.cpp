/*
 * Checks the sidebar in two layers: the functions in the kenar namespace are called on a parsed
 * sample menu, and the widgets are then driven by clicks, hovers and route changes. For the
 * widgets, Ortam scripts a menu answer on a local server, lets MenuDurumu fetch it into a
 * container and hands that container to KenarCubugu, which follows the route, the narrow flag, the
 * summary and the live count found there. Tests mostly build the sidebar after the menu has
 * arrived, and wait for folding and width animations before relying on row positions. Two things
 * outlive a single test: the temporary folder with the stored menu, and the narrow flag, which
 * init() resets.
 */
#include "app/ekranlar/destek/destek_okunmamis_canli.h"
#include "app/ekranlar/menu_durumu.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/kabuk/kabuk_durumu.h"
#include "app/kabuk/kenar_acilir_panel.h"
#include "app/kabuk/kenar_basligi.h"
#include "app/kabuk/kenar_cubugu.h"
#include "app/kabuk/kenar_kartlari.h"
#include "app/kabuk/kenar_listesi.h"
#include "app/kabuk/kenar_ogeleri.h"
#include "app/kabuk/ust_cubuk_ozeti_notifier.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "demo_sunucu/demo_sunucu.h"
#include "platform/bellek_korumali_depo.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/boyama_sayaci.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kenar_cubugu {

namespace {

// The label is set to the key, so a test can name an item by its key and still recognise it in
// what the sidebar shows. An open item is the default; a closed one needs the fourth argument.
Json alt(const char *anahtar, const char *rota, bool acik = true) {
    return Json{{"anahtar", anahtar}, {"etiket", anahtar}, {"rota", rota}, {"acik", acik}};
}

// Like alt(), this repeats the key as the label. A module without altlar gets an empty array,
// which makes it a direct link instead of a row that folds.
Json modul(const char *anahtar, const char *grup, const char *rota, Json altlar = Json::array(),
           bool acik = true) {
    // The icon is left empty because the tests find rows by their boxes, not by their pictures.
    return Json{{"anahtar", anahtar}, {"etiket", anahtar}, {"rota", rota},    {"grup", grup},
                {"acik", acik},       {"ikon_svg", ""},    {"altlar", altlar}};
}

// Modules a and b of group g1 with sub lists, c of g2 without, d of g1 again; e-commerce closed.
Json ornekMenu() {
    // The separator has a route of its own although nothing may open it. That lets the tests show
    // that "/ayrac" matches no module, marks nothing active and is not reached by a click.
    Json ayrac = alt("ayrac", "/ayrac");
    ayrac["ayrac"] = true;
    // Closed, but with a setup route: a click is expected to go to "/ayarlar/kur" and not to
    // "/a/kur". The item "a-kapali" below is closed without one and so leads nowhere.
    Json kurulumlu = alt("a-kur", "/a/kur", false);
    kurulumlu["kurulum_gerekli"] = true;
    kurulumlu["kurulum_rota"] = "/ayarlar/kur";
    // The key of this item is the one under which baglantili() files its connection record; the
    // two must stay equal, or the connection tests would find no record for the channel.
    Json kanal = alt("et-n11", "/pazaryeri/n11");
    kanal["pazaryeri"] = "n11";
    // Gaps here are deliberate. Only g1 has a label, so g2 must fall back to its key, and the
    // support block has an empty route and label, so the card must supply its own. The unread
    // count 4 is what the card shows while no live count exists. Tests reach modules by position:
    // a 0, b 1, c 2, eticaret 3, d 4.
    return Json{
        {"surum", "t1"},
        {"firma", {{"ad", "Deneme A.Ş."}, {"logo_url", ""}}},
        {"destek", {{"rota", ""}, {"etiket", ""}, {"okunmamis", 4}}},
        {"gruplar", Json::array({{{"anahtar", "g1"}, {"etiket", "Birinci"}}})},
        {"moduller",
         Json::array({modul("a", "g1", "/a",
                            Json::array({alt("a1", "/a/1"), ayrac, alt("a2", "/a/2?x=1"), kurulumlu,
                                         alt("a-kapali", "/a/k", false)})),
                      modul("b", "g1", "/b", Json::array({alt("b1", "/b/1"), kanal})), modul("c", "g2", "/c"),
                      modul("eticaret", "g1", "/eticaret", Json::array({alt("e1", "/e/1")}), false),
                      modul("d", "g1", "/d", Json::array(), false)})}};
}

// The parse result is dereferenced without a check, so the argument has to be a menu that parses;
// this is meant for ornekMenu() and small changes to it.
SunucuMenuAgaci agac(const Json &json) {
    return *SunucuMenuAgaci::fromJson(json);
}

// A summary holding nothing but the channel's connection record. With false the record exists and
// says "not connected", which the sidebar treats differently from having no summary at all.
std::optional<UstCubukOzeti> baglantili(bool bagli) {
    return UstCubukOzeti::json(Json{{"mp_baglanti", {{"et-n11", {{"bagli", bagli}}}}}});
}

// The tooltip a hover at nokta of w brings up, as the pointer resting there would; empty when
// none shows.
QString gosterilenIpucu(QWidget *w, const QPoint &nokta) {
    // The tooltip is a single one for the whole program and may take a moment to go. Without
    // waiting for it, the text of the previous hover could be read as the answer to this one.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
        return QStringLiteral("<eski ipucu kapanmadı>");
    // The event carries the position twice, in the widget's own coordinates and in screen
    // coordinates: the first picks the row, the second places the tooltip.
    QHelpEvent yardim(QEvent::ToolTip, nokta, w->mapToGlobal(nokta));
    QApplication::sendEvent(w, &yardim);
    // A short turn of the event loop before looking, so that a tooltip which was asked for has
    // come up and one which was withdrawn has gone.
    QTest::qWait(20);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Turns "no route" into a visible word, so data rows can expect it in an ordinary string column
// and a failure prints something readable. An empty route stays distinct from a missing one.
QString rotaMetni(const std::optional<QString> &r) {
    return r.value_or(QStringLiteral("<yok>"));
}

// A file that cannot be opened gives a null Json instead of an error, so a missing demo file shows
// up later, when the menu or the summary built from it lacks what the test looks for.
Json dosyaJson(const QString &yol) {
    QFile dosya(yol);
    return dosya.open(QIODevice::ReadOnly) ? jsonOku(dosya.readAll().toStdString()) : Json();
}

// A file of the stand-in server's demo data.
Json demoVerisi(const QString &ad) {
    return dosyaJson(demo::DemoSunucu::varsayilanVeriDizini() + QLatin1Char('/') + ad);
}

// A container over the scripted server with the menu, the route, the narrow flag, the summary
// and the live support count the sidebar reads.
struct Ortam {
    // Declared before the container, so it is destroyed after it: the client and the notifiers in
    // the container go first, while the server they talk to still exists.
    BetikliSunucu sunucu;
    Kapsayici kapsayici;
    // These four pointers own nothing. The objects belong to the container, which takes them as
    // unique_ptr and returns references, so the pointers are valid as long as this Ortam is.
    HttpClient *client = nullptr;
    MenuDurumu *menu = nullptr;
    UstCubukOzetiNotifier *ozet = nullptr;
    DestekOkunmamisCanli *canli = nullptr;

    // Returns with the menu already loaded, so a test can ask for module positions and build a
    // KenarCubugu straight away. Another menuJson needs its own "surum" value, because veriKlasoru
    // may still hold the menu that an earlier test stored.
    explicit Ortam(const QString &veriKlasoru, const Json &menuJson = ornekMenu()) {
        kapsayici.koy<KorumaliDepo>(std::make_unique<BellekKorumaliDepo>());
        // The support module's record gives the support card its live count.
        modulListesiniKoy(kapsayici, {destekKaydi()});
        client = &kapsayici.koy(
            std::make_unique<HttpClient>(kapsayici, sunucu.url(QStringLiteral("/api/mobile"))));
        menu = &kapsayici.koy(std::make_unique<MenuDurumu>(*client, veriKlasoru));
        ozet = &kapsayici.koy(std::make_unique<UstCubukOzetiNotifier>(*client));
        canli = &kapsayici.koy(std::make_unique<DestekOkunmamisCanli>());
        // The answer has to be in place before the user is set and the menu is asked for;
        // otherwise the request would meet a server with nothing to say.
        sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/menu"), 200, true, QString(), menuJson);
        menu->kullaniciAyarla(MenuKimligi{1, 1});
        // Blocks until the fetch has ended. Without it modulIndeksi() could search an empty or
        // stored menu.
        bekle(menu->yenile());
    }
    // Can be called repeatedly in one test. The first call signs the notifier in, which starts the
    // first read; later calls keep the identity and ask for a fresh read through invalidate().
    void ozetYukle(const Json &data) {
        sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/ust-cubuk"), 200, true, QString(), data);
        if (!ozet->kimlik())
            ozet->kimlikAyarla(OturumKimligi{1, 1});
        else
            ozet->invalidate();
        // Compares the content and not just its presence: on a second load the earlier summary may
        // still be there, and a plain has_value() would end the wait too soon.
        QTRY_VERIFY(ozet->deger().has_value() && UstCubukOzeti::json(data) == *ozet->deger());
    }
    SeciliRota &rota() { return kapsayici.al<SeciliRota>(); }
    KenarDar &dar() { return kapsayici.al<KenarDar>(); }
    // Looks the key up in the loaded menu, so tests do not depend on positions when modules are
    // added. Gives -1 for an unknown key, which callers pass on unchecked, so the key must exist
    // in the menu of the test.
    int modulIndeksi(const QString &anahtar) const {
        for (int i = 0; i < menu->agac().moduller.size(); ++i)
            if (menu->agac().moduller[i].anahtar == anahtar)
                return i;
        return -1;
    }
};

} // namespace

// Takes the addresses the program hands to the browser.
class AdresYakalayici : public QObject {
    Q_OBJECT
public:
    // Addresses in the order they arrived, so a test can check that exactly one was opened as well
    // as which one.
    QList<QUrl> adresler;
public Q_SLOTS:
    // QDesktopServices calls this slot by its name, given as the string "ac" in destekMenusu().
    // Renaming it means changing that string too; the compiler does not notice a mismatch.
    void ac(const QUrl &adres) { adresler.append(adres); }
};

// QtTest finds the private slots by itself and runs them in the order declared. A slot ending in
// _data is no test but fills the rows for the test of the same name, which then runs once per row;
// init() runs before each of these runs.
class TstKenarCubugu : public QObject {
    Q_OBJECT
private:
    // One folder for the whole class, so the menu stored by one test is there for the next. That
    // is why tests which change the menu also change its "surum": with the same version the stored
    // menu could be taken for the new one.
    GeciciVeriKlasoru gecici;

private Q_SLOTS:
    void initTestCase();
    void init();

    void rotaninModulu_data();
    void rotaninModulu();
    void aktiflik_data();
    void aktiflik();
    void gruplarTekrarlanir();
    void kapaliModuller();
    void altHedef_data();
    void altHedef();
    void acilirOgelerBaglantiyaBakmaz();
    void acilirYerlesim_data();
    void acilirYerlesim();
    void sinirIcinde_data();
    void sinirIcinde();
    void bosMenu();

    void rotayiIzler();
    void modulTiklamasiKatlar();
    void kesikEtiketIpucu_data();
    void kesikEtiketIpucu();
    void rozetAdiKesmez_data();
    void rozetAdiKesmez();
    void kesikEtiketOlayla_data();
    void kesikEtiketOlayla();
    void genisTiklamalari_data();
    void genisTiklamalari();
    void acikAltListeCizilir();
    void rayIlkIkonuGosterir();
    void raydaAcilir();
    void acilirMaddeSecimi();
    void acilirPencereIcinde();
    void darDegisinceAcilirKapanir();
    void genislikCanlanir();

    void destekKarti_data();
    void destekKarti();
    void destekMenusu();
    void yazilimKarti();
    void kartlarAyniykenBoyanmaz();
    void kartMenuleriPencereIcinde_data();
    void kartMenuleriPencereIcinde();
    void yazilimAdresi_data();
    void yazilimAdresi();

    void resimCiz();
};

// A failure here makes QtTest skip the remaining tests, which is wanted: without a folder the
// stored menu has nowhere to go and the later failures would only mislead.
void TstKenarCubugu::initTestCase() {
    QVERIFY(gecici.gecerli());
}

void TstKenarCubugu::init() {
    // The narrow flag is a setting of this computer: every test starts wide.
    Kapsayici k;
    // The flag is reached through a container of its own, before the test builds one. This also
    // works between data rows, so a row that ended narrow does not hand a rail to the next.
    if (k.al<KenarDar>().deger())
        k.al<KenarDar>().ayarla(false);
}

// A route belongs to a module when it equals the route of one of its sub items, query and letter
// case included: "/a/2?x=1" gives a, while "/a/2" and "/A/1" give nothing. The module's own route
// does not count, so "/a" and "/c" have no module to fold out.
void TstKenarCubugu::rotaninModulu_data() {
    QTest::addColumn<QString>("rota");
    QTest::addColumn<QString>("modul");
    QTest::newRow("alt") << "/a/1"
                         << "a";
    QTest::newRow("sorgulu tam") << "/a/2?x=1"
                                 << "a";
    QTest::newRow("sorgusuz eşleşmez") << "/a/2"
                                       << "<yok>";
    QTest::newRow("ayraç rotası") << "/ayrac"
                                  << "<yok>";
    QTest::newRow("modülün kendi rotası") << "/a"
                                          << "<yok>";
    QTest::newRow("altsız modül") << "/c"
                                  << "<yok>";
    QTest::newRow("harf büyüklüğü") << "/A/1"
                                    << "<yok>";
    QTest::newRow("ikinci modül") << "/b/1"
                                  << "b";
}

void TstKenarCubugu::rotaninModulu() {
    QFETCH(QString, rota);
    QFETCH(QString, modul);
    QCOMPARE(rotaMetni(kenar::rotaninModulu(agac(ornekMenu()), rota)), modul);
}

// Being active is a different question from rotaninModulu(). A module without sub items is active
// on its own route, so "/c" marks c here though it folds nothing out. A module with sub items is
// active through them, so "/a" marks nothing.
void TstKenarCubugu::aktiflik_data() {
    QTest::addColumn<QString>("rota");
    QTest::addColumn<QStringList>("aktifler");
    QTest::newRow("alt") << "/a/1" << QStringList{"a"};
    QTest::newRow("ayraç hiçbir şey") << "/ayrac" << QStringList();
    QTest::newRow("altlı modülün rotası") << "/a" << QStringList();
    QTest::newRow("altsız modül") << "/c" << QStringList{"c"};
}

// Runs the wide list and the rail against the same expectation, so the two forms cannot drift
// apart on which module is lit.
void TstKenarCubugu::aktiflik() {
    QFETCH(QString, rota);
    QFETCH(QStringList, aktifler);
    const SunucuMenuAgaci menu = agac(ornekMenu());
    QStringList genisteAktif, raydaAktif;
    for (const kenar::GenisOge &oge : kenar::genisOgeler(menu, rota, std::nullopt))
        if (oge.tur == kenar::GenisOge::Tur::modul && oge.aktif)
            genisteAktif.append(menu.moduller[oge.modulIndeksi].anahtar);
    for (const kenar::RayOge &oge : kenar::rayOgeleri(menu, rota))
        if (oge.tur == kenar::RayOge::Tur::modul && oge.aktif)
            raydaAktif.append(menu.moduller[oge.modulIndeksi].anahtar);
    QCOMPARE(genisteAktif, aktifler);
    QCOMPARE(raydaAktif, aktifler);
    // Counts the active rows in the sub list of a. On "/a/1" there is exactly one; on "/ayrac" the
    // separator must not light up although its route is equal to the current one.
    int aktifAlt = 0;
    for (const kenar::AltOge &oge : kenar::altListe(menu.moduller[0], rota, std::nullopt))
        aktifAlt += oge.aktif;
    QCOMPARE(aktifAlt, rota == u"/a/1" ? 1 : 0);
}

// g1, g1, g2, g1, g1: the heading of g1 comes back after g2; a group without a label shows its
// key; the rail has a divider at each change of group.
void TstKenarCubugu::gruplarTekrarlanir() {
    const SunucuMenuAgaci menu = agac(ornekMenu());
    QStringList basliklar;
    QList<bool> ilkler;
    for (const kenar::GenisOge &oge : kenar::genisOgeler(menu, QString(), std::nullopt))
        if (oge.tur == kenar::GenisOge::Tur::baslik) {
            basliklar.append(oge.baslik);
            ilkler.append(oge.ilkBaslik);
        }
    // The headings are in Turkish capitals: the small dotted i of "Birinci" becomes "İ". An
    // upper-casing that ignores the language would give "BIRINCI" and fail here.
    QCOMPARE(basliklar, (QStringList{"BİRİNCİ", "G2", "BİRİNCİ"}));
    // The flag belongs to the topmost heading alone. The second "BİRİNCİ" repeats the text but is
    // not the first heading of the list.
    QCOMPARE(ilkler, (QList<bool>{true, false, false}));

    QList<int> ayiricilar;
    // Dividers take up positions of their own in this list: a 0, b 1, divider 2, c 3, divider 4,
    // eticaret 5, d 6. None stands before the first icon, because no group has changed there yet.
    const QList<kenar::RayOge> ray = kenar::rayOgeleri(menu, QString());
    for (int i = 0; i < ray.size(); ++i)
        if (ray[i].tur == kenar::RayOge::Tur::ayirici)
            ayiricilar.append(i);
    // a, b, | c, | eticaret, d
    QCOMPARE(ayiricilar, (QList<int>{2, 4}));
}

// A closed "eticaret" leads to its settings in the wide list and does nothing on the rail; any
// other closed module does nothing anywhere; an open module without sub items navigates.
void TstKenarCubugu::kapaliModuller() {
    // The two hashes are keyed by module key, so the checks below do not depend on headings and
    // dividers, which shift the positions in genisOgeler() and rayOgeleri().
    const SunucuMenuAgaci menu = agac(ornekMenu());
    QHash<QString, std::optional<kenar::Eylem>> genis;
    for (const kenar::GenisOge &oge : kenar::genisOgeler(menu, QString(), std::nullopt))
        if (oge.tur == kenar::GenisOge::Tur::modul)
            genis.insert(menu.moduller[oge.modulIndeksi].anahtar, oge.eylem);
    QCOMPARE(genis.value(QStringLiteral("eticaret")),
             (std::optional<kenar::Eylem>(
                 kenar::Eylem{kenar::Eylem::Tur::git, QStringLiteral("/ayarlar/e-ticaret")})));
    QVERIFY(!genis.value(QStringLiteral("d")).has_value());
    // A module with sub items asks to be folded and carries no direct route of its own to go to;
    // modulTiklamasiKatlar() shows the same with a real click.
    QCOMPARE(genis.value(QStringLiteral("a"))->tur, kenar::Eylem::Tur::modulTikla);

    QHash<QString, std::optional<QString>> ray;
    for (const kenar::RayOge &oge : kenar::rayOgeleri(menu, QString()))
        if (oge.tur == kenar::RayOge::Tur::modul)
            ray.insert(menu.moduller[oge.modulIndeksi].anahtar, oge.hedef);
    QVERIFY(!ray.value(QStringLiteral("eticaret")).has_value());
    QVERIFY(!ray.value(QStringLiteral("d")).has_value());
    QVERIFY(!ray.value(QStringLiteral("a")).has_value()); // reached through its pop-up
    QCOMPARE(ray.value(QStringLiteral("c")), std::optional<QString>(QStringLiteral("/c")));
}

// The target and the dot are decided separately. With no summary the item opens its own route,
// since nothing says it is disconnected, but it gets no dot, since nothing says it is connected. A
// closed item goes to its setup route if it has one, whatever the connection says.
void TstKenarCubugu::altHedef_data() {
    QTest::addColumn<bool>("acik");
    QTest::addColumn<QString>("kurulumRota");
    QTest::addColumn<int>("baglanti"); // -1 no summary, 0 not connected, 1 connected
    QTest::addColumn<QString>("hedef");
    QTest::addColumn<bool>("nokta");
    QTest::newRow("açık bağlı") << true << "" << 1 << "/pazaryeri/n11" << true;
    QTest::newRow("açık bağlı değil") << true << "" << 0 << "/ayarlar/e-ticaret" << false;
    QTest::newRow("özet yok") << true << "" << -1 << "/pazaryeri/n11" << false;
    QTest::newRow("kapalı kurulumlu") << false << "/ayarlar/kur" << 0 << "/ayarlar/kur" << false;
    QTest::newRow("kapalı kurulumsuz") << false << "" << 1 << "<yok>" << false;
}

void TstKenarCubugu::altHedef() {
    QFETCH(bool, acik);
    QFETCH(QString, kurulumRota);
    QFETCH(int, baglanti);
    QFETCH(QString, hedef);
    QFETCH(bool, nokta);
    // Built by hand and not parsed, so a row can set just the fields that decide the target. The
    // key is the one the record in baglantili() is filed under.
    SunucuMenuAlt alt;
    alt.anahtar = QStringLiteral("et-n11");
    alt.rota = QStringLiteral("/pazaryeri/n11");
    alt.acik = acik;
    alt.kurulumRota = kurulumRota;
    // Maps the three-valued column: -1 gives no summary at all, 0 a record with bagli false, 1 a
    // record with bagli true.
    const std::optional<UstCubukOzeti> ozet = baglanti < 0 ? std::nullopt : baglantili(baglanti == 1);
    const std::optional<MpBaglanti> kayit = kenar::baglanti(alt, ozet);
    QCOMPARE(rotaMetni(kenar::altHedef(alt, kayit)), hedef);
    // The dot needs both a record and a positive one. For the row with 0 the record exists, yet
    // the dot stays off.
    QCOMPARE(kayit.has_value() && kayit->bagli, nokta);
    if (!acik)
        QVERIFY(!kayit.has_value()); // only open items carry a connection mark
}

// The rail's pop-up opens the channel's own route even when the summary says it is not connected.
void TstKenarCubugu::acilirOgelerBaglantiyaBakmaz() {
    // Module 1 is b, whose second item is the marketplace channel. The same item is asked for in
    // both forms, so the difference in target comes from the form and not from the data.
    const SunucuMenuAgaci menu = agac(ornekMenu());
    const QList<kenar::AcilirOge> ogeler = kenar::acilirOgeler(menu.moduller[1], QStringLiteral("/b/1"));
    QCOMPARE(ogeler.size(), 2);
    QVERIFY(ogeler[0].aktif);
    QCOMPARE(ogeler[1].hedef, std::optional<QString>(QStringLiteral("/pazaryeri/n11")));
    const QList<kenar::AltOge> genis = kenar::altListe(menu.moduller[1], QString(), baglantili(false));
    QCOMPARE(genis[1].hedef, std::optional<QString>(QStringLiteral("/ayarlar/e-ticaret")));
    // The flag holds for both rows of the list, although b1 itself has no "pazaryeri" value.
    QVERIFY(genis[0].cipliListe && genis[1].cipliListe);
}

// The panel stands 6 pixels right of the icon and 4 above it: 11 + 42 + 6 = 59 and 100 - 4 = 96.
// Ten items are estimated at 44 + 310 = 354 pixels, which from 496 would pass the end of a 600
// pixel window, so the top moves to 600 - 8 - 354 = 238. Thirty items would need a negative top,
// and 8 is the limit. A bare label sits at x + 42 + 10 and y + 4.
void TstKenarCubugu::acilirYerlesim_data() {
    QTest::addColumn<int>("altSayisi");
    QTest::addColumn<int>("ayracSayisi");
    QTest::addColumn<QRectF>("satir");
    QTest::addColumn<qreal>("pencere");
    QTest::addColumn<QPointF>("solUst");
    // 44 + 31 per item + 26 per separator
    QTest::newRow("yalnız etiket") << 0 << 0 << QRectF(11, 100, 42, 42) << 800.0 << QPointF(63, 104);
    QTest::newRow("sığar") << 3 << 1 << QRectF(11, 100, 42, 42) << 800.0 << QPointF(59, 96);
    QTest::newRow("yukarı kayar") << 10 << 0 << QRectF(11, 500, 42, 42) << 600.0
                                  << QPointF(59, 600 - 8 - 354);
    QTest::newRow("en üst 8") << 30 << 0 << QRectF(11, 300, 42, 42) << 500.0 << QPointF(59, 8);
}

void TstKenarCubugu::acilirYerlesim() {
    QFETCH(int, altSayisi);
    QFETCH(int, ayracSayisi);
    QFETCH(QRectF, satir);
    QFETCH(qreal, pencere);
    QFETCH(QPointF, solUst);
    // Only the numbers of items and separators matter to the layout, so the module has no key,
    // label or route. Separators are appended after the items, as their order does not change the
    // height.
    SunucuMenuModul m;
    SunucuMenuAlt madde, ayrac;
    madde.acik = true;
    ayrac.ayrac = true;
    for (int i = 0; i < altSayisi; ++i)
        m.altlar.append(madde);
    for (int i = 0; i < ayracSayisi; ++i)
        m.altlar.append(ayrac);
    const kenar::AcilirYerlesim y = kenar::acilirYerlesim(m, satir, pencere);
    QCOMPARE(y.solUst, solUst);
    QCOMPARE(y.yalnizEtiket, altSayisi + ayracSayisi == 0);
    // Width and greatest height are checked for a panel with rows only. The height limit leaves 8
    // pixels above and 8 below, hence the window's height less 16.
    if (!y.yalnizEtiket) {
        QCOMPARE(y.genislik, 236.0);
        QCOMPARE(y.enFazlaYukseklik, pencere - 16);
    }
}

// The box is moved, never resized. Past the bottom it goes to 300 - 8 - 100 = 192, past the right
// edge to 400 - 8 - 100 = 292. A box of 500 does not fit at all: the top limit then wins over the
// bottom one, so it starts at 8 and runs out below, where its beginning stays visible.
void TstKenarCubugu::sinirIcinde_data() {
    QTest::addColumn<QRect>("kutu");
    QTest::addColumn<QRect>("beklenen");
    // inside (0, 0, 400, 300) with 8 to spare
    QTest::newRow("sığıyor") << QRect(50, 40, 100, 100) << QRect(50, 40, 100, 100);
    QTest::newRow("alttan taşar") << QRect(50, 250, 100, 100) << QRect(50, 192, 100, 100);
    QTest::newRow("sağdan taşar") << QRect(350, 40, 100, 100) << QRect(292, 40, 100, 100);
    QTest::newRow("üstten taşar") << QRect(50, -30, 100, 100) << QRect(50, 8, 100, 100);
    QTest::newRow("fazla yüksek") << QRect(50, 100, 100, 500) << QRect(50, 8, 100, 500);
}

void TstKenarCubugu::sinirIcinde() {
    QFETCH(QRect, kutu);
    QFETCH(QRect, beklenen);
    QCOMPARE(kenar::sinirIcinde(kutu, QRect(0, 0, 400, 300), 8), beklenen);
}

// An empty menu is what the sidebar has before the first answer arrives, so both item lists and
// the widget must cope with having no rows.
void TstKenarCubugu::bosMenu() {
    const SunucuMenuAgaci bos;
    QVERIFY(kenar::genisOgeler(bos, QStringLiteral("/x"), std::nullopt).isEmpty());
    QVERIFY(kenar::rayOgeleri(bos, QStringLiteral("/x")).isEmpty());
    KenarListesi liste;
    liste.ayarla(bos, QStringLiteral("/x"), std::nullopt, false, std::nullopt, false);
    // Less than the 30 pixels of one sub item row, so what remains can be margin but not a row.
    QVERIFY(liste.icerikYuksekligi() < 30);
    liste.resize(215, 300);
    liste.grab(); // paints without rows
}

// Created on a sub item's route, the sidebar folds its module out; another module's route
// moves the fold; a route of no sub item leaves it.
void TstKenarCubugu::rotayiIzler() {
    Ortam o(gecici.veriKlasoru());
    o.rota().git(QStringLiteral("/a/1"));
    // The route is set before the sidebar exists, so this first check covers what the constructor
    // does; the later ones cover route changes while it is alive.
    KenarCubugu kenar(o.kapsayici);
    QCOMPARE(kenar.genisletilen(), std::optional<QString>(QStringLiteral("a")));
    o.rota().git(QStringLiteral("/b/1"));
    QCOMPARE(kenar.genisletilen(), std::optional<QString>(QStringLiteral("b")));
    o.rota().git(QStringLiteral("/b"));
    QCOMPARE(kenar.genisletilen(), std::optional<QString>(QStringLiteral("b")));
    o.rota().git(QStringLiteral("/ayrac"));
    QCOMPARE(kenar.genisletilen(), std::optional<QString>(QStringLiteral("b")));
}

void TstKenarCubugu::modulTiklamasiKatlar() {
    Ortam o(gecici.veriKlasoru());
    // A route outside the menu, so no module is folded out at the start and the first click has
    // something to open.
    o.rota().git(QStringLiteral("/dashboard"));
    KenarCubugu kenar(o.kapsayici);
    kenar.resize(KenarCubugu::kGenislik, 700);
    kenar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kenar));
    QVERIFY(!kenar.genisletilen());
    KenarListesi *liste = kenar.liste();
    const int a = o.modulIndeksi(QStringLiteral("a"));
    // A folded module has empty boxes for its sub items. The tests use this to tell folded from
    // open without looking at the painting.
    QVERIFY(liste->altKutusu(a, 0).isEmpty());
    QTest::mouseClick(liste, Qt::LeftButton, {}, liste->modulKutusu(a).center());
    QCOMPARE(kenar.genisletilen(), std::optional<QString>(QStringLiteral("a")));
    QCOMPARE(o.rota().deger(), QStringLiteral("/dashboard")); // folding navigates nowhere
    QTRY_COMPARE(liste->altKutusu(a, 0).height(), 30);        // folded open after its animation
    // The second click takes the module's box anew instead of keeping the earlier one, as folding
    // changes the layout of the list.
    QTest::mouseClick(liste, Qt::LeftButton, {}, liste->modulKutusu(a).center());
    QVERIFY(!kenar.genisletilen());
    QTRY_VERIFY(liste->altKutusu(a, 0).isEmpty());
    // A module without sub items opens its own route.
    QTest::mouseClick(liste, Qt::LeftButton, {},
                      liste->modulKutusu(o.modulIndeksi(QStringLiteral("c"))).center());
    QCOMPARE(o.rota().deger(), QStringLiteral("/c"));
}

void TstKenarCubugu::kesikEtiketIpucu_data() {
    QTest::addColumn<QString>("etiket");
    QTest::addColumn<bool>("ipucu");
    QTest::newRow("sığan") << "Zelpa Market" << false;
    QTest::newRow("kesilen") << "Zelpa Market İstatistikleri ve Raporları" << true;
}

// A label the sidebar cuts shows whole in its row's tooltip; one that fits has none.
void TstKenarCubugu::kesikEtiketIpucu() {
    QFETCH(QString, etiket);
    QFETCH(bool, ipucu);
    Json menu = ornekMenu();
    // Position 2 is c, which has no sub items. It shares the label change with nothing else, and
    // it is looked up by key below, since the key stays "c".
    menu["moduller"][2]["etiket"] = etiket.toStdString();
    menu["surum"] = ipucu ? "t-kesik" : "t-sigan"; // not the stored menu of another test
    Ortam o(gecici.veriKlasoru(), menu);
    o.rota().git(QStringLiteral("/dashboard"));
    KenarCubugu kenar(o.kapsayici);
    kenar.resize(KenarCubugu::kGenislik, 700);
    kenar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kenar));
    KenarListesi *liste = kenar.liste();
    const QRect kutu = liste->modulKutusu(o.modulIndeksi(QStringLiteral("c")));
    QVERIFY(!kutu.isEmpty());
    (void)liste->grab(); // a paint, as the screen shows it
    // Asks the list directly, at the middle of the row; kesikEtiketOlayla() takes the longer way
    // through a real tooltip event.
    QCOMPARE(liste->ipucu(QPointF(kutu.x() + kutu.width() / 2.0, kutu.center().y())),
             ipucu ? etiket : QString());
}

// The row where both fit expects an empty tooltip. Where the pill would cost the name its end, the
// tooltip holds the name and the pill's words, joined by " · ".
void TstKenarCubugu::rozetAdiKesmez_data() {
    QTest::addColumn<QString>("etiket");
    QTest::addColumn<QString>("ipucu");
    QTest::newRow("rozetle sığan") << "a-kur"
                                   << "";
    QTest::newRow("rozet adı keserdi") << "Trendruum Pazaryeri"
                                       << "Trendruum Pazaryeri · Kurulum Gerekli";
}

// A sub item's pill never cuts its name: where both do not fit, the pill becomes a dot and its
// words go to the row's tooltip.
void TstKenarCubugu::rozetAdiKesmez() {
    QFETCH(QString, etiket);
    QFETCH(QString, ipucu);
    Json menu = ornekMenu();
    // Item 3 of a is "a-kur", the one with "kurulum_gerekli" set, and so the one that has a pill
    // to compete with its label for the width.
    menu["moduller"][0]["altlar"][3]["etiket"] = etiket.toStdString();
    menu["surum"] = ipucu.isEmpty() ? "t-rozet-siga" : "t-rozet-kesik";
    Ortam o(gecici.veriKlasoru(), menu);
    o.rota().git(QStringLiteral("/dashboard"));
    KenarCubugu kenar(o.kapsayici);
    kenar.resize(KenarCubugu::kGenislik, 700);
    kenar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kenar));
    KenarListesi *liste = kenar.liste();
    const int a = o.modulIndeksi(QStringLiteral("a"));
    QTest::mouseClick(liste, Qt::LeftButton, {}, liste->modulKutusu(a).center());
    // The list folds open step by step. Until the row has its full 30 pixels, its box is not where
    // it will stay and the tooltip check could land on another row.
    QTRY_COMPARE(liste->altKutusu(a, 3).height(), 30);
    (void)liste->grab();
    const QRect kutu = liste->altKutusu(a, 3);
    // 40 pixels in from the left edge puts the point on the name and away from the pill at the far
    // end.
    QCOMPARE(liste->ipucu(QPointF(kutu.x() + 40, kutu.center().y())), ipucu);
}

// Four places times two labels makes eight rows. The place is part of the tag, and the test builds
// its menu version from that tag, so the rows do not share a stored menu.
void TstKenarCubugu::kesikEtiketOlayla_data() {
    QTest::addColumn<QString>("yer");
    QTest::addColumn<QString>("etiket");
    QTest::addColumn<bool>("kesilir");
    const QString uzun = QStringLiteral("Müşteriler ve Tedarikçiler Yönetimi");
    const QString kisa = QStringLiteral("Cari");
    for (const char *yer : {"modül", "alt", "açılır", "destek"}) {
        QTest::addRow("%s kesilen", yer) << QString::fromUtf8(yer) << uzun << true;
        QTest::addRow("%s sığan", yer) << QString::fromUtf8(yer) << kisa << false;
    }
}

// Resting the pointer on an entry the sidebar cut with "…" shows its whole name; on one that
// fits nothing shows: a module row and a sub item in the wide form, an item of the rail's
// pop-up, and the support card.
void TstKenarCubugu::kesikEtiketOlayla() {
    QFETCH(QString, yer);
    QFETCH(QString, etiket);
    QFETCH(bool, kesilir);
    const QString beklenen = kesilir ? etiket : QString();
    // The support card works without a server or a menu, so it is built alone and the function
    // ends early. Its width is the sidebar's less 20, because the room for the label decides
    // whether it is cut.
    if (yer == u"destek") {
        DestekKarti kart;
        kart.ayarla(etiket, 4, false, false);
        kart.resize(KenarCubugu::kGenislik - 20, kart.sizeHint().height());
        kart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kart));
        (void)kart.grab();
        QCOMPARE(gosterilenIpucu(&kart, QPoint(60, 19)), beklenen);
        // Below the name, on the card's fixed line, nothing.
        QCOMPARE(gosterilenIpucu(&kart, QPoint(60, kart.height() - 8)), QString());
        return;
    }
    Json menu = ornekMenu();
    if (yer == u"modül")
        menu["moduller"][2]["etiket"] = etiket.toStdString();
    else
        menu["moduller"][0]["altlar"][0]["etiket"] = etiket.toStdString();
    // Not the stored menu of another row.
    menu["surum"] = (QStringLiteral("t-olay-") + QString::fromUtf8(QTest::currentDataTag())).toStdString();
    Ortam o(gecici.veriKlasoru(), menu);
    o.rota().git(QStringLiteral("/dashboard"));
    const bool acilir = yer == u"açılır";
    // Set before the sidebar is built, so it starts as a rail and there is no width animation to
    // wait for.
    o.dar().ayarla(acilir);
    // The sidebar gets a parent window because the rail's pop-up is placed in that window and not
    // in the sidebar, which is too narrow to hold it.
    QWidget pencere;
    pencere.resize(400, 700);
    KenarCubugu kenar(o.kapsayici, &pencere);
    kenar.setGeometry(0, 0, acilir ? KenarCubugu::kRayGenisligi : KenarCubugu::kGenislik, 700);
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    KenarListesi *liste = kenar.liste();
    const int a = o.modulIndeksi(QStringLiteral("a"));
    if (yer == u"modül") {
        const QRect kutu = liste->modulKutusu(o.modulIndeksi(QStringLiteral("c")));
        (void)liste->grab();
        QCOMPARE(gosterilenIpucu(liste, kutu.center()), beklenen);
    } else if (yer == u"alt") {
        QTest::mouseClick(liste, Qt::LeftButton, {}, liste->modulKutusu(a).center());
        QTRY_COMPARE(liste->altKutusu(a, 0).height(), 30);
        (void)liste->grab();
        const QRect kutu = liste->altKutusu(a, 0);
        QCOMPARE(gosterilenIpucu(liste, QPoint(kutu.x() + 40, kutu.center().y())), beklenen);
    } else {
        // From off the icons: a pointer still resting where the row before left it moves nowhere.
        QTest::mouseMove(liste, QPoint(2, liste->height() - 2));
        QTest::mouseMove(liste, liste->modulKutusu(a).center());
        KenarAcilirPanel *panel = kenar.acilirPanel();
        QVERIFY(panel);
        (void)panel->grab();
        const QRect madde = panel->maddeKutusu(0);
        QVERIFY(!madde.isEmpty());
        // The tooltip belongs to the widget inside the panel and not to the panel, so the event
        // must go to that child, with the point translated into its coordinates. childAt() gives
        // null where there is no child.
        QWidget *hedef = panel->childAt(madde.center());
        QVERIFY(hedef);
        const QString ipucu = gosterilenIpucu(hedef, hedef->mapFrom(panel, madde.center()));
        // The pointer leaves the icons, so the next test's hover is a move again.
        QTest::mouseMove(liste, QPoint(2, liste->height() - 2));
        // Compared last on purpose: QCOMPARE leaves the function when it fails, and the pointer
        // would then stay on the icon and spoil the next row's hover.
        QCOMPARE(ipucu, beklenen);
    }
}

// The tests start on "/a/1", so a row that expects "/a/1" says the click did nothing. The others
// cover the three ways to leave: the item's own route, its setup route, and the e-commerce
// settings for a closed "eticaret" or an unconnected channel.
void TstKenarCubugu::genisTiklamalari_data() {
    QTest::addColumn<QString>("modul");
    QTest::addColumn<int>("alt"); // -1: the module row
    QTest::addColumn<QString>("sonrakiRota");
    QTest::newRow("kapalı eticaret") << "eticaret" << -1 << "/ayarlar/e-ticaret";
    QTest::newRow("kapalı modül") << "d" << -1 << "/a/1";
    QTest::newRow("bağlı değil") << "b" << 1 << "/ayarlar/e-ticaret";
    QTest::newRow("kurulum rotası") << "a" << 3 << "/ayarlar/kur";
    QTest::newRow("kapalı kurulumsuz") << "a" << 4 << "/a/1";
    QTest::newRow("ayraç") << "a" << 1 << "/a/1";
    QTest::newRow("açık alt") << "a" << 2 << "/a/2?x=1";
}

void TstKenarCubugu::genisTiklamalari() {
    QFETCH(QString, modul);
    QFETCH(int, alt);
    QFETCH(QString, sonrakiRota);
    Ortam o(gecici.veriKlasoru());
    // Says the channel is not connected, which the row "bağlı değil" depends on. Without a summary
    // the same click would open the channel's own route.
    o.ozetYukle(Json{{"mp_baglanti", {{"et-n11", {{"bagli", false}}}}}});
    o.rota().git(QStringLiteral("/a/1"));
    KenarCubugu kenar(o.kapsayici);
    kenar.resize(KenarCubugu::kGenislik, 900);
    kenar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kenar));
    KenarListesi *liste = kenar.liste();
    const int m = o.modulIndeksi(modul);
    // The route has already folded a out, and another click on it would close it again, so the
    // module row is clicked only when a different module is needed.
    if (alt >= 0 && kenar.genisletilen() != modul) {
        QTest::mouseClick(liste, Qt::LeftButton, {}, liste->modulKutusu(m).center());
        QTRY_COMPARE(liste->altKutusu(m, alt).height(), modul == u"a" && alt == 1 ? 26 : 30);
    }
    const QRect kutu = alt < 0 ? liste->modulKutusu(m) : liste->altKutusu(m, alt);
    QVERIFY(!kutu.isEmpty());
    QTest::mouseClick(liste, Qt::LeftButton, {}, kutu.center());
    QCOMPARE(o.rota().deger(), sonrakiRota);
}

// The folded-out sub list is painted from the rows of the list itself: the active item in
// orange, a separator with its caption. Painting it once read rows of a copy that was already
// gone (AddressSanitizer stopped the program at the first click on a module with sub items).
void TstKenarCubugu::acikAltListeCizilir() {
    Ortam o(gecici.veriKlasoru());
    o.rota().git(QStringLiteral("/a/1"));
    KenarCubugu kenar(o.kapsayici);
    kenar.resize(KenarCubugu::kGenislik, 700);
    kenar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kenar));
    KenarListesi *liste = kenar.liste();
    const int a = o.modulIndeksi(QStringLiteral("a"));
    // The route folded a out when the sidebar was built, so its first item has its full height at
    // once, with no click and no waiting.
    const QRect aktif = liste->altKutusu(a, 0);
    QCOMPARE(aktif.height(), 30);
    QVERIFY(!liste->altKutusu(a, 1).isEmpty()); // the separator

    const QImage resim = liste->grab().toImage();
    int turuncu = 0;
    for (int y = aktif.top(); y <= aktif.bottom(); ++y)
        for (int x = aktif.left(); x <= aktif.right(); ++x) {
            // Boxes are in logical pixels but the grabbed image is in device pixels. On a screen
            // with ratio 2 the point (10, 20) is found at (20, 40).
            const QColor c = resim.pixelColor(x * resim.devicePixelRatio(), y * resim.devicePixelRatio());
            // Counts pixels in a range of orange instead of one exact colour, because the edges of
            // the letters are blended with the background. More than 10 such pixels are taken as a
            // label.
            turuncu += c.red() > 200 && c.green() > 90 && c.green() < 160 && c.blue() < 90;
        }
    QVERIFY2(turuncu > 10, "the active sub item's label is not orange");

    // Clicking modules folds lists in and out; every frame of the animation paints sub rows.
    QTest::mouseClick(liste, Qt::LeftButton, {},
                      liste->modulKutusu(o.modulIndeksi(QStringLiteral("b"))).center());
    // Six paints 40 ms apart catch the list while b opens and a closes, when rows are partly
    // folded.
    for (int i = 0; i < 6; ++i) {
        liste->grab();
        QTest::qWait(40);
    }
    QTest::mouseClick(liste, Qt::LeftButton, {}, liste->modulKutusu(a).center());
    QTRY_COMPARE(liste->altKutusu(a, 1).height(), 26);
    liste->grab();
}

// Narrowed while the wide list is scrolled down, the rail starts at its first icon, and its last
// icon can be scrolled to as well.
void TstKenarCubugu::rayIlkIkonuGosterir() {
    Ortam o(gecici.veriKlasoru(), demoVerisi(QStringLiteral("menu.json")));
    o.rota().git(QStringLiteral("/eticaret/siparisler"));
    QWidget pencere;
    // 420 pixels is low enough that the demo menu overflows both as a wide list and as a rail; the
    // test needs both to scroll.
    pencere.resize(500, 420);
    KenarCubugu kenar(o.kapsayici, &pencere);
    kenar.setGeometry(0, 0, KenarCubugu::kGenislik, 420);
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    auto *kaydirma = kenar.findChild<QScrollArea *>();
    QVERIFY(kaydirma);
    QScrollBar *cubuk = kaydirma->verticalScrollBar();
    // The range of the scroll bar follows the layout, which may settle after the window is shown,
    // so it is waited for.
    QTRY_VERIFY(cubuk->maximum() > 200);
    cubuk->setValue(cubuk->maximum());
    const int genisYer = cubuk->value();
    QVERIFY(genisYer > 200);

    KenarListesi *liste = kenar.liste();
    QWidget *gorunum = kaydirma->viewport();
    // An icon counts as visible only if its whole box lies in the viewport. The box is in the
    // list's coordinates and the list moves under the viewport, so the corner is mapped first. An
    // empty box is never visible.
    const auto gorunur = [&](int modul) {
        const QRect kutu = liste->modulKutusu(modul);
        return !kutu.isEmpty() &&
               gorunum->rect().contains(QRect(liste->mapTo(gorunum, kutu.topLeft()), kutu.size()));
    };
    o.dar().ayarla(true);
    QTRY_COMPARE(kenar.width(), KenarCubugu::kRayGenisligi);
    // The width has arrived; this gives the scroll position, which is set along with the new
    // layout, time to settle as well.
    QTest::qWait(50);
    QVERIFY2(gorunur(0), "the first rail icon is scrolled out of sight");
    const int son = o.menu->agac().moduller.size() - 1;
    QVERIFY(liste->icerikYuksekligi() > gorunum->height()); // the rail does not fit either
    // Shows that the last icon starts out of sight, so finding it visible after the scroll proves
    // that scrolling brought it there.
    QVERIFY(!gorunur(son));
    cubuk->setValue(cubuk->maximum());
    QTest::qWait(20);
    QVERIFY2(gorunur(son), "the last rail icon cannot be scrolled to");

    // Back to the wide list: where the user had left it.
    o.dar().ayarla(false);
    QTRY_COMPARE(kenar.width(), KenarCubugu::kGenislik);
    QTest::qWait(50);
    // The wide list and the rail keep separate positions: moving the rail to its end in between
    // must not change where the wide list stood.
    QCOMPARE(cubuk->value(), genisYer);
    // And the rail again at its own place, its last icon.
    o.dar().ayarla(true);
    QTRY_COMPARE(kenar.width(), KenarCubugu::kRayGenisligi);
    QTest::qWait(50);
    QVERIFY(gorunur(son));
}

// Hovering icon A opens its pop-up, icon B replaces it at once, leaving schedules the close,
// entering the panel cancels it, leaving the panel closes it after 200 ms.
void TstKenarCubugu::raydaAcilir() {
    Ortam o(gecici.veriKlasoru());
    o.dar().ayarla(true);
    QWidget pencere;
    pencere.resize(400, 700);
    KenarCubugu kenar(o.kapsayici, &pencere);
    kenar.setGeometry(0, 0, KenarCubugu::kRayGenisligi, 700);
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    QVERIFY(kenar.dar());
    KenarListesi *liste = kenar.liste();
    const int a = o.modulIndeksi(QStringLiteral("a"));
    const int b = o.modulIndeksi(QStringLiteral("b"));

    QTest::mouseMove(liste, liste->modulKutusu(a).center());
    QCOMPARE(kenar.acilirModul(), std::optional<QString>(QStringLiteral("a")));
    // Held as a QPointer, which turns null when the panel is deleted. That is how the test sees
    // below that the panel of a is really gone and not just hidden.
    QPointer<KenarAcilirPanel> panelA = kenar.acilirPanel();
    QVERIFY(panelA);
    QCOMPARE(panelA->parentWidget(), &pencere);
    const QPoint satir = liste->mapTo(&pencere, liste->modulKutusu(a).topLeft());
    // The same placement as in acilirYerlesim(): the icon's width of 42, a gap of 6, and 4 pixels
    // up. The icon's corner is mapped to the window because the panel is a child of the window.
    QCOMPARE(panelA->pos(), QPoint(satir.x() + 42 + 6, satir.y() - 4));

    QTest::mouseMove(liste, liste->modulKutusu(b).center());
    QCOMPARE(kenar.acilirModul(), std::optional<QString>(QStringLiteral("b")));
    // Moving straight to another icon replaces the pop-up. No close may be left pending, or it
    // would shut the new one a moment later.
    QVERIFY(!kenar.kapanmaBekliyor());
    QTRY_VERIFY(!panelA);

    // Leaving the icon for the panel: the close is scheduled, entering the panel cancels it.
    QTest::mouseMove(liste, QPoint(2, liste->height() - 2));
    QVERIFY(kenar.kapanmaBekliyor());
    // Enter and Leave are sent by hand, so the timing checks depend on the panel's reaction and
    // not on how a platform delivers pointer moves.
    QEvent giris(QEvent::Enter);
    QCoreApplication::sendEvent(kenar.acilirPanel(), &giris);
    QVERIFY(!kenar.kapanmaBekliyor());
    // Longer than the 200 ms delay: if entering had not stopped the timer, the panel would be gone
    // by now. The 120 ms further down is shorter, so there the panel must still be open.
    QTest::qWait(260);
    QCOMPARE(kenar.acilirModul(), std::optional<QString>(QStringLiteral("b")));

    QEvent cikis(QEvent::Leave);
    QCoreApplication::sendEvent(kenar.acilirPanel(), &cikis);
    QVERIFY(kenar.kapanmaBekliyor());
    QTest::qWait(120);
    QVERIFY(kenar.acilirPanel()); // not yet
    QTRY_VERIFY(!kenar.acilirModul());
    QVERIFY(!kenar.acilirPanel());

    // A module without sub items shows its name only, which the pointer passes through.
    QTest::mouseMove(liste, liste->modulKutusu(o.modulIndeksi(QStringLiteral("c"))).center());
    QVERIFY(kenar.acilirPanel() && kenar.acilirPanel()->yalnizEtiket());
    QVERIFY(kenar.acilirPanel()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TstKenarCubugu::acilirMaddeSecimi() {
    Ortam o(gecici.veriKlasoru());
    // The summary says "not connected", which in the wide list sends this very item to the
    // settings. From the rail's pop-up it must still open the channel itself.
    o.ozetYukle(Json{{"mp_baglanti", {{"et-n11", {{"bagli", false}}}}}});
    o.dar().ayarla(true);
    QWidget pencere;
    pencere.resize(400, 700);
    KenarCubugu kenar(o.kapsayici, &pencere);
    kenar.setGeometry(0, 0, KenarCubugu::kRayGenisligi, 700);
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    KenarListesi *liste = kenar.liste();
    QTest::mouseMove(liste, liste->modulKutusu(o.modulIndeksi(QStringLiteral("b"))).center());
    KenarAcilirPanel *panel = kenar.acilirPanel();
    QVERIFY(panel);
    const QRect madde = panel->maddeKutusu(1);
    QVERIFY(!madde.isEmpty());
    QWidget *hedef = panel->childAt(madde.center());
    QVERIFY(hedef);
    QTest::mouseClick(hedef, Qt::LeftButton, {}, hedef->mapFrom(panel, madde.center()));
    QCOMPARE(o.rota().deger(), QStringLiteral("/pazaryeri/n11"));
    // Choosing an item closes the pop-up at once, without the delay that applies when the pointer
    // leaves.
    QVERIFY(!kenar.acilirModul());
}

// A module with many sub items near the bottom of a short window: the panel is shifted up by
// its estimated height and still ends inside the window, though its padding makes it a little
// taller than the estimate; the rest scrolls.
void TstKenarCubugu::acilirPencereIcinde() {
    // By the estimate of acilirYerlesim() eight items take 44 + 8 × 31 = 292 pixels. That fits
    // into 480, but not below an icon near the bottom, so the panel has to move up.
    Json menu = ornekMenu();
    Json altlar = Json::array();
    for (int i = 0; i < 8; ++i) {
        const std::string ad = "x" + std::to_string(i);
        altlar.push_back(Json{{"anahtar", ad}, {"etiket", ad}, {"rota", "/x/" + ad}, {"acik", true}});
    }
    for (int i = 0; i < 6; ++i)
        menu["moduller"].push_back(modul(("dolgu" + std::to_string(i)).c_str(), "g1", "/dolgu"));
    menu["moduller"].push_back(modul("uzun", "g1", "/uzun", altlar));
    menu["surum"] = "uzun"; // another version than the menu the earlier tests left in the cache
    Ortam o(gecici.veriKlasoru(), menu);
    o.dar().ayarla(true);
    QWidget pencere;
    pencere.resize(400, 480);
    KenarCubugu kenar(o.kapsayici, &pencere);
    kenar.setGeometry(0, 0, KenarCubugu::kRayGenisligi, 480);
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    KenarListesi *liste = kenar.liste();
    const int uzun = o.modulIndeksi(QStringLiteral("uzun"));
    auto *kaydirma = kenar.findChild<QScrollArea *>();
    // The rail may be longer than the window. The icon has to be scrolled into view first, or the
    // hover would happen outside the visible part.
    kaydirma->ensureVisible(0, liste->modulKutusu(uzun).bottom(), 0, 0);
    QTest::mouseMove(liste, liste->modulKutusu(uzun).center());
    KenarAcilirPanel *panel = kenar.acilirPanel();
    QVERIFY(panel);
    QCOMPARE(kenar.acilirModul(), std::optional<QString>(QStringLiteral("uzun")));
    QVERIFY2(panel->geometry().top() >= 8, qPrintable(QString::number(panel->geometry().top())));
    // bottom() of a QRect is the last row inside it, so the limit is 472 in a window of 480: the
    // panel keeps 8 pixels free below, as it does above.
    QVERIFY2(panel->geometry().bottom() < pencere.height() - 8 + 1,
             qPrintable(QString::number(panel->geometry().bottom())));
    // The last item is reached by scrolling inside the panel.
    QVERIFY(panel->findChild<QScrollArea *>()->verticalScrollBar()->maximum() > 0);
}

void TstKenarCubugu::darDegisinceAcilirKapanir() {
    Ortam o(gecici.veriKlasoru());
    o.dar().ayarla(true);
    QWidget pencere;
    pencere.resize(400, 700);
    KenarCubugu kenar(o.kapsayici, &pencere);
    kenar.setGeometry(0, 0, KenarCubugu::kRayGenisligi, 700);
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    KenarListesi *liste = kenar.liste();
    QTest::mouseMove(liste, liste->modulKutusu(o.modulIndeksi(QStringLiteral("a"))).center());
    QVERIFY(kenar.acilirModul());
    // Turns the rail wide. The pop-up must close in the same step, with no wait here, since the
    // icon it belongs to no longer exists in the wide form.
    o.dar().degistir();
    QVERIFY(!kenar.acilirModul());
    QVERIFY(!kenar.dar());
}

// The width moves between 216 and 64 over 220 ms while the content already has its new width.
void TstKenarCubugu::genislikCanlanir() {
    Ortam o(gecici.veriKlasoru());
    QWidget pencere;
    pencere.resize(400, 600);
    KenarCubugu kenar(o.kapsayici, &pencere);
    kenar.setGeometry(0, 0, KenarCubugu::kGenislik, 600);
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    // Written as numbers and not as kGenislik and kRayGenisligi, so that changing the constants is
    // noticed here.
    QCOMPARE(kenar.width(), 216);
    o.dar().ayarla(true);
    // The list is narrow as soon as the flag changes, while the sidebar's width is still on its
    // way. Only the frame is animated.
    QVERIFY(kenar.liste()->dar());
    // 60 of 220 ms: far enough for the width to have left 216 and too early for it to have reached
    // 64.
    QTest::qWait(60);
    QVERIFY(kenar.width() < 216 && kenar.width() > 64);
    QCOMPARE(kenar.baslik()->gorunum(), KenarBasligi::Gorunum::isaret);
    QTRY_COMPARE(kenar.width(), 64);
    o.dar().ayarla(false);
    QTRY_COMPARE(kenar.width(), 216);
    QCOMPARE(kenar.baslik()->gorunum(), KenarBasligi::Gorunum::isaretVeAd);
    QCOMPARE(kenar.baslik()->ad(), QStringLiteral("Deneme A.Ş."));
}

// A live count replaces the menu's 4 as soon as there is one, even when it is 0. The card is
// active on "/destek", below it and with a query, but not on "/destekler", which merely starts
// with the same letters.
void TstKenarCubugu::destekKarti_data() {
    QTest::addColumn<int>("canli"); // -1: none yet
    QTest::addColumn<QString>("rota");
    QTest::addColumn<qint64>("okunmamis");
    QTest::addColumn<bool>("aktif");
    QTest::newRow("canlı yok") << -1 << "/destek/yeni" << qint64(4) << true;
    QTest::newRow("canlı sıfır") << 0 << "/destek" << qint64(0) << true;
    QTest::newRow("canlı beş") << 5 << "/destekler" << qint64(5) << false;
    QTest::newRow("sorgulu") << -1 << "/destek?x=1" << qint64(4) << true;
}

void TstKenarCubugu::destekKarti() {
    QFETCH(int, canli);
    QFETCH(QString, rota);
    QFETCH(qint64, okunmamis);
    QFETCH(bool, aktif);
    Ortam o(gecici.veriKlasoru());
    // For -1 nothing is set, so the notifier stays without a value. Setting 0 would be a real
    // count and hide the badge.
    if (canli >= 0)
        o.canli->ayarla(canli);
    o.rota().git(rota);
    KenarCubugu kenar(o.kapsayici);
    kenar.resize(KenarCubugu::kGenislik, 700);
    kenar.show();
    DestekKarti *kart = kenar.destekKarti();
    QCOMPARE(kart->etiket(), QStringLiteral("Destek Merkezi")); // the block's label is empty
    QCOMPARE(kart->okunmamis(), okunmamis);
    QCOMPARE(kart->rozetGorunur(), okunmamis >= 1);
    QCOMPARE(kart->aktif(), aktif);
    // The block's route is empty: the card opens "/destek".
    o.rota().git(QStringLiteral("/c"));
    QTest::mouseClick(kart, Qt::LeftButton, {}, QPoint(20, kart->height() / 2));
    QCOMPARE(o.rota().deger(), QStringLiteral("/destek"));
}

// The drop-down's entries, and where each leads: "Akademi" to the web panel, never the route.
void TstKenarCubugu::destekMenusu() {
    // The list is built without a card, from the unread count alone. The entry with neither title
    // nor route sets "Akademi" apart from the two support pages.
    const QList<KartMenuMaddesi> maddeler = DestekKarti::menuMaddeleri(2);
    QStringList basliklar, rotalar;
    for (const KartMenuMaddesi &m : maddeler) {
        basliklar.append(m.baslik);
        rotalar.append(m.rota);
    }
    QCOMPARE(basliklar, (QStringList{"YARDIM", "Destek Merkezi", "Yeni destek talebi", "", "Akademi"}));
    QCOMPARE(rotalar, (QStringList{"", "/destek", "/destek/yeni", "", "/akademi"}));
    QCOMPARE(maddeler[1].rozet, std::optional<qint64>(2));
    // With nothing unread the badge is missing altogether; it does not show a 0.
    QVERIFY(!DestekKarti::menuMaddeleri(0)[1].rozet);

    Ortam o(gecici.veriKlasoru());
    o.rota().git(QStringLiteral("/c"));
    KenarCubugu kenar(o.kapsayici);
    kenar.resize(KenarCubugu::kGenislik, 700);
    kenar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kenar));
    AdresYakalayici yakalayici;
    QList<QUrl> &acilan = yakalayici.adresler;
    // The handler is set for the whole program and keeps a pointer to yakalayici, a local of this
    // test. It is removed below, before the object goes out of scope, so later tests open nothing
    // through it.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &yakalayici, "ac");
    DestekKarti *kart = kenar.destekKarti();
    // Emits the signal a chosen entry would give, which checks the sidebar's part, route or
    // browser, without opening the drop-down.
    Q_EMIT kart->maddeSecildi(QStringLiteral("/akademi"));
    QCOMPARE(o.rota().deger(), QStringLiteral("/c"));
    QCOMPARE(acilan.size(), 1);
    QCOMPARE(acilan[0].path(), QStringLiteral("/akademi"));
    Q_EMIT kart->maddeSecildi(QStringLiteral("/destek/yeni"));
    QCOMPARE(o.rota().deger(), QStringLiteral("/destek/yeni"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    // The menu button opens the drop-down beside itself, and toggles it.
    QWidget *dugme = kart->findChild<QWidget *>(QStringLiteral("destek-menu-ac"));
    QVERIFY(dugme);
    QCOMPARE(dugme->toolTip(), QStringLiteral("Yardım menüsü"));
    QTest::mouseClick(dugme, Qt::LeftButton);
    QTRY_VERIFY(kart->acikMenu());
    QVERIFY(kart->acikMenu()->findChild<QWidget *>(QStringLiteral("destek-menu-/akademi")));
    kart->menuyuDegistir();
    QTRY_VERIFY(!kart->acikMenu());
}

// No summary, or an empty list: no card and no gap; a list: the card with the names.
void TstKenarCubugu::yazilimKarti() {
    Ortam o(gecici.veriKlasoru());
    KenarCubugu kenar(o.kapsayici);
    kenar.resize(KenarCubugu::kGenislik, 700);
    kenar.show();
    YazilimKarti *kart = kenar.yazilimKarti();
    // isHidden() asks whether the card itself was hidden. isVisible() would also be false because
    // of a parent not shown yet, and so would prove less.
    QVERIFY(kart->isHidden());
    o.ozetYukle(Json{{"yazilimlar", Json::array()}});
    QVERIFY(kart->isHidden());
    o.ozetYukle(
        Json{{"yazilimlar", Json::array({{{"ad", "A"}, {"adres", "https://a.example"}},
                                         {{"ad", "B"}, {"adres", "http://b.example"}},
                                         {{"ad", "C"}, {"adres", "https://c.example"}, {"indir", true}}})}});
    QVERIFY(!kart->isHidden());
    // B is left out because its address is plain http; A and C have https. The drop-down opened
    // below leaves it out as well.
    QCOMPARE(YazilimKarti::ozetSatiri(kart->satirlar()), QStringLiteral("A · C"));
    QCOMPARE(kart->objectName(), QStringLiteral("yazilim-karti"));
    QTest::mouseClick(kart, Qt::LeftButton);
    QTRY_VERIFY(kart->acikMenu());
    QVERIFY(kart->acikMenu()->findChild<QWidget *>(QStringLiteral("yazilim-C")));
    QVERIFY(!kart->acikMenu()->findChild<QWidget *>(QStringLiteral("yazilim-B")));
    kart->degistir();
    QTRY_VERIFY(!kart->acikMenu());
    // Signing out drops the summary, and the card with it.
    o.ozet->kimlikAyarla(std::nullopt);
    QVERIFY(kart->isHidden());
}

// A route change, the same summary read again and the same live count set the cards again with
// what they show: neither is painted again (the idle shell would repaint them). A new count is.
void TstKenarCubugu::kartlarAyniykenBoyanmaz() {
    Ortam o(gecici.veriKlasoru());
    o.canli->ayarla(2);
    o.rota().git(QStringLiteral("/c"));
    KenarCubugu kenar(o.kapsayici);
    kenar.resize(KenarCubugu::kGenislik, 700);
    kenar.show();
    const Json ozet{{"yazilimlar", Json::array({{{"ad", "A"}, {"adres", "https://a.example"}}})}};
    o.ozetYukle(ozet);
    DestekKarti *destek = kenar.destekKarti();
    YazilimKarti *yazilim = kenar.yazilimKarti();
    QVERIFY(QTest::qWaitForWindowExposed(&kenar));
    // Lets the paints that come with showing the window finish first, so the counter starts on a
    // quiet sidebar.
    QTest::qWait(50);
    BoyamaSayaci sayac{destek, yazilim};
    o.rota().git(QStringLiteral("/a/1"));
    o.ozetYukle(ozet);
    o.canli->ayarla(2);
    // Paints are queued and happen later, so a count taken right after the changes would be 0 in
    // either case. The wait gives a needless repaint the chance to show up.
    QTest::qWait(50);
    QCOMPARE(sayac.boyamalar, 0);
    o.canli->ayarla(3);
    QTRY_VERIFY(sayac.boyamalar > 0);
    QCOMPARE(destek->okunmamis(), qint64(3));
}

void TstKenarCubugu::kartMenuleriPencereIcinde_data() {
    QTest::addColumn<bool>("yazilim"); // the software card, else the support card's menu
    QTest::newRow("yazılım") << true;
    QTest::newRow("destek") << false;
}

// The cards sit at the bottom of the sidebar: their drop-downs open beside them but are moved up
// to end inside the window.
void TstKenarCubugu::kartMenuleriPencereIcinde() {
    QFETCH(bool, yazilim);
    Ortam o(gecici.veriKlasoru());
    Json satirlar = Json::array();
    // Six entries make the drop-down tall enough that it could not start beside the card at the
    // bottom and still end inside the window.
    for (int i = 0; i < 6; ++i)
        satirlar.push_back(Json{{"ad", "Program " + std::to_string(i)},
                                {"alt", "Açıklama"},
                                {"adres", "https://p" + std::to_string(i) + ".example"}});
    o.ozetYukle(Json{{"yazilimlar", satirlar}});
    QWidget pencere;
    pencere.resize(520, 460);
    // Moved off the corner of the screen, so window and screen coordinates differ and mixing them
    // up would fail the checks below.
    pencere.move(20, 20);
    KenarCubugu kenar(o.kapsayici, &pencere);
    kenar.setGeometry(0, 0, KenarCubugu::kGenislik, 460);
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    QMenu *menu = nullptr;
    // The widget the menu opens beside: the whole software card, but for support just the small
    // button, so the horizontal check at the end fits both.
    QWidget *kart = nullptr;
    if (yazilim) {
        kart = kenar.yazilimKarti();
        QTest::mouseClick(kart, Qt::LeftButton);
        QTRY_VERIFY((menu = kenar.yazilimKarti()->acikMenu()));
    } else {
        kart = kenar.destekKarti()->findChild<QWidget *>(QStringLiteral("destek-menu-ac"));
        QVERIFY(kart);
        QTest::mouseClick(kart, Qt::LeftButton);
        QTRY_VERIFY((menu = kenar.destekKarti()->acikMenu()));
    }
    // A menu is a window of its own with its geometry in screen coordinates, so the window's area
    // is mapped to the screen before the two are compared.
    const QRect pencereKutusu(pencere.mapToGlobal(QPoint(0, 0)), pencere.size());
    const QRect menuKutusu = menu->geometry();
    // A menu with hardly any height would fit inside the window wherever it stood, so its height
    // is checked first.
    QVERIFY2(menuKutusu.height() > 150, qPrintable(QString::number(menuKutusu.height())));
    QVERIFY2(pencereKutusu.contains(menuKutusu),
             qPrintable(QStringLiteral("menu %1,%2 %3×%4 in window %5,%6 %7×%8")
                            .arg(menuKutusu.x())
                            .arg(menuKutusu.y())
                            .arg(menuKutusu.width())
                            .arg(menuKutusu.height())
                            .arg(pencereKutusu.x())
                            .arg(pencereKutusu.y())
                            .arg(pencereKutusu.width())
                            .arg(pencereKutusu.height())));
    // Still beside its card, 8 pixels to the right.
    QCOMPARE(menuKutusu.left(), kart->mapToGlobal(QPoint(kart->width() + 8, 0)).x());
    menu->close();
}

// Having https in front is not enough: an address that does not parse, here with a space in the
// host and a broken percent sign, and one without a host give no address to open.
void TstKenarCubugu::yazilimAdresi_data() {
    QTest::addColumn<QString>("adres");
    QTest::addColumn<bool>("acilir");
    QTest::newRow("https") << "https://indir.example/a?x=1" << true;
    QTest::newRow("geçersiz") << "https://exa mple.com/%%" << false;
    QTest::newRow("boş ana makine") << "https://" << false;
}

void TstKenarCubugu::yazilimAdresi() {
    QFETCH(QString, adres);
    QFETCH(bool, acilir);
    QCOMPARE(YazilimKarti::acilacakAdres(YazilimSatiri{.adres = adres}).has_value(), acilir);
}

// With TARVIX_KENAR_PNG set to a folder, draws the demo menu wide and as a rail there.
void TstKenarCubugu::resimCiz() {
    const QString klasor = qEnvironmentVariable("TARVIX_KENAR_PNG");
    if (klasor.isEmpty())
        QSKIP("TARVIX_KENAR_PNG not set");
    // Uses the demo server's menu and summary, not the small sample, so the pictures show a
    // sidebar with real amounts of content.
    Ortam o(gecici.veriKlasoru(), demoVerisi(QStringLiteral("menu.json")));
    Json ozet = demoVerisi(QStringLiteral("ust_cubuk.json"));
    o.ozetYukle(ozet);
    o.canli->ayarla(2);
    o.rota().git(QStringLiteral("/eticaret/siparisler"));
    QWidget pencere;
    pencere.resize(560, 900);
    pencere.setStyleSheet(QStringLiteral("background: #F4F6F9;"));
    KenarCubugu kenar(o.kapsayici, &pencere);
    kenar.setGeometry(0, 0, KenarCubugu::kGenislik, 900);
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    const int et = o.modulIndeksi(QStringLiteral("eticaret"));
    // The route may already have folded this module out, and a click would then close it, so it is
    // clicked only if it is not the open one.
    if (kenar.genisletilen() != QStringLiteral("eticaret"))
        QTest::mouseClick(kenar.liste(), Qt::LeftButton, {}, kenar.liste()->modulKutusu(et).center());
    // Longer than the folding and the 220 ms width animation, so the pictures show the finished
    // state and not a frame in between.
    QTest::qWait(300);
    QVERIFY(pencere.grab().save(klasor + QStringLiteral("/kenar_genis.png")));
    o.dar().ayarla(true);
    QTest::qWait(300);
    // Resting on the icon opens its pop-up, so the rail's picture includes it. The window is
    // grabbed, not the sidebar, because the pop-up is a child of the window.
    QTest::mouseMove(kenar.liste(), kenar.liste()->modulKutusu(et).center());
    QTest::qWait(50);
    QVERIFY(pencere.grab().save(klasor + QStringLiteral("/kenar_ray.png")));
}

} // namespace tst_kenar_cubugu

#include "tests/destek/test_kaydi.h"
// Both classes with Q_OBJECT are defined in this source file, so the moc output is included at its
// end, where their definitions are already known.
QTEST_MAIN(tst_kenar_cubugu::TstKenarCubugu)
#include "tst_kenar_cubugu.moc"
