// The whole program in one process: the build's app.so, signed in over the stand-in, opens every
// entry of the menu one after another as the sidebar opens it (in menu order, then in reverse),
// waits for each screen's first load, checks that every list it shows holding rows shows them,
// types into its first text field and moves on; then the staff record screens and the packing
// archive in turns, and the view-only staff user's menu. The menu order and the staff user's walk
// open their screens with the pointer resting over the page's lower half, as after a click in the
// palette or the sidebar; the others with it away from the window.
// Every module is one library in the program, so what one module's tests cannot see (two types
// of one name, one module's screen leaving something behind that the next one trips over) shows
// here. Each entry is a row whose "açılıyor" line comes first in the log, so a crash (whose report
// names only the function) follows its entry; a screen that does not open or never settles fails
// its row; a warning of Qt's refusals fails it through the test entry point's guard.
//
// The program is not linked into this test: its widgets are found by class and object name. Only
// the list of entries is worked out here, by the sidebar's own rules over the menu the stand-in
// serves each user (kenar_ogeleri, in the test's own copy of those libraries).
#include "app/ekranlar/menu_durumu.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/kabuk/ust_cubuk_ozeti_notifier.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gorunen_ogeler.h"
#include "tests/destek/menu_girisleri.h"
#include "tests/gezinti/gezinti_oturumu.h"

#include <QCursor>
#include <QPointer>
#include <QtTest>

#include <algorithm>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_program_gezintisi {

namespace {

constexpr qint64 kSahip = 1;
constexpr qint64 kPersonelIzleyici = 193; // personelizleyici@tarvix.local: the staff module, view only
// How long a typed text may wait for the search it starts: the lists' pause is 300 to 350 ms.
// Nothing fails when none comes (a form's field starts none).
const int kAramaMs = 500 * kGezintiYavasligi;

struct Adim {
    QString ad;
    QString rota;
    QString sekme; // a tab of the module header to press once the screen is open
};

const MenuGirisi *rotasiyla(const QList<MenuGirisi> &girisler, const QString &rota) {
    for (const MenuGirisi &g : girisler)
        if (g.rota == rota)
            return &g;
    return nullptr;
}

void satirlar(const QList<Adim> &adimlar) {
    QTest::addColumn<QString>("rota");
    QTest::addColumn<QString>("sekme");
    for (const Adim &a : adimlar)
        QTest::newRow(qPrintable(a.ad)) << a.rota << a.sekme;
}

QList<Adim> adimlar(const QList<MenuGirisi> &girisler) {
    QList<Adim> sonuc;
    for (const MenuGirisi &g : girisler)
        sonuc << Adim{g.ad + QStringLiteral(" → ") + g.rota, g.rota, {}};
    return sonuc;
}

} // namespace

class TstProgramGezintisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void sahipMenuSirasiyla_data();
    void sahipMenuSirasiyla();
    void sahipTersSirayla_data();
    void sahipTersSirayla();
    void kayitlarVeArsivSirayla_data();
    void kayitlarVeArsivSirayla();
    void izleyiciyeGecilir();
    void izleyiciMenusu_data();
    void izleyiciMenusu();

private:
    QList<MenuGirisi> girisleriHesapla(qint64 kullanici);
    // Where the pointer rests while a screen opens: over the page's lower half (as after a
    // palette's or a sidebar's click, where nothing moves it), or away from the window.
    enum class Imlec { sayfada, uzakta };
    // Opens the row's entry with the pointer resting where imlec says, waits for its screen and
    // its first load, checks that its lists show the rows they hold, types into its first field;
    // with aramayiBekle it also waits for the search that starts, else it moves on at once.
    void adim(bool aramayiBekle, Imlec imlec);

    std::unique_ptr<GezintiOturumu> program_;
    QList<MenuGirisi> sahip_;
    QList<MenuGirisi> izleyici_;
};

QList<MenuGirisi> TstProgramGezintisi::girisleriHesapla(qint64 kullanici) {
    DemoOturumu &demo = program_->demo();
    if (!demo.girisYap(kullanici))
        return {};
    modulListesiniKoy(demo.auth->kapsayici, moduller());
    MenuDurumu &menu = demo.oturum->al<MenuDurumu>();
    menu.kullaniciAyarla(MenuKimligi{1, kullanici});
    bekle(menu.yenile());
    UstCubukOzetiNotifier &ozet = demo.oturum->al<UstCubukOzetiNotifier>();
    bekle(ozet.yenile());
    return menuGirisleri(menu.agac(), ozet.deger());
}

void TstProgramGezintisi::initTestCase() {
    program_ = std::make_unique<GezintiOturumu>();
    QVERIFY(program_->sunucuyuBaslat());
    sahip_ = girisleriHesapla(kSahip);
    QVERIFY(sahip_.size() > 100);
    izleyici_ = girisleriHesapla(kPersonelIzleyici);
    QVERIFY(rotasiyla(izleyici_, QStringLiteral("/personel/izin")));
    // The test's own session goes; the program signs in on its own.
    program_->demo().oturum.reset();
    program_->demo().auth.reset();
    QVERIFY(program_->programiBaslat());
    QVERIFY(program_->girisYap(QStringLiteral("demo@tarvix.local")));
}

void TstProgramGezintisi::cleanupTestCase() {
    program_.reset();
}

void TstProgramGezintisi::adim(bool aramayiBekle, Imlec imlec) {
    QFETCH(QString, rota);
    QFETCH(QString, sekme);
    // The entry in the log before anything of it runs: a crash's report names only the function.
    qInfo("açılıyor");
    if (QWidget *p = program_->pencere(); p && imlec == Imlec::sayfada)
        QCursor::setPos(p->mapToGlobal(QPoint(p->width() / 2, p->height() * 3 / 4)));
    else
        QCursor::setPos(QPoint(-100, -100));
    const QString acilmadi = program_->git(rota);
    QVERIFY2(acilmadi.isEmpty(), qPrintable(rota + QStringLiteral(": ") + acilmadi));
    QPointer<QWidget> e = program_->ekran();
    QVERIFY2(e, qPrintable(rota + QStringLiteral(": ekran yok")));
    QString neden = program_->yatisinca();
    QVERIFY2(neden.isEmpty(), qPrintable(rota + QStringLiteral(": ilk yüklemesi bitmedi (") + neden + u')'));
    if (!sekme.isEmpty()) {
        QWidget *s = gorunenAd(e, QStringLiteral("sekme:") + sekme);
        QVERIFY2(s, qPrintable(rota + QStringLiteral(": sekme yok: ") + sekme));
        QTest::mouseClick(s, Qt::LeftButton);
        neden = program_->yatisinca();
        QVERIFY2(neden.isEmpty(),
                 qPrintable(rota + u' ' + sekme + QStringLiteral(": yüklemesi bitmedi (") + neden + u')'));
    }
    QVERIFY(e);
    const QString kirpilan = GezintiOturumu::kirpilanIcerik(e);
    QVERIFY2(kirpilan.isEmpty(), qPrintable(rota + QStringLiteral(": kısa kalan: ") + kirpilan));
    const QString satirsiz = GezintiOturumu::satirsizListe(e);
    QVERIFY2(satirsiz.isEmpty(),
             qPrintable(rota + QStringLiteral(": satırlarını göstermeyen liste: ") + satirsiz));
    QWidget *alan = GezintiOturumu::ilkYaziAlani(e);
    if (!alan)
        return;
    const int once = program_->ag().yeniler();
    alan->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(alan, QStringLiteral("ab"));
    if (!aramayiBekle)
        return;
    // Nothing fails when no search comes (a form field starts none).
    [[maybe_unused]] const bool arandi =
        kosulBekle([&] { return program_->ag().yeniler() != once; }, kAramaMs);
    neden = program_->yatisinca();
    QVERIFY2(neden.isEmpty(), qPrintable(rota + QStringLiteral(": yazıdan sonra bitmedi (") + neden + u')'));
}

void TstProgramGezintisi::sahipMenuSirasiyla_data() {
    satirlar(adimlar(sahip_));
}

void TstProgramGezintisi::sahipMenuSirasiyla() {
    adim(true, Imlec::sayfada);
}

// Backwards, and leaving each screen as soon as something is typed: what the screen started is
// left to the screen that goes.
void TstProgramGezintisi::sahipTersSirayla_data() {
    QList<Adim> ters = adimlar(sahip_);
    std::reverse(ters.begin(), ters.end());
    satirlar(ters);
}

void TstProgramGezintisi::sahipTersSirayla() {
    adim(false, Imlec::uzakta);
}

// The packing archive between each of the staff record screens, so that each comes right after
// the other.
void TstProgramGezintisi::kayitlarVeArsivSirayla_data() {
    const Adim arsiv{QStringLiteral("Paketleme › Arşiv"), QStringLiteral("/paketleme"),
                     QStringLiteral("arsiv")};
    QList<Adim> sira{arsiv};
    for (const char *r : {"/personel/izin", "/personel/mesai", "/personel/avans", "/personel/performans"}) {
        const MenuGirisi *g = rotasiyla(sahip_, QString::fromLatin1(r));
        QVERIFY2(g, r);
        sira << Adim{g->ad + QStringLiteral(" (arşivden sonra)"), g->rota, {}}
             << Adim{arsiv.ad + QStringLiteral(" (") + g->ad + QStringLiteral(" ekranından sonra)"),
                     arsiv.rota, arsiv.sekme};
    }
    satirlar(sira);
}

void TstProgramGezintisi::kayitlarVeArsivSirayla() {
    adim(true, Imlec::uzakta);
}

void TstProgramGezintisi::izleyiciyeGecilir() {
    // Out of a screen the owner typed into: the leave question first.
    QVERIFY(program_->cikisYap());
    QVERIFY(program_->girisYap(QStringLiteral("personelizleyici@tarvix.local")));
}

void TstProgramGezintisi::izleyiciMenusu_data() {
    satirlar(adimlar(izleyici_));
}

void TstProgramGezintisi::izleyiciMenusu() {
    adim(true, Imlec::sayfada);
}

} // namespace tst_program_gezintisi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_program_gezintisi::TstProgramGezintisi)
#include "tst_program_gezintisi.moc"
