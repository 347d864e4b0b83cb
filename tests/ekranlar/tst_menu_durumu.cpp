/*
 * Runs the menu state against a scripted HTTP server, an in-memory store and a temporary data
 * folder. A menu object starts from the cache file if that file belongs to its user and company,
 * and from the built-in tree otherwise; a refresh then fetches the server's tree, shows it,
 * signals the change and rewrites the file. The tests tell the sources apart by size and version:
 * the built-in tree has 15 modules and an empty version, the scripted one has 2 modules and the
 * version the test gave it. The last test repeats the refresh against the demo server.
 */
#include "app/ekranlar/menu_durumu.h"
#include "app/ekranlar/menu_onbellegi.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/menu/yerlesik_menu.h"
#include "demo_sunucu/demo_sunucu.h"
#include "platform/bellek_korumali_depo.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_menu_durumu {

namespace {

// The cache rows in bozukOnbellekYerlesikVerir_data and the file check in yenilemeUygularVeYazar
// spell out 5 and 2 as literals, so these values must change together with them.
const MenuKimligi kKullanici5Firma2{5, 2};

// Builds the `data` part of a menu reply. It has two modules so that its size can't be mistaken
// for the built-in 15, and `etiket` goes to the first one, where tests read it back with
// `moduller.first().etiket` to see which reply is on show.
Json menuVerisi(const char *surum, const char *etiket = "Stok") {
    Json stok = {{"anahtar", "stok"}, {"etiket", etiket}, {"rota", "/depo"},
                 {"grup", "temel"},   {"acik", true},     {"altlar", Json::array()}};
    Json gecmis = {
        {"anahtar", "ks-history"}, {"etiket", "Geçmiş"}, {"rota", "/kasa-satis/history"}, {"acik", true}};
    Json kasa = {{"anahtar", "kasa_satis"},
                 {"etiket", "Market"},
                 {"rota", "/kasa-satis"},
                 {"acik", true},
                 {"altlar", Json::array({gecmis})}};
    return {{"firma", {{"ad", "Anadolu"}}}, {"moduller", Json::array({stok, kasa})}, {"surum", surum}};
}

// A file that can't be opened gives the same empty array as an empty file, so tests that care
// whether the file exists ask QFile::exists instead.
QByteArray dosyaIcerigi(const QString &yol) {
    QFile dosya(yol);
    return dosya.open(QIODevice::ReadOnly) ? dosya.readAll() : QByteArray();
}

// Call this before the refresh that is to fail. It also works as a check: QTest fails the test if
// an ignored message never arrives, so it must not be called where no warning is expected.
void yenilenemediBekle() {
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[menu\\] yenilenemedi: ")));
}

// A client over an in-memory store, pointed at the scripted server, and the menu state over it.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    Kapsayici kapsayici;
    // Not owned: the container holds the client, and this points at it for as long as the
    // container lives.
    HttpClient *client = nullptr;
    // Menus keep company with this list by address, so an Ortam has to be declared before the
    // menus made from it and outlive them.
    const ModulListesi moduller{{kasaKaydi(), kafeKaydi()}}; // the modules with entries of their own

    Ortam() {
        kapsayici.koy<KorumaliDepo>(std::make_unique<BellekKorumaliDepo>());
        client = &kapsayici.koy(
            std::make_unique<HttpClient>(kapsayici, sunucu.url(QStringLiteral("/api/mobile"))));
    }
    // Each call makes a fresh menu over the same folder and client, which stands for another start
    // of the app: what it shows before any refresh can only come from the cache or the built-in
    // tree. With nullopt nobody is signed in.
    std::unique_ptr<MenuDurumu> menu(std::optional<MenuKimligi> kimlik = kKullanici5Firma2) {
        auto m = std::make_unique<MenuDurumu>(*client, gecici.veriKlasoru(), &moduller);
        m->kullaniciAyarla(kimlik);
        return m;
    }
    // The reply stays in place for repeated requests until the next call replaces it;
    // bosSurumHerSeferUygulanir refreshes twice on one call.
    void menuYanitla(const Json &veri) {
        sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/menu"), 200, true, QString(), veri);
    }
    int menuIstekleri() const { return sunucu.istekSayisi("GET", QStringLiteral("/api/mobile/menu")); }
    // Tests damage the cache by its literal name, menu_onbellek.json, and read it back through
    // this path; the two must name the same file.
    QString dosya() const { return MenuOnbellegi(gecici.veriKlasoru()).dosyaYolu(); }
};

} // namespace

// Every slot builds its own server and data folder, so no test relies on what another left behind.
class TstMenuDurumu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oturumYokkenYerlesik();
    void yenilemeUygularVeYazar();
    void yeniBaslangictaSunucuKapaliykenOnbellek();
    void onbellekKullaniciVeFirmaylaAnahtarli();
    void oncedenOkunanBirKezKullanilir();
    void yazmaOncedenOkunaniBirakir();
    void bozukOnbellekYerlesikVerir_data();
    void bozukOnbellekYerlesikVerir();
    void ayniSurumDokunmaz();
    void bosSurumHerSeferUygulanir();
    void modulsuzMenuYokSayilir();
    void hatalarAgaciKorur_data();
    void hatalarAgaciKorur();
    void ustUsteYenilemeTekIstek();
    void kullaniciDegisinceEskiYanitUygulanmaz();
    void yerelEklemeler();
    void demoSunucuMenusu();
};

void TstMenuDurumu::oturumYokkenYerlesik() {
    Ortam o;
    auto menu = o.menu(std::nullopt);
    QCOMPARE(menu->agac().moduller.size(), 15);
    QCOMPARE(menu->agac().surum, QString());
    // The refresh still completes when nobody is signed in, but sends no request and writes no
    // file.
    QVERIFY(bekle(menu->yenile()));
    QCOMPARE(o.menuIstekleri(), 0);
    QVERIFY(!QFile::exists(o.dosya()));
}

void TstMenuDurumu::yenilemeUygularVeYazar() {
    Ortam o;
    auto menu = o.menu();
    QCOMPARE(menu->agac().moduller.size(), 15); // nothing cached yet
    const Json veri = menuVerisi("v1");
    o.menuYanitla(veri);
    // Attached after the user is set, so only the refresh is counted.
    QSignalSpy degisim(menu.get(), &MenuDurumu::degisti);
    QVERIFY(bekle(menu->yenile()));
    QCOMPARE(degisim.size(), 1);
    QCOMPARE(menu->agac().surum, QStringLiteral("v1"));
    QCOMPARE(menu->agac().moduller.size(), 2);
    QCOMPARE(menu->agac().firma.ad, QStringLiteral("Anadolu"));
    QVERIFY(!menu->yenileniyor());

    // The file holds the ids and the server's data as received, without the local additions.
    const Json dosya = Json::parse(dosyaIcerigi(o.dosya()).toStdString());
    QCOMPARE(dosya["kullanici"], Json(5));
    QCOMPARE(dosya["firma"], Json(2));
    QCOMPARE(dosya["menu"], veri);
    QCOMPARE(o.sunucu.sonIstek().yol, QStringLiteral("/api/mobile/menu"));
    // Which modules the user may see is nobody else's business.
    constexpr QFile::Permissions kBaskalari = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFile::permissions(o.dosya()) & kBaskalari, QFile::Permissions());
    QCOMPARE(QFile::permissions(o.gecici.veriKlasoru()) & kBaskalari, QFile::Permissions());
}

void TstMenuDurumu::yeniBaslangictaSunucuKapaliykenOnbellek() {
    Ortam o;
    {
        // This menu is gone at the end of the block, leaving the file as the only carrier of v7.
        auto menu = o.menu();
        o.menuYanitla(menuVerisi("v7", "Depo"));
        QVERIFY(bekle(menu->yenile()));
    }
    // Copied by value because the temporary menu dies at the end of this statement.
    const SunucuMenuAgaci onceki = o.menu()->agac();
    QCOMPARE(onceki.surum, QStringLiteral("v7"));

    // The next start, with the server gone: the cached menu shows at once and stays.
    HttpClient kapali(o.kapsayici, QUrl(QStringLiteral("http://127.0.0.1:1/api/mobile")));
    MenuDurumu menu(kapali, o.gecici.veriKlasoru(), &o.moduller);
    menu.kullaniciAyarla(kKullanici5Firma2);
    QCOMPARE(menu.agac(), onceki);
    QCOMPARE(menu.agac().moduller.first().etiket, QStringLiteral("Depo"));
    yenilenemediBekle();
    QVERIFY(bekle(menu.yenile()));
    QCOMPARE(menu.agac(), onceki);
    QVERIFY(!menu.yenileniyor());
}

void TstMenuDurumu::onbellekKullaniciVeFirmaylaAnahtarli() {
    Ortam o;
    {
        auto menu = o.menu();
        o.menuYanitla(menuVerisi("v1"));
        QVERIFY(bekle(menu->yenile()));
    }
    auto menu = o.menu();
    QCOMPARE(menu->agac().surum, QStringLiteral("v1"));
    QSignalSpy degisim(menu.get(), &MenuDurumu::degisti);
    menu->kullaniciAyarla(MenuKimligi{5, 3}); // the same user in another company
    // Compared with a signed-out menu: a mismatch in the company alone is enough to fall back to
    // the built-in tree.
    QCOMPARE(menu->agac(), o.menu(std::nullopt)->agac());
    QCOMPARE(menu->agac().moduller.size(), 15);
    QCOMPARE(degisim.size(), 1);
    menu->kullaniciAyarla(MenuKimligi{6, 2}); // another user of the same company
    QCOMPARE(menu->agac().moduller.size(), 15);
    menu->kullaniciAyarla(std::nullopt); // signed out
    QCOMPARE(menu->agac().moduller.size(), 15);
    // Coming back finds v1 without a refresh, so neither the switches nor the sign-out in between
    // cost the first user the cached menu.
    menu->kullaniciAyarla(kKullanici5Firma2);
    QCOMPARE(menu->agac().surum, QStringLiteral("v1"));
}

// A read ahead gives what the file holds when the menu asks, for its own user only: a file
// changed after it was started is read again.
void TstMenuDurumu::oncedenOkunanBirKezKullanilir() {
    Ortam o;
    {
        auto menu = o.menu();
        o.menuYanitla(menuVerisi("v1"));
        QVERIFY(bekle(menu->yenile()));
    }
    MenuOnbellegi::oncedenOku(o.gecici.veriKlasoru());
    QCOMPARE(o.menu()->agac().surum, QStringLiteral("v1"));
    QCOMPARE(o.menu()->agac().surum, QStringLiteral("v1")); // the file itself, the next time

    MenuOnbellegi::oncedenOku(o.gecici.veriKlasoru());
    // Damaged after the read ahead began. If the menu trusted what was read earlier, it would
    // still show v1 here.
    QVERIFY(!o.gecici.veriDosyasiYaz(QStringLiteral("menu_onbellek.json"), "bozuk").isEmpty());
    QCOMPARE(o.menu()->agac(), o.menu(std::nullopt)->agac()); // damaged since

    o.menuYanitla(menuVerisi("v2"));
    {
        auto menu = o.menu();
        QVERIFY(bekle(menu->yenile()));
    }
    MenuOnbellegi::oncedenOku(o.gecici.veriKlasoru());
    // The read ahead holds the menu of user 5. User 6 gets the built-in tree, and the right user
    // asking afterwards still gets v2.
    QCOMPARE(o.menu(MenuKimligi{6, 2})->agac(), o.menu(std::nullopt)->agac()); // not theirs
    QCOMPARE(o.menu()->agac().surum, QStringLiteral("v2"));
}

// A refresh that writes the file drops what was read ahead of it.
void TstMenuDurumu::yazmaOncedenOkunaniBirakir() {
    Ortam o;
    auto menu = o.menu();
    o.menuYanitla(menuVerisi("v1"));
    QVERIFY(bekle(menu->yenile()));
    MenuOnbellegi::oncedenOku(o.gecici.veriKlasoru());
    o.menuYanitla(menuVerisi("v2", "Depo"));
    QVERIFY(bekle(menu->yenile()));
    // A new menu in the same process: had the refresh left the earlier read in place, this one
    // would start with v1 and "Stok".
    const SunucuMenuAgaci sonraki = o.menu()->agac();
    QCOMPARE(sonraki.surum, QStringLiteral("v2"));
    QCOMPARE(sonraki.moduller.first().etiket, QStringLiteral("Depo"));
}

void TstMenuDurumu::bozukOnbellekYerlesikVerir_data() {
    QTest::addColumn<QByteArray>("icerik");
    // Whether the file is accepted; if not, the menu must be the built-in one, not an error or an
    // empty tree.
    QTest::addColumn<bool>("okunur");
    // The version must be the one the test body compares with, "v2".
    const QByteArray menu = QByteArray::fromStdString(menuVerisi("v2").dump());
    QTest::newRow("geçerli") << QByteArray("{\"kullanici\":5,\"firma\":2,\"menu\":" + menu + "}") << true;
    // Whole numbers written with a fraction count as the same ids, while the text "5" in the next
    // row does not.
    QTest::newRow("ondalıklı kimlikler")
        << QByteArray("{\"kullanici\":5.0,\"firma\":2.0,\"menu\":" + menu + "}") << true;
    QTest::newRow("metin kimlik") << QByteArray("{\"kullanici\":\"5\",\"firma\":2,\"menu\":" + menu + "}")
                                  << false;
    QTest::newRow("firma eksik") << QByteArray("{\"kullanici\":5,\"menu\":" + menu + "}") << false;
    QTest::newRow("menü liste") << QByteArray("{\"kullanici\":5,\"firma\":2,\"menu\":[]}") << false;
    QTest::newRow("modülsüz menü") << QByteArray("{\"kullanici\":5,\"firma\":2,\"menu\":{\"surum\":\"x\"}}")
                                   << false;
    QTest::newRow("bozuk türlü menü")
        << QByteArray("{\"kullanici\":5,\"firma\":2,\"menu\":{\"moduller\":\"x\"}}") << false;
    QTest::newRow("JSON değil") << QByteArray("{\"kullanici\":5,") << false;
    QTest::newRow("boş dosya") << QByteArray() << false;
}

void TstMenuDurumu::bozukOnbellekYerlesikVerir() {
    QFETCH(QByteArray, icerik);
    QFETCH(bool, okunur);
    Ortam o;
    QVERIFY(!o.gecici.veriDosyasiYaz(QStringLiteral("menu_onbellek.json"), icerik).isEmpty());
    auto menu = o.menu();
    // The version and the size together name the source: "v2" with 2 modules is the file, an empty
    // version with 15 is the built-in tree.
    QCOMPARE(menu->agac().surum, okunur ? QStringLiteral("v2") : QString());
    QCOMPARE(menu->agac().moduller.size(), okunur ? 2 : 15);
}

void TstMenuDurumu::ayniSurumDokunmaz() {
    Ortam o;
    auto menu = o.menu();
    o.menuYanitla(menuVerisi("v3"));
    QVERIFY(bekle(menu->yenile()));
    // Stands in the cache file as a marker. Any write by the next refresh would replace it, even
    // one with the same content as before.
    const QByteArray isaret = "dokunulmadi";
    QVERIFY(!o.gecici.veriDosyasiYaz(QStringLiteral("menu_onbellek.json"), isaret).isEmpty());

    // The same version with another label, which the server would not normally send; it makes a
    // wrongly applied reply visible, since the label would turn from "Stok" to "Başka etiket".
    o.menuYanitla(menuVerisi("v3", "Başka etiket"));
    QSignalSpy degisim(menu.get(), &MenuDurumu::degisti);
    QVERIFY(bekle(menu->yenile()));
    // Shows the second refresh did reach the server, so the unchanged tree comes from comparing
    // versions and not from a skipped request.
    QCOMPARE(o.menuIstekleri(), 2);
    QCOMPARE(degisim.size(), 0);
    QCOMPARE(menu->agac().moduller.first().etiket, QStringLiteral("Stok"));
    QCOMPARE(dosyaIcerigi(o.dosya()), isaret);

    o.menuYanitla(menuVerisi("v4", "Yeni"));
    QVERIFY(bekle(menu->yenile()));
    // The spy has been on since before the v3 repeat, so 1 counts the v4 change alone.
    QCOMPARE(degisim.size(), 1);
    QCOMPARE(menu->agac().moduller.first().etiket, QStringLiteral("Yeni"));
}

void TstMenuDurumu::bosSurumHerSeferUygulanir() {
    Ortam o;
    auto menu = o.menu();
    // An empty version can't prove that two menus are equal, so the same reply is applied and
    // written both times: two signals, and "eski" gone from the file.
    o.menuYanitla(menuVerisi(""));
    QSignalSpy degisim(menu.get(), &MenuDurumu::degisti);
    QVERIFY(bekle(menu->yenile()));
    QVERIFY(!o.gecici.veriDosyasiYaz(QStringLiteral("menu_onbellek.json"), "eski").isEmpty());
    QVERIFY(bekle(menu->yenile()));
    QCOMPARE(degisim.size(), 2);
    QCOMPARE(Json::parse(dosyaIcerigi(o.dosya()).toStdString())["menu"], menuVerisi(""));
}

void TstMenuDurumu::modulsuzMenuYokSayilir() {
    Ortam o;
    auto menu = o.menu(); // on the built-in tree
    const SunucuMenuAgaci yerlesik = menu->agac();
    // The version is new, so only the empty module list can be the reason for ignoring this reply.
    // Applying it would leave the user with no menu at all.
    o.menuYanitla(Json::parse("{\"surum\": \"v9\", \"moduller\": []}"));
    QSignalSpy degisim(menu.get(), &MenuDurumu::degisti);
    QVERIFY(bekle(menu->yenile()));
    QCOMPARE(degisim.size(), 0);
    QCOMPARE(menu->agac(), yerlesik);
    QVERIFY(!QFile::exists(o.dosya()));
}

void TstMenuDurumu::hatalarAgaciKorur_data() {
    QTest::addColumn<Yanit>("yanit");
    // Whether the refresh logs a warning. A successful envelope whose data is missing or not an
    // object keeps the old tree silently; the other rows are logged.
    QTest::addColumn<bool>("gunluk");
    QTest::newRow("sunucu hatası") << Yanit::zarf(500, false, QStringLiteral("Olmadı")) << true;
    QTest::newRow("başarısız zarf") << Yanit::zarf(200, false, QStringLiteral("Yetki yok")) << true;
    QTest::newRow("zarf değil") << Yanit::ham(200, "<html>", {{"Content-Type", "text/html"}}) << true;
    QTest::newRow("okunamayan menü") << Yanit::zarf(200, true, QString(),
                                                    Json::parse("{\"moduller\": \"x\"}"))
                                     << true;
    QTest::newRow("veri nesne değil") << Yanit::zarf(200, true, QString(), Json::array()) << false;
    QTest::newRow("verisiz") << Yanit::zarf(200, true, QString()) << false;
}

void TstMenuDurumu::hatalarAgaciKorur() {
    QFETCH(Yanit, yanit);
    QFETCH(bool, gunluk);
    Ortam o;
    auto menu = o.menu();
    o.menuYanitla(menuVerisi("v1"));
    QVERIFY(bekle(menu->yenile()));
    const SunucuMenuAgaci onceki = menu->agac();
    // Kept as bytes, so even a rewrite with other formatting would show.
    const QByteArray dosya = dosyaIcerigi(o.dosya());

    o.sunucu.yanitla("GET", QStringLiteral("/api/mobile/menu"), yanit);
    // Only for the rows that log: an expected warning that doesn't come fails the row.
    if (gunluk)
        yenilenemediBekle();
    QVERIFY(bekle(menu->yenile()));
    QCOMPARE(menu->agac(), onceki);
    QCOMPARE(dosyaIcerigi(o.dosya()), dosya);
    QVERIFY(!menu->yenileniyor());
}

void TstMenuDurumu::ustUsteYenilemeTekIstek() {
    Ortam o;
    auto menu = o.menu();
    // The delay keeps the first request under way while the second refresh is asked for.
    o.sunucu.yanitla("GET", QStringLiteral("/api/mobile/menu"),
                     Yanit::zarf(200, true, QString(), menuVerisi("v1")).gecikmeli(200));
    // The refresh is marked as running as soon as it is called, before anyone waits for it; the
    // second call relies on that.
    auto ilk = menu->yenile();
    QVERIFY(menu->yenileniyor());
    QVERIFY(bekle(menu->yenile())); // returns at once
    QVERIFY(bekle(std::move(ilk)));
    QCOMPARE(o.menuIstekleri(), 1);
    QCOMPARE(menu->agac().surum, QStringLiteral("v1"));
}

void TstMenuDurumu::kullaniciDegisinceEskiYanitUygulanmaz() {
    Ortam o;
    auto menu = o.menu();
    o.sunucu.yanitla("GET", QStringLiteral("/api/mobile/menu"),
                     Yanit::zarf(200, true, QString(), menuVerisi("v1")).gecikmeli(200));
    auto eski = menu->yenile();
    // The switch comes while user 5's reply is still on its way.
    menu->kullaniciAyarla(MenuKimligi{8, 2});
    QVERIFY(!menu->yenileniyor()); // the new user may refresh at once
    // The old refresh has to be waited out: only once its reply has arrived do the checks below
    // mean anything.
    QVERIFY(bekle(std::move(eski)));
    // v1 would have made this 2; the new user has no cache and so keeps the built-in 15.
    QCOMPARE(menu->agac().moduller.size(), 15);
    QVERIFY(!QFile::exists(o.dosya())); // nor is it cached under either user
}

void TstMenuDurumu::yerelEklemeler() {
    Ortam o;
    auto menu = o.menu(std::nullopt);
    // The built-in tree carries the till's and the cafe's own entries too.
    const SunucuMenuAgaci &agac = menu->agac();
    // The positions 7 and 8 follow the order of the built-in tree, so moving a module there means
    // changing them here.
    const SunucuMenuModul &kasa = agac.moduller[7];
    QCOMPARE(kasa.altlar.first().anahtar, QStringLiteral("ks-satis-ekrani"));
    const SunucuMenuModul &kafe = agac.moduller[8];
    // Entry 5 is the menu page and the cafe's own entry follows it at 6, so this checks the place
    // of the insertion and not just its presence.
    QCOMPARE(kafe.altlar[6].anahtar, QStringLiteral("zk-salonlar")); // right after "Menü Yönetimi"
    QCOMPARE(kafe.altlar[5].rota, QStringLiteral("/zelpa-kafem/menu"));
}

void TstMenuDurumu::demoSunucuMenusu() {
    GeciciVeriKlasoru gecici;
    demo::DemoSunucuAyarlari ayarlar;
    ayarlar.gunluk = false;
    demo::DemoSunucu sunucu(ayarlar);
    QString hata;
    QVERIFY2(sunucu.baslat(0, &hata), qPrintable(hata));

    Kapsayici kapsayici;
    auto depo = std::make_unique<BellekKorumaliDepo>();
    // Kept because ownership moves to the container on the next line; it stays valid while the
    // container lives.
    BellekKorumaliDepo *bellek = depo.get();
    kapsayici.koy<KorumaliDepo>(std::move(depo));
    // The session token has to be in the store before the refresh, which is sent as the user
    // signed in here. An empty result from the write means it succeeded.
    QVERIFY(bekle(bellek->yaz(TokenStorage::kTokenAnahtari, sunucu.oturumAc(1))).isEmpty());
    HttpClient client(kapsayici, sunucu.apiAdresi());
    const ModulListesi moduller{{kasaKaydi(), kafeKaydi()}};
    MenuDurumu menu(client, gecici.veriKlasoru(), &moduller);
    // The user id matches the session opened above with 1.
    menu.kullaniciAyarla(MenuKimligi{1, 1});
    QVERIFY(bekle(menu.yenile()));
    const SunucuMenuAgaci &agac = menu.agac();
    QVERIFY(!agac.surum.isEmpty());
    QCOMPARE(agac.firma.ad, QStringLiteral("Anadolu Gıda"));
    QVERIFY(agac.moduller.size() >= 15);
    // Every module of the demo company is open now that moderation has its screen; a closed one is
    // read in tst_menu_agaci.
    int kapali = 0;
    for (const SunucuMenuModul &m : agac.moduller)
        kapali += m.acik ? 0 : 1;
    QVERIFY(kapali < 4); // most modules are open
    QVERIFY(QFile::exists(MenuOnbellegi(gecici.veriKlasoru()).dosyaYolu()));
}

} // namespace tst_menu_durumu

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_menu_durumu::TstMenuDurumu)
#include "tst_menu_durumu.moc"
