/*
 * Tests the shell's top bar in two ways. The widget tests build an UstCubuk, or one badge of it,
 * on a KabukOrtami that brings the state container and a scripted server; they change state or
 * click, then read the result from the other side, so both directions of the wiring are covered.
 * The layout tests call ustCubukPayi with plain numbers and check how a given width is shared out,
 * with no widget involved. Server replies are set before the code that asks for them runs, and
 * answers that arrive through the event loop are awaited with QTRY macros. The environment is
 * declared first in a test, so it outlives the widgets that use it.
 */
#include "app/core/tema.h"
#include "app/giris/dil_notifier.h"
#include "app/kabuk/arama_alani.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/kabuk/ust_cubuk.h"
#include "app/kabuk/ust_cubuk_duzeni.h"
#include "app/kabuk/ust_cubuk_rozetleri.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/teams/teams_okunmamis.h"
#include "tests/kabuk/kabuk_ust_ortami.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionFrame>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_ust_cubuk {

namespace {

Json kullanici(const char *ad) {
    return {{"id", 5}, {"company_id", 2}, {"email", "ali@anadolu.example"}, {"name", ad}};
}

// Signs the user in as a session restore would: a stored token and GET "/auth/me".
bool girisYap(KabukOrtami &o, const Json &kullaniciJson) {
    // A non-empty result from the write counts as failure, and the sign-in stops there.
    if (!bekle(o.depo->yaz(TokenStorage::kTokenAnahtari, QStringLiteral("tok-1"))).isEmpty())
        return false;
    // Token and reply are both in place before the notifier is fetched below, so a session restore
    // it starts finds what it needs.
    o.sunucu.zarfYanitla("GET", KabukOrtami::api("/auth/me"), 200, true, QString(),
                         {{"user", kullaniciJson}});
    AuthNotifier &auth = o.kapsayici.al<AuthNotifier>();
    // The restore finishes through the event loop, so this keeps it running for up to five
    // seconds. A timeout returns false, which is why callers wrap the call in QVERIFY.
    return QTest::qWaitFor([&] { return auth.state().status == AuthStatus::authenticated; }, 5000);
}

// Finds a language entry by its dynamic property and not by its text, so the lookup works whatever
// language the menu is in. Returns null if the menu has no entry for the code.
QWidget *dilMaddesi(QFrame *menu, const QString &kod) {
    for (QWidget *w : menu->findChildren<QWidget *>())
        if (w->property("dilKodu").toString() == kod)
            return w;
    return nullptr;
}

// The menu's entries share one object name, so that name only narrows the search and the
// accessible name picks the entry. It must match the visible wording exactly.
QWidget *maddeBul(QFrame *menu, const QString &metin) {
    for (QWidget *w : menu->findChildren<QWidget *>(QStringLiteral("profilMaddesi")))
        if (w->accessibleName() == metin)
            return w;
    return nullptr;
}

// Stands in for the browser. QDesktopServices calls the handler's slot by name with the address,
// so ac has to stay a slot taking a QUrl; renaming it means changing the string passed to
// setUrlHandler as well.
class AdresYakalayici : public QObject {
    Q_OBJECT
public:
    QList<QUrl> adresler;
public Q_SLOTS:
    void ac(const QUrl &adres) { adresler << adres; }
};

} // namespace

// Each slot builds its own environment, so tests don't share state through it. What they change in
// the application itself, such as its font or the address handler, has to be put back by the test.
class TstUstCubuk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void basHarf_data();
    void basHarf();
    void baslikRotayiVeMenuyuIzler();
    void kesikBaslikIpucundaTam_data();
    void kesikBaslikIpucundaTam();
    void menuDugmesi();
    void panelDugmeleri();
    void teamsRozeti_data();
    void teamsRozeti();
    void ozettenRozetlerVeAvatar();
    void profilMenusuDil();
    void profilMenusuCikisVeProfilim();
    void profilGenisligiYaziyiIzler();
    void aramaKisayolla();
    void yerlesimPayi_data();
    void kisaBicimliParca_data();
    void kisaBicimliParca();
    void odaktakiAramaYerAlir_data();
    void odaktakiAramaYerAlir();
    void yerlesimPayi();
    void baslikTekSatirdaSigar_data();
    void baslikTekSatirdaSigar();
    void kurRozetiButunHucreGosterir();
    void kurRozetiGenislikleriYenilenir();
    void aramaYazisiKesilmez();
};

void TstUstCubuk::basHarf_data() {
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("beklenen");
    // Two initials at most: the third word is ignored.
    QTest::newRow("üç kelime") << "ali veli kaya"
                               << "AV";
    // Turkish upper case is needed here: "i" becomes "İ" and the dotless "ı" becomes "I". The
    // language-neutral rule would turn "ismail" into a plain "I".
    QTest::newRow("tek kelime i") << "ismail"
                                  << "İ";
    QTest::newRow("noktasız ı") << "ılgın ışık"
                                << "II";
    QTest::newRow("ilker") << "ilker"
                           << "İ";
    // Leading blanks and a tab between the words must not count as words or produce empty
    // initials.
    QTest::newRow("Türkçe harfler ve boşluklar") << "  çağrı \t öz  "
                                                 << "ÇÖ";
    // With no letter to take, a question mark fills the avatar; a name of blanks alone is treated
    // the same way.
    QTest::newRow("boş") << ""
                         << "?";
    QTest::newRow("yalnız boşluk") << "   "
                                   << "?";
}

void TstUstCubuk::basHarf() {
    QFETCH(QString, ad);
    QFETCH(QString, beklenen);
    QCOMPARE(basHarfler(ad), beklenen);
}

void TstUstCubuk::baslikRotayiVeMenuyuIzler() {
    KabukOrtami o;
    QVERIFY(o.menuKur());
    // A module names the paths of its own that no menu entry does (a detail screen).
    modulListesiniKoy(
        o.kapsayici,
        {ModulKaydi{.ad = QStringLiteral("deneme"),
                    .basliklar = {{QStringLiteral("/deneme/detay"), QStringLiteral("Deneme Detayı")}}}});
    UstCubuk cubuk(o.kapsayici);
    QCOMPARE(cubuk.height(), 56);
    ekranaGit(o.kapsayici, "/musteriler");
    QCOMPARE(cubuk.baslik(), QStringLiteral("Müşteriler"));
    // The query is cut off before the lookup, so the caption is that of "/depo/giris".
    ekranaGit(o.kapsayici, "/depo/giris?x=1");
    QCOMPARE(cubuk.baslik(), QStringLiteral("Stok Girişi"));
    // A path that neither the menu nor a module names falls back to the program's name.
    ekranaGit(o.kapsayici, "/hic-yok");
    QCOMPARE(cubuk.baslik(), QStringLiteral("Tarvix"));

    // The route stays at "/hic-yok" while the menu changes under it. The caption must follow
    // without another navigation, so the bar has to listen to the menu as well as to the route.
    Json menu = ornekMenu();
    menu["surum"] = "t2";
    menu["moduller"][1]["rota"] = "/hic-yok";
    menu["moduller"][1]["etiket"] = "Yeni Ekran";
    QVERIFY(o.menuKur(menu));
    QCOMPARE(cubuk.baslik(), QStringLiteral("Yeni Ekran"));
    // This path comes from the module list set at the start, not from the menu, and its query is
    // cut in the same way.
    ekranaGit(o.kapsayici, "/deneme/detay?id=7");
    QCOMPARE(cubuk.baslik(), QStringLiteral("Deneme Detayı"));
}

void TstUstCubuk::kesikBaslikIpucundaTam_data() {
    QTest::addColumn<int>("genislik");
    QTest::addColumn<bool>("kesik");
    QTest::newRow("sığar") << 320 << false;
    QTest::newRow("kesilir") << 60 << true;
}

// However narrow its slot, the title's tooltip gives the whole caption.
void TstUstCubuk::kesikBaslikIpucundaTam() {
    QFETCH(int, genislik);
    QFETCH(bool, kesik);
    KabukOrtami o;
    QVERIFY(o.menuKur());
    UstCubuk cubuk(o.kapsayici);
    ekranaGit(o.kapsayici, "/depo/transfer");
    // The bar gets its size and is exposed first, so its own layout has run before the title is
    // forced to a width. Resizing the label earlier would let the layout overwrite it.
    cubuk.resize(1400, UstCubuk::kYukseklik);
    cubuk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cubuk));
    BaslikEtiketi *baslik = cubuk.baslikEtiketi();
    baslik->resize(genislik, baslik->height());
    // The label's text is what is drawn, so a cut shows as a difference from the full caption. The
    // tooltip is compared with the full caption in both rows.
    QCOMPARE(baslik->text() != QStringLiteral("Şube Transferi"), kesik);
    QCOMPARE(baslik->toolTip(), QStringLiteral("Şube Transferi"));
}

void TstUstCubuk::menuDugmesi() {
    KabukOrtami o;
    UstCubuk cubuk(o.kapsayici);
    MenuDugmesi *dugme = cubuk.menuDugmesi();
    QVERIFY(!dugme->dar());
    QCOMPARE(dugme->toolTip(), QStringLiteral("Menüyü daralt (Ctrl+B)"));
    QTest::mouseClick(dugme, Qt::LeftButton);
    // The button holds no state of its own that counts: the click must arrive in KenarDar, and the
    // tooltip must then name the opposite action.
    QVERIFY(o.kapsayici.al<KenarDar>().deger());
    QCOMPARE(dugme->toolTip(), QStringLiteral("Menüyü genişlet (Ctrl+B)"));
    QTest::mouseClick(dugme, Qt::LeftButton);
    QVERIFY(!o.kapsayici.al<KenarDar>().deger());
    QCOMPARE(dugme->toolTip(), QStringLiteral("Menüyü daralt (Ctrl+B)"));
}

void TstUstCubuk::panelDugmeleri() {
    KabukOrtami o;
    UstCubuk cubuk(o.kapsayici);
    SagPanelDurumu &panel = o.kapsayici.al<SagPanelDurumu>();
    QCOMPARE(cubuk.asistanDugmesi()->toolTip(), QStringLiteral("Zelpa AI Asistan (Ctrl+J)"));
    QCOMPARE(cubuk.teamsDugmesi()->toolTip(), QStringLiteral("Zelpa Teams (Ctrl+T)"));
    QTest::mouseClick(cubuk.asistanDugmesi(), Qt::LeftButton);
    QCOMPARE(panel.deger(), SagPanel::asistan);
    QVERIFY(cubuk.asistanDugmesi()->acik());
    // A second click on the same button closes the panel again.
    QTest::mouseClick(cubuk.asistanDugmesi(), Qt::LeftButton);
    QCOMPARE(panel.deger(), SagPanel::yok);
    QTest::mouseClick(cubuk.asistanDugmesi(), Qt::LeftButton);
    // The assistant panel is open at this point. There is one value for the right side, so opening
    // Teams replaces it and the assistant button must drop its pressed look without being clicked.
    QTest::mouseClick(cubuk.teamsDugmesi(), Qt::LeftButton);
    QCOMPARE(panel.deger(), SagPanel::teams);
    QVERIFY(cubuk.teamsDugmesi()->acik());
    QVERIFY(!cubuk.asistanDugmesi()->acik());
}

void TstUstCubuk::teamsRozeti_data() {
    QTest::addColumn<int>("sayi");
    QTest::addColumn<QString>("rozet");
    // Zero gives an empty text, so no badge is drawn with a 0 in it. From 100 on the text stays at
    // "99+" to keep the badge small.
    QTest::newRow("sıfır") << 0 << "";
    QTest::newRow("beş") << 5 << "5";
    QTest::newRow("doksan dokuz") << 99 << "99";
    QTest::newRow("yüz") << 100 << "99+";
}

void TstUstCubuk::teamsRozeti() {
    QFETCH(int, sayi);
    QFETCH(QString, rozet);
    KabukOrtami o;
    // The Teams module is registered before the bar is built, and the count is set after it, so
    // the button must pick up a change and not just the value it started with.
    modulListesiniKoy(o.kapsayici, {teamsKaydi()});
    UstCubuk cubuk(o.kapsayici);
    teamsOkunmamisProvider(o.kapsayici).ayarla(sayi);
    // The button keeps the true count, 100 for the last row; only its text is shortened.
    QCOMPARE(cubuk.teamsDugmesi()->okunmamis(), sayi);
    QCOMPARE(cubuk.teamsDugmesi()->rozetMetni(), rozet);
}

void TstUstCubuk::ozettenRozetlerVeAvatar() {
    KabukOrtami o;
    const Json ozet = {
        {"kur", {{"tarih", "2025-03-07"}, {"kurlar", {{"USD", {{"satis", 36.52}, {"yuzde", 0.12}}}}}}},
        {"fatura_onay", 3},
        {"avatar", "/uploads/a.png"}};
    // The summary reply is prepared before the sign-in, so a request that follows the new session
    // is already answered.
    o.sunucu.zarfYanitla("GET", KabukOrtami::api("/ust-cubuk"), 200, true, QString(), ozet);
    QVERIFY(girisYap(o, kullanici("Ali Veli")));
    UstCubuk cubuk(o.kapsayici);
    // The badges fill in when the reply has been read, so the checks below have to wait for the
    // value.
    QTRY_VERIFY(ustCubukOzetiProvider(o.kapsayici).deger().has_value());
    auto *fatura = cubuk.findChild<FaturaOnayDugmesi *>();
    QVERIFY(fatura);
    QCOMPARE(fatura->sayi(), 3);
    QCOMPARE(fatura->toolTip(), QStringLiteral("Fatura Onayları · 3 bekleyen"));
    auto *kur = cubuk.findChild<KurRozeti *>();
    QVERIFY(kur);
    // The bar is never shown in this test, so isVisible would be false for any child. isHidden
    // reads the badge's own state instead.
    QVERIFY(!kur->isHidden());
    // A bare path is no avatar address: the initials stay.
    QVERIFY(!cubuk.profil()->avatarGosteriliyor());
    QCOMPARE(cubuk.profil()->ad(), QStringLiteral("Ali Veli"));
    QCOMPARE(cubuk.profil()->basHarf(), QStringLiteral("AV"));
}

void TstUstCubuk::profilMenusuDil() {
    KabukOrtami o;
    QVERIFY(girisYap(o, kullanici(" ")));
    QWidget pencere;
    // The window owns the bar and deletes it. It is declared after the environment, so the bar is
    // gone before the container it refers to.
    auto *cubuk = new UstCubuk(o.kapsayici, &pencere);
    pencere.resize(1400, 56);
    pencere.show();
    Profil *profil = cubuk->profil();
    // The name is a single blank, which leaves no initial.
    QCOMPARE(profil->basHarf(), QStringLiteral("?"));

    QTest::mouseClick(profil, Qt::LeftButton);
    QFrame *menu = profil->menu();
    QVERIFY(menu);
    QCOMPARE(menu->findChild<QLabel *>(QStringLiteral("profilEpostasi"))->text(),
             QStringLiteral("ali@anadolu.example"));
    QVERIFY(dilMaddesi(menu, "tr")->property("secili").toBool());
    QVERIFY(!dilMaddesi(menu, "en")->property("secili").toBool());
    // Counts real language changes: one for choosing English, and still one after English is
    // chosen again.
    QSignalSpy dilDegisimi(&o.kapsayici.al<DilNotifier>(), &DilNotifier::degisti);
    QTest::mouseClick(dilMaddesi(menu, "en"), Qt::LeftButton);
    QTRY_VERIFY(!profil->menu()); // closes after a choice
    QCOMPARE(o.kapsayici.al<DilNotifier>().deger(), QStringLiteral("en"));
    QCOMPARE(dilDegisimi.size(), 1);

    // The earlier menu is gone once a choice is made, so the pointer has to be fetched again after
    // opening.
    profil->menuyuAc();
    menu = profil->menu();
    QVERIFY(dilMaddesi(menu, "en")->property("secili").toBool());
    QVERIFY(!dilMaddesi(menu, "tr")->property("secili").toBool());
    QTest::mouseClick(dilMaddesi(menu, "en"), Qt::LeftButton); // the current one again
    // Gives a signal that is sent late the time to arrive; without the wait the count below could
    // pass too early.
    QTest::qWait(20);
    QCOMPARE(dilDegisimi.size(), 1);
}

// The profile's width is measured once and kept while the name and the program's font stay.
void TstUstCubuk::profilGenisligiYaziyiIzler() {
    KabukOrtami o;
    QVERIFY(girisYap(o, kullanici("Ali")));
    UstCubuk cubuk(o.kapsayici);
    Profil *profil = cubuk.profil();
    const int once = profil->sizeHint().width();
    QCOMPARE(profil->sizeHint().width(), once);
    const QFont eski = QApplication::font();
    QFont aralikli = eski;
    // Wider letter spacing changes the width of the text for certain, which another font family or
    // size might not do on a machine with few fonts.
    aralikli.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    QApplication::setFont(aralikli);
    const int aralikliGenislik = profil->sizeHint().width();
    // The font is restored before the first check that can fail. QVERIFY returns from the test at
    // once on failure, and the wide font would then stay for the tests that follow.
    QApplication::setFont(eski);
    QVERIFY(aralikliGenislik > once);
    // Back to the first width, so the kept measurement follows the font in both directions.
    QCOMPARE(profil->sizeHint().width(), once);
}

void TstUstCubuk::profilMenusuCikisVeProfilim() {
    KabukOrtami o;
    QVERIFY(girisYap(o, kullanici("ilker")));
    QWidget pencere;
    auto *cubuk = new UstCubuk(o.kapsayici, &pencere);
    pencere.resize(1400, 56);
    pencere.show();
    Profil *profil = cubuk->profil();
    QCOMPARE(profil->basHarf(), QStringLiteral("İ"));

    AdresYakalayici yakalayici;
    // From here on https addresses go to the catcher and no browser opens.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &yakalayici, "ac");
    profil->menuyuAc();
    QTest::mouseClick(maddeBul(profil->menu(), "Profilim"), Qt::LeftButton);
    // Removed before the checks, since a failing one leaves the function and the application would
    // keep a handler that points to a destroyed object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(yakalayici.adresler.size(), 1);
    QCOMPARE(yakalayici.adresler.first().path(), QStringLiteral("/profil"));

    // Route and panel are moved away from their resting values first; otherwise the reset after
    // signing out could not be told from nothing happening.
    ekranaGit(o.kapsayici, "/musteriler");
    o.kapsayici.al<SagPanelDurumu>().degistir(SagPanel::asistan);
    o.sunucu.zarfYanitla("POST", KabukOrtami::api("/auth/logout"), 200, true, QString());
    profil->menuyuAc();
    QTest::mouseClick(maddeBul(profil->menu(), "Çıkış"), Qt::LeftButton);
    QTRY_COMPARE(o.kapsayici.al<AuthNotifier>().state().status, AuthStatus::unauthenticated);
    QTRY_COMPARE(o.kapsayici.al<SeciliRota>().deger(), QStringLiteral("/dashboard"));
    QCOMPARE(o.kapsayici.al<SagPanelDurumu>().deger(), SagPanel::yok);
    // Exactly one request: signing out must not be sent again by the state changes it causes.
    QCOMPARE(o.sunucu.istekSayisi("POST", KabukOrtami::api("/auth/logout")), 1);
}

void TstUstCubuk::aramaKisayolla() {
    KabukOrtami o;
    QVERIFY(o.menuKur());
    QWidget pencere;
    pencere.resize(1400, 700);
    auto *cubuk = new UstCubuk(o.kapsayici, &pencere);
    cubuk->resize(1400, 56);
    pencere.show();
    pencere.activateWindow();
    // Keyboard focus needs an active window, and being shown is not enough. Without this wait the
    // focus checks below would depend on timing.
    QVERIFY(QTest::qWaitForWindowActive(&pencere));
    Arama *arama = cubuk->arama();
    QCOMPARE(arama->girdi()->placeholderText(),
             QStringLiteral("Ürün, cari, fatura, sipariş veya ekran ara..."));
    QVERIFY(!arama->liste());

    o.kapsayici.al<AramaIstegi>().iste(); // Ctrl+K in the shell
    QTRY_VERIFY(arama->girdi()->hasFocus());
    QTRY_VERIFY(arama->liste());
    QCOMPARE(arama->liste()->basliklar(), (QStringList{"KOMUTLAR", "EKRANLAR"}));
    // With an empty field the list offers its commands and screens, eleven rows in total for the
    // sample menu.
    QCOMPARE(arama->liste()->satirBasliklari().size(), 11);

    // Typed without the cedilla on purpose: "sube" must find "Şube Transferi".
    QTest::keyClicks(arama->girdi(), "sube");
    QCOMPARE(arama->liste()->satirBasliklari(), QStringList{"Şube Transferi"});
    QTest::keyClick(arama->girdi(), Qt::Key_Down); // one row: stays on it
    // Return opens the chosen row and ends the search: the route changes, the text is cleared, the
    // focus leaves and the list closes.
    QTest::keyClick(arama->girdi(), Qt::Key_Return);
    QCOMPARE(o.kapsayici.al<SeciliRota>().deger(), QStringLiteral("/depo/transfer"));
    QCOMPARE(arama->girdi()->text(), QString());
    QVERIFY(!arama->girdi()->hasFocus());
    QVERIFY(!arama->liste());

    o.kapsayici.al<AramaIstegi>().iste();
    QTRY_VERIFY(arama->liste());
    QTest::keyClicks(arama->girdi(), "xyzq");
    // Read right after typing, before the event loop runs on, to catch the waiting text; the next
    // line then waits for the final one.
    QCOMPARE(arama->liste()->durumMetni(), QStringLiteral("Aranıyor…"));
    QTRY_COMPARE(arama->liste()->durumMetni(), QStringLiteral("Sonuç yok"));
    // Escape clears the text and closes the list even though nothing was found.
    QTest::keyClick(arama->girdi(), Qt::Key_Escape);
    QCOMPARE(arama->girdi()->text(), QString());
    QVERIFY(!arama->liste());
}

void TstUstCubuk::yerlesimPayi_data() {
    QTest::addColumn<int>("genislik");
    QTest::addColumn<int>("baslik");
    QTest::addColumn<int>("arama");
    QTest::addColumn<int>("kurHucresi");
    // Menu 34, five pieces at the right (469), gaps of 8: 559 fixed; the rates 140, 281, 422 wide.
    QTest::newRow("bol yer: arama en geniş, üç kur") << 2000 << 200 << 440 << 3;
    // The gaps in the 559 are seven times 8, and visible rates bring one more. So 1500 - 559 - 200
    // for the title - 422 - 8 leaves 311 for the search field.
    QTest::newRow("arama daralır, kurlar kalır") << 1500 << 200 << 311 << 3;
    QTest::newRow("arama 180'e dek daralır") << 1369 << 200 << 180 << 3;
    // One pixel less than the row above would leave the search field 179, under its 180. The third
    // rate goes and frees 422 - 281 = 141, so the field grows to 179 + 141 = 320.
    QTest::newRow("üçüncü kur bütün olarak gider") << 1368 << 200 << 320 << 2;
    QTest::newRow("sonra ikincisi") << 1227 << 200 << 320 << 1;
    QTest::newRow("kur kalmaz, başlık yerinde") << 1086 << 200 << 327 << 0;
    // No rates are left to drop: 900 - 559 = 341, the search field holds its 180 and the title
    // gets the remaining 161.
    QTest::newRow("en son başlık daralır") << 900 << 161 << 180 << 0;
    // The title stops at 96, so the search field goes below 180 after all: 800 - 559 - 96 = 145.
    QTest::newRow("başlık en dar") << 800 << 96 << 145 << 0;
    // The fixed pieces alone need more than 500, and the title keeps its 96 regardless. The search
    // field ends at 0, never at a negative width.
    QTest::newRow("hiç yer yok") << 500 << 96 << 0 << 0;
}

// The search field narrows to a width that still shows its hint, then the rates go a whole cell at
// a time, then the title's slot narrows; the buttons at the right never give way.
void TstUstCubuk::yerlesimPayi() {
    QFETCH(int, genislik);
    QFETCH(int, baslik);
    QFETCH(int, arama);
    QFETCH(int, kurHucresi);
    const UstCubukIstegi istek{.genislik = genislik,
                               .aralik = 8,
                               .sol = 34,
                               .sag = {34, 34, 105, 112, 184},
                               .kurlar = {140, 281, 422}};
    const UstCubukPayi pay = ustCubukPayi(istek);
    QCOMPARE(pay.baslik, baslik);
    QCOMPARE(pay.arama, arama);
    QCOMPARE(pay.kurHucresi, kurHucresi);
    QCOMPARE(pay.sag, istek.sag); // no piece has a shorter form
}

// A title on one line keeps its whole width while the fixed pieces leave room for it: the rates
// and the search field give way first (down to its icon), and only then is the title cut; a title
// narrower than the usual slot leaves the slot, and so the search field, where it was; a long one
// widens it up to 320 px.
void TstUstCubuk::baslikTekSatirdaSigar_data() {
    QTest::addColumn<int>("genislik");
    QTest::addColumn<int>("istenen");
    QTest::addColumn<int>("baslik");
    QTest::addColumn<int>("arama");
    QTest::addColumn<int>("kurHucresi");
    // Menu 34, five pieces at the right (469), gaps of 8: 559 fixed.
    QTest::newRow("kısa başlık yerini değiştirmez") << 1500 << 85 << 200 << 311 << 3;
    QTest::newRow("uzun başlık 320'ye dek") << 2000 << 400 << 320 << 440 << 3;
    // With three rates the field would get 1400 - 559 - 280 - 430 = 131, under 180. With two it
    // gets 841 - 280 - 289 = 272, and the title stays whole.
    QTest::newRow("uzun başlık, kurlar gider") << 1400 << 280 << 280 << 272 << 2;
    // Here the known title width changes the order of giving way. Of 856 - 559 = 297 the title
    // takes its 132 and the search field drops to 165, where a title without a stated width would
    // have narrowed to keep the field at 180.
    QTest::newRow("1100 px: başlık bütün, arama daralır") << 856 << 132 << 132 << 165 << 0;
    QTest::newRow("arama simgesine dek") << 760 << 132 << 132 << 69 << 0;
    // 720 - 559 = 161. A whole title would leave the field 29, less than the 64 it needs for its
    // icon, so the title is cut to 161 - 64 = 97.
    QTest::newRow("sabitler yer bırakmaz: kesilir") << 720 << 132 << 97 << 64 << 0;
    QTest::newRow("en dar başlık") << 600 << 132 << 96 << 0 << 0;
}
void TstUstCubuk::baslikTekSatirdaSigar() {
    QFETCH(int, genislik);
    QFETCH(int, istenen);
    const UstCubukIstegi istek{.genislik = genislik,
                               .aralik = 8,
                               .sol = 34,
                               .sag = {34, 34, 105, 112, 184},
                               .kurlar = {140, 281, 422},
                               .baslik = istenen};
    const UstCubukPayi pay = ustCubukPayi(istek);
    // QTEST compares with the column of that name in the current row, which saves the QFETCH for
    // expected values.
    QTEST(pay.baslik, "baslik");
    QTEST(pay.arama, "arama");
    QTEST(pay.kurHucresi, "kurHucresi");
}

// Where even the narrowest title leaves the pieces at the right over it (1100 px with the label
// badge's "2 etiket onay bekliyor"), a piece with a shorter form takes it, whole; with room it
// keeps its full width.
void TstUstCubuk::kisaBicimliParca_data() {
    QTest::addColumn<int>("genislik");
    QTest::addColumn<int>("rozet");
    QTest::addColumn<int>("arama");
    QTest::newRow("yer var") << 800 << 184 << 145;
    // 620 - 559 = 61 is less than the narrowest title. The short form frees 184 - 90 = 94, and 61
    // + 94 - 96 leaves 59 for the search field.
    QTest::newRow("başlığın üstüne taşar") << 620 << 90 << 59;
    // Even with the short form just 35 are left for a title of 96, so the field gets nothing. The
    // piece stays in its short form.
    QTest::newRow("kısa biçim de sığmaz") << 500 << 90 << 0;
}
void TstUstCubuk::kisaBicimliParca() {
    QFETCH(int, genislik);
    const UstCubukIstegi istek{.genislik = genislik,
                               .aralik = 8,
                               .sol = 34,
                               .sag = {34, 34, 105, 112, 184},
                               .kurlar = {},
                               .sagEnAz = {34, 34, 105, 112, 90}};
    const UstCubukPayi pay = ustCubukPayi(istek);
    QCOMPARE(pay.baslik, UstCubukDuzeni::kBaslikEnAz);
    QTEST(pay.sag.at(4), "rozet");
    QTEST(pay.arama, "arama");
    // A piece whose shortest width equals its full width has nothing to give, so the first four
    // stay as they were.
    QCOMPARE(pay.sag.mid(0, 4), istek.sag.mid(0, 4));
}

// While the search field has the focus the title's slot gives it room to show what is typed (at
// 1100 px it had some 40 px); with room to spare nothing changes.
void TstUstCubuk::odaktakiAramaYerAlir_data() {
    QTest::addColumn<int>("genislik");
    QTest::addColumn<int>("baslik");
    QTest::addColumn<int>("arama");
    QTest::newRow("bol yer") << 1500 << 200 << 311;
    // 820 - 559 = 261, and the field takes 180 of it. The title is left with 81, so its usual
    // minimum of 96 does not hold while the user types.
    QTest::newRow("başlık daralır") << 820 << 81 << 180;
    // 700 - 559 = 141 is less than the field wants, so the title goes entirely. Its gap goes too,
    // which gives 141 + 8 = 149.
    QTest::newRow("başlık kalmaz") << 700 << 0 << 149;
}
void TstUstCubuk::odaktakiAramaYerAlir() {
    QFETCH(int, genislik);
    const UstCubukIstegi istek{.genislik = genislik,
                               .aralik = 8,
                               .sol = 34,
                               .sag = {34, 34, 105, 112, 184},
                               .kurlar = {140, 281, 422},
                               .sagEnAz = {},
                               .aramaOdakta = true};
    const UstCubukPayi pay = ustCubukPayi(istek);
    QTEST(pay.baslik, "baslik");
    QTEST(pay.arama, "arama");
}

// Given less than its full width, the badge shows the whole cells that fit: never half a rate.
void TstUstCubuk::kurRozetiButunHucreGosterir() {
    KabukOrtami o;
    const Json ozet = {{"kur",
                        {{"kurlar",
                          {{"USD", {{"satis", 36.52}, {"yuzde", 0.12}}},
                           {"EUR", {{"satis", 39.88}, {"yuzde", -0.4}}},
                           {"GBP", {{"satis", 47.11}}}}}}}};
    o.sunucu.zarfYanitla("GET", KabukOrtami::api("/ust-cubuk"), 200, true, QString(), ozet);
    UstCubukOzetiNotifier notifier(*o.client);
    // The notifier is given an identity before its value is awaited; the badge is tested here with
    // its own notifier and without the bar or a sign-in.
    notifier.kimlikAyarla(OturumKimligi{1, 1});
    KurRozeti kur(notifier);
    kur.show();
    QTRY_VERIFY(notifier.deger().has_value());
    const QList<int> g = kur.genislikler();
    QCOMPARE(g.size(), 3);
    // Entry n is the width of the first n + 1 rates together, not of one cell, so the list must
    // rise and its last entry is the full width.
    QVERIFY(g[0] < g[1] && g[1] < g[2]);
    QCOMPARE(kur.sizeHint().width(), g[2]);
    // Each boundary is tried from both sides: at exactly g[2] three cells fit, one pixel less
    // shows two, and one pixel under g[0] shows none.
    for (const auto &[genislik, adet] :
         {std::pair{g[2], 3}, {g[2] - 1, 2}, {g[1], 2}, {g[0], 1}, {g[0] - 1, 0}}) {
        kur.resize(genislik, 34);
        QCOMPARE(kur.gosterilenHucre(), adet);
    }
}

// The widths are measured once and kept: new rates and another font measure them again.
void TstUstCubuk::kurRozetiGenislikleriYenilenir() {
    KabukOrtami o;
    auto ozet = [](double satis) {
        return Json{{"kur", {{"kurlar", {{"USD", {{"satis", satis}}}, {"EUR", {{"satis", 39.88}}}}}}}};
    };
    o.sunucu.zarfYanitla("GET", KabukOrtami::api("/ust-cubuk"), 200, true, QString(), ozet(36.52));
    UstCubukOzetiNotifier notifier(*o.client);
    notifier.kimlikAyarla(OturumKimligi{1, 1});
    KurRozeti kur(notifier);
    kur.show();
    QTRY_VERIFY(notifier.deger().has_value());
    const QList<int> ilk = kur.genislikler();
    QCOMPARE(ilk.size(), 2);
    // Asking again without a change must give the same widths.
    QCOMPARE(kur.genislikler(), ilk);

    o.sunucu.zarfYanitla("GET", KabukOrtami::api("/ust-cubuk"), 200, true, QString(), ozet(123456.78));
    notifier.invalidate();
    // The old value is still there while the new request runs, so waiting for has_value would pass
    // at once. The rate itself tells the replies apart: 36.52 before, 123456.78 after.
    QTRY_VERIFY(notifier.deger() && notifier.deger()->kurlar.first().satis > 1000);
    const QList<int> uzun = kur.genislikler();
    QVERIFY(uzun[0] > ilk[0]);
    // The widths add up, so the difference of two entries is the second cell alone. Its rate is
    // unchanged; one pixel is allowed for rounding.
    QVERIFY(qAbs((uzun[1] - uzun[0]) - (ilk[1] - ilk[0])) <= 1); // the second cell is the same
    QCOMPARE(kur.sizeHint().width(), uzun[1]);

    QFont aralikli = kur.font();
    aralikli.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    // Set on the badge itself, so its own font change must discard the kept widths, with no new
    // rates arriving.
    kur.setFont(aralikli);
    QVERIFY(kur.genislikler()[1] > uzun[1]);
    QCOMPARE(kur.sizeHint().width(), kur.genislikler()[1]);
}

// The search field's editor gets the full height of its text: descenders and cedillas
// ("ayçiçek yağı") are not cut off by padding the application gives other line edits.
void TstUstCubuk::aramaYazisiKesilmez() {
    KabukOrtami o;
    QWidget pencere;
    auto *cubuk = new UstCubuk(o.kapsayici, &pencere);
    pencere.resize(1400, 56);
    // The program's look, with the padding it gives line edits that draw their own box.
    temayiUygula(&pencere);
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    QLineEdit *girdi = cubuk->arama()->girdi();
    girdi->setText(QStringLiteral("ayçiçek yağı"));
    // Asks the style for the area it leaves to the text, after padding from the style sheet. The
    // line width is set to 0 so that no frame is taken off on top of that.
    QStyleOptionFrame secenek;
    secenek.initFrom(girdi);
    secenek.rect = girdi->rect();
    secenek.lineWidth = 0;
    const QRect icerik = girdi->style()->subElementRect(QStyle::SE_LineEditContents, &secenek, girdi);
    const QFontMetrics olcu = girdi->fontMetrics();
    const int yukseklik = icerik.height();
    QVERIFY2(yukseklik >= olcu.height(),
             qPrintable(QStringLiteral("%1 px for a text %2 px high").arg(yukseklik).arg(olcu.height())));
    // The editor must not gain its height by reaching beyond the search field that holds it, where
    // it would be clipped.
    QVERIFY(cubuk->arama()->rect().contains(girdi->geometry()));
}

} // namespace tst_ust_cubuk

#include "tests/destek/test_kaydi.h"
// These tests create widgets, fonts and focus, so they need the full application object and not
// the guiless one.
QTEST_MAIN(tst_ust_cubuk::TstUstCubuk)
#include "tst_ust_cubuk.moc"
