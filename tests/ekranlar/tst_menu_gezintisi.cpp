// The owner's menu as the sidebar shows it over the stand-in, walked entry by entry: every click
// opens a desktop screen, never the placeholder of a screen not written yet, unless the entry is
// listed below with its reason. A listed entry that has its screen now, or that the menu no
// longer holds, fails as well, so the list only says what is true.
#include "app/ekranlar/menu_durumu.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/ekranlar/rota_turu.h"
#include "app/kabuk/ust_cubuk_ozeti_notifier.h"
#include "app/tarvix_shared/features/menu/yerlesik_menu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/menu_girisleri.h"

#include <QtTest>

#include <vector>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_menu_gezintisi {

namespace {

struct Istisna {
    const char *rota; // the route a click on the entry opens, with its query
    const char *neden;
};

// Entries the desktop leaves to the web panel: their placeholder says so and opens the page there.
// None of the menu's entries today.
const std::vector<Istisna> kWebPanelinde = {};

const Istisna *istisna(const QString &rota) {
    for (const Istisna &i : kWebPanelinde)
        if (rota == QLatin1String(i.rota))
            return &i;
    return nullptr;
}

} // namespace

class TstMenuGezintisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void giris_data();
    void giris();
    void yerlesikMenu_data();
    void yerlesikMenu();
    void istisnalarMenudeVeEkransiz();

private:
    std::unique_ptr<DemoOturumu> demo_;
    QList<MenuGirisi> girisler_;
};

void TstMenuGezintisi::initTestCase() {
    demo_ = std::make_unique<DemoOturumu>();
    QVERIFY(demo_->kur(1)); // the owner, who holds every right
    modulListesiniKoy(demo_->auth->kapsayici, moduller());
    MenuDurumu &menu = demo_->oturum->al<MenuDurumu>();
    menu.kullaniciAyarla(MenuKimligi{1, 1}); // the shell hands the signed-in user in
    bekle(menu.yenile());
    QCOMPARE(menu.agac().surum,
             QStringLiteral("demo-2026.12.1")); // the stand-in's tree, not the built-in one
    UstCubukOzetiNotifier &ozet = demo_->oturum->al<UstCubukOzetiNotifier>();
    bekle(ozet.yenile());
    QVERIFY(ozet.deger().has_value());
    girisler_ = menuGirisleri(menu.agac(), ozet.deger());
    QVERIFY(girisler_.size() > 100);
}

void TstMenuGezintisi::cleanupTestCase() {
    demo_.reset();
}

void TstMenuGezintisi::giris_data() {
    QTest::addColumn<QString>("rota");
    for (const MenuGirisi &g : std::as_const(girisler_))
        QTest::newRow(qPrintable(g.ad + QStringLiteral(" → ") + g.rota)) << g.rota;
}

// The tree shown before the server's first answer holds the same kind of entries.
void TstMenuGezintisi::yerlesikMenu_data() {
    QTest::addColumn<QString>("rota");
    for (const MenuGirisi &g : menuGirisleri(yerlesikMenuAgaci(), std::nullopt))
        QTest::newRow(qPrintable(g.ad + QStringLiteral(" → ") + g.rota)) << g.rota;
}

void TstMenuGezintisi::yerlesikMenu() {
    giris();
}

void TstMenuGezintisi::giris() {
    QFETCH(QString, rota);
    if (istisna(rota))
        QSKIP(istisna(rota)->neden);
    const RotaTuru tur = rotaTuru(*demo_->oturum, rota);
    QVERIFY2(
        tur == RotaTuru::ekran,
        qPrintable(rota + (tur == RotaTuru::hazirlanan
                               ? QStringLiteral(": yeniden yazılıyor kartı (modülün ekranı bu yolu almıyor)")
                               : QStringLiteral(": masaüstünde ekranı yok (yer tutucu)"))));
}

void TstMenuGezintisi::istisnalarMenudeVeEkransiz() {
    QStringList rotalar;
    for (const MenuGirisi &g : std::as_const(girisler_))
        rotalar << g.rota;
    QStringList yanlis;
    const auto denetle = [&](const Istisna &i) {
        const QString rota = QString::fromUtf8(i.rota);
        if (!rotalar.contains(rota))
            yanlis << rota + QStringLiteral(": menüde yok, satırı silin");
        else if (rotaTuru(*demo_->oturum, rota) == RotaTuru::ekran)
            yanlis << rota + QStringLiteral(": ekranı var artık, satırı silin");
    };
    for (const Istisna &i : kWebPanelinde)
        denetle(i);
    QVERIFY2(yanlis.isEmpty(), qPrintable(yanlis.join(QStringLiteral("; "))));
}

} // namespace tst_menu_gezintisi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_menu_gezintisi::TstMenuGezintisi)
#include "tst_menu_gezintisi.moc"
