#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/gorunen_ogeler.h"
#include "tests/destek/program_yolu.h"
#include "tests/destek/sanitizer_altinda.h"
#include "tests/destek/uygulama_baslatici.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QWidget>
#include <QtTest>

#include <algorithm>

using namespace tarvix::test;

namespace tst_uctan_uca {

namespace {

// The titles of the palette's rows that a user can see: on screen, a row's full height, inside
// the list and the list inside the window.
QStringList aramaSonuclari() {
    for (QWidget *liste : QApplication::allWidgets()) {
        if (liste->objectName() != u"aramaSonuclari" || !liste->isVisible())
            continue;
        if (!liste->window()->rect().contains(QRect(liste->mapTo(liste->window(), QPoint()), liste->size())))
            return {};
        QStringList sonuc;
        for (QWidget *w : liste->findChildren<QWidget *>()) {
            const QRect r(w->mapTo(liste, QPoint()), w->size());
            if (w->isVisible() && !w->accessibleName().isEmpty() && w->height() >= 40 &&
                liste->rect().contains(r))
                sonuc << w->accessibleName();
        }
        return sonuc;
    }
    return {};
}

// At the login screen's first paint, lists what else the main window holds besides the login
// screen and the start-up chain that carries it (window, engine view, update layer, session
// gate, and the splash it replaced): a shell or module screen built before the first frame would
// show up here. It also lists what the window painted before: a frame of the empty view or of the
// splash, when the session's answer came at once, is one the user did not need. The login
// card, though, is there at that frame with its e-mail field focused (kartKurulu,
// odakliAlan): a user types as soon as the window shows, while the card still enters from full
// transparency, and the card is what the screen is for.
class IlkKareGozcusu : public QObject {
public:
    explicit IlkKareGozcusu(QWidget *pencere) : pencere_(pencere) { qApp->installEventFilter(this); }
    ~IlkKareGozcusu() override { qApp->removeEventFilter(this); }
    bool goruldu = false;
    QStringList fazlalar;
    QStringList oncekiKareler;
    bool kartKurulu = false;
    QString odakliAlan;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (goruldu || olay->type() != QEvent::Paint || !nesne->isWidgetType())
            return false;
        // The screen is covered by opaque layers: the first paint of any of its widgets counts.
        QWidget *ekran = static_cast<QWidget *>(nesne);
        while (ekran && ekran->objectName() != u"girisEkrani")
            ekran = ekran->parentWidget();
        if (!ekran) {
            auto *w = static_cast<QWidget *>(nesne);
            if (w->window() == pencere_)
                oncekiKareler << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
            return false;
        }
        goruldu = true;
        for (QWidget *w : ekran->findChildren<QWidget *>())
            kartKurulu |= qstrcmp(w->metaObject()->className(), "tarvix::GirisKarti") == 0;
        if (QWidget *odak = QApplication::focusWidget())
            odakliAlan = odak->objectName();
        for (QWidget *w : QApplication::allWidgets()) {
            if (w->window() != pencere_ || w == ekran || ekran->isAncestorOf(w) || w->isAncestorOf(ekran))
                continue;
            if (qstrcmp(w->metaObject()->className(), "tarvix::Acilis") == 0)
                continue;
            fazlalar << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
        }
        return false;
    }

private:
    QWidget *pencere_;
};

// The KiB of app.so's read-only segments (code, constants, resources) resident in this process
// as the file's own pages: the relocated pages, the process's own copies, are left out, as they
// never go. (A library just linked may still be unwritten in the page cache: its pages then read
// as dirty, though they are the file's.)
qint64 uygulamaKutuphanesininSayfalari() {
    QFile haritalar(QStringLiteral("/proc/self/smaps"));
    if (!haritalar.open(QIODevice::ReadOnly))
        return -1;
    qint64 kib = 0;
    bool icinde = false;
    for (const QByteArray &satir : haritalar.readAll().split('\n')) {
        const QList<QByteArray> alanlar = satir.simplified().split(' ');
        if (alanlar.size() >= 5 && alanlar[0].contains('-') && alanlar[1].size() == 4)
            icinde =
                alanlar.size() >= 6 && alanlar.last().endsWith("/data/app.so") && !alanlar[1].contains('w');
        else if (icinde && alanlar[0] == "Rss:")
            kib += alanlar.value(1).toLongLong();
        else if (icinde && alanlar[0] == "Anonymous:")
            kib -= alanlar.value(1).toLongLong();
    }
    return kib;
}

bool iceriyor(const QStringList &metinler, const QString &aranan) {
    for (const QString &m : metinler)
        if (m.contains(aranan))
            return true;
    return false;
}

} // namespace

class TstUctanUca : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void programSunucuyaKarsiIlkKareyiCizer();
    void girisKaresindenOnceBaskaEkranKurulmaz();
    void girisKabukAramaVeCikis();
    void hatirlananOturumlaKabukAcilir();
    void hatirlanmayanOturumBaslangictaKapanir();
    void kasaPersoneliSatisEkranindaOkutur();
    void kabukYerlesinceGirisinKoduBellektenCikar();

private:
    // One data folder for the whole run: the application's settings object lives as long as
    // the process, as it does in the program.
    std::unique_ptr<GeciciVeriKlasoru> klasor_;
};

void TstUctanUca::initTestCase() {
    klasor_ = std::make_unique<GeciciVeriKlasoru>();
}

void TstUctanUca::programSunucuyaKarsiIlkKareyiCizer() {
    DemoSunucuSureci sunucu;
    QVERIFY2(sunucu.baslat(), qPrintable(sunucu.hata()));

    QProcess program;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ortam.insert(QStringLiteral("TARVIX_API_URL"), sunucu.apiAdresi().toString());
    // Quits by itself after printing the time of the login screen's first painted frame.
    ortam.insert(QStringLiteral("TARVIX_ILK_KARE"), QStringLiteral("cik"));
    program.setProcessEnvironment(ortam);
    program.start(programYolu(QStringLiteral("zelpa_desktop_app")), {});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(program.readAllStandardOutput().contains("ilk_kare ekran=girisEkrani "));
    QVERIFY(sunucu.calisiyor());
}

// No token: the login screen; signing in passes through its transition into the shell with the
// server's menu; the palette finds a product and an account; signing out brings the login screen
// back, and the next sign-in starts on "/dashboard" with the menu read again.
void TstUctanUca::girisKaresindenOnceBaskaEkranKurulmaz() {
    tarvix::demo::DemoSunucu sunucu;
    sunucu.gunlukAc(false);
    QVERIFY(sunucu.baslat());
    qputenv("TARVIX_API_URL", sunucu.apiAdresi().toString().toUtf8());
    UygulamaBaslatici uygulama;
    IlkKareGozcusu gozcu(uygulama.pencere());
    // The update check waits for the first frame (its first request loads the TLS library),
    // but it does run.
    bool guncellemeSoruldu = false;
    connect(&sunucu, &tarvix::demo::DemoSunucu::istekIslendi, this, [&](const QString &, const QString &yol) {
        guncellemeSoruldu |= yol.contains(u"/desktop-apps/tarvix/update");
    });
    QVERIFY2(uygulama.baslat(), qPrintable(uygulama.hata()));
    QTRY_VERIFY_WITH_TIMEOUT(gozcu.goruldu, 10000);
    QVERIFY2(gozcu.fazlalar.isEmpty(), qPrintable(gozcu.fazlalar.join(QStringLiteral(", "))));
    QVERIFY2(gozcu.oncekiKareler.isEmpty(), qPrintable(gozcu.oncekiKareler.join(QStringLiteral(", "))));
    QVERIFY(gozcu.kartKurulu);
    QCOMPARE(gozcu.odakliAlan, QStringLiteral("eposta"));
    QVERIFY(uygulama.kok()->findChild<QLineEdit *>(QStringLiteral("eposta")));
    // After it the update check asks the server.
    QTRY_VERIFY_WITH_TIMEOUT(guncellemeSoruldu, 5000);
    uygulama.kapat();
}

void TstUctanUca::girisKabukAramaVeCikis() {
    tarvix::demo::DemoSunucu sunucu;
    sunucu.gunlukAc(false);
    QVERIFY(sunucu.baslat());
    QStringList istekler;
    connect(&sunucu, &tarvix::demo::DemoSunucu::istekIslendi, this,
            [&](const QString &yontem, const QString &yol) { istekler << yontem + u' ' + yol; });
    qputenv("TARVIX_API_URL", sunucu.apiAdresi().toString().toUtf8());

    UygulamaBaslatici uygulama;
    QVERIFY2(uygulama.baslat(), qPrintable(uygulama.hata()));
    QVERIFY(uygulama.ilkKareyiBekle());
    QWidget *kok = uygulama.kok();
    QVERIFY(girisYap(uygulama.kok(), QStringLiteral("demo@tarvix.local"), QStringLiteral("Demo1234!"), true));

    // The login screen holds through the success look and its transition.
    QTest::qWait(300);
    QVERIFY(gorunenAd(kok, QStringLiteral("girisEkrani")));
    QTRY_VERIFY_WITH_TIMEOUT(gorunenSinif(kok, "tarvix::AnaKabuk"), 10000);
    QTRY_VERIFY(!gorunenAd(kok, QStringLiteral("girisEkrani")));
    QVERIFY(istekler.contains(QStringLiteral("POST /api/mobile/auth/login")));
    QTRY_VERIFY(istekler.contains(QStringLiteral("GET /api/mobile/menu")));
    QTRY_COMPARE(uygulama.pencere()->windowTitle(), QStringLiteral("Ana Sayfa — Tarvix"));
    QTRY_VERIFY(istekler.contains(QStringLiteral("GET /api/mobile/ust-cubuk")));
    // The notification sounds of the user are read at sign-in.
    QTRY_VERIFY(istekler.contains(QStringLiteral("GET /api/mobile/bildirim-tercihleri")));
    // For a reviewer: the shell as the demo user sees it.
    if (const QString png = qEnvironmentVariable("TARVIX_KABUK_PNG"); !png.isEmpty()) {
        QTest::qWait(2500);
        QVERIFY(uygulama.pencere()->grab().save(png));
    }

    // Ctrl+K: the search field takes the focus; a product and an account are found.
    QWidget *kabuk = gorunenSinif(kok, "tarvix::AnaKabuk");
    uygulama.pencere()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(uygulama.pencere()));
    QTest::keyClick(kabuk, Qt::Key_K, Qt::ControlModifier);
    auto *arama = qobject_cast<QLineEdit *>(gorunenAd(kok, QStringLiteral("aramaGirdisi")));
    QVERIFY(arama);
    QTRY_VERIFY(arama->hasFocus());
    for (const auto &[sorgu, beklenen] :
         {std::pair{QStringLiteral("ayçiçek"), QStringLiteral("Ayçiçek Yağı")},
          std::pair{QStringLiteral("şahin"), QStringLiteral("Şahin Market")}}) {
        // Typed as a whole: Qt Test cannot press keys for letters outside ASCII.
        arama->setText(sorgu);
        QTRY_VERIFY_WITH_TIMEOUT(iceriyor(aramaSonuclari(), beklenen), 5000);
    }
    QTest::keyClick(arama, Qt::Key_Escape);

    // Sign out through the profile menu, after moving away from the start route.
    istekler.clear();
    QVERIFY(profildenCik(kok));
    QTRY_VERIFY_WITH_TIMEOUT(gorunenAd(kok, QStringLiteral("girisEkrani")), 10000);
    QVERIFY(istekler.contains(QStringLiteral("POST /api/mobile/auth/logout")));
    QVERIFY(!gorunenSinif(kok, "tarvix::AnaKabuk"));
    // The last screen's caption goes with the shell.
    QTest::qWait(50);
    QCOMPARE(uygulama.pencere()->windowTitle(), QStringLiteral("Tarvix"));

    istekler.clear();
    QVERIFY(girisYap(uygulama.kok(), QStringLiteral("demo@tarvix.local"), QStringLiteral("Demo1234!"), true));
    QTRY_VERIFY_WITH_TIMEOUT(gorunenSinif(kok, "tarvix::AnaKabuk"), 10000);
    QTRY_VERIFY(istekler.contains(QStringLiteral("GET /api/mobile/menu")));
    QTRY_COMPARE(uygulama.pencere()->windowTitle(), QStringLiteral("Ana Sayfa — Tarvix"));
    uygulama.kapat();
}

// The session of the last test was remembered: the next start shows the shell without typing.
void TstUctanUca::hatirlananOturumlaKabukAcilir() {
    tarvix::demo::DemoSunucu sunucu;
    sunucu.gunlukAc(false);
    QVERIFY(sunucu.baslat());
    qputenv("TARVIX_API_URL", sunucu.apiAdresi().toString().toUtf8());
    // The token of the last run belongs to the last server: sign in once here, remembered.
    {
        UygulamaBaslatici ilk;
        QVERIFY2(ilk.baslat(), qPrintable(ilk.hata()));
        QVERIFY(ilk.ilkKareyiBekle());
        if (!gorunenSinif(ilk.kok(), "tarvix::AnaKabuk")) {
            QVERIFY(
                girisYap(ilk.kok(), QStringLiteral("demo@tarvix.local"), QStringLiteral("Demo1234!"), true));
            QTRY_VERIFY_WITH_TIMEOUT(gorunenSinif(ilk.kok(), "tarvix::AnaKabuk"), 10000);
        }
        ilk.kapat();
    }
    UygulamaBaslatici uygulama;
    QVERIFY2(uygulama.baslat(), qPrintable(uygulama.hata()));
    QVERIFY(uygulama.ilkKareyiBekle());
    QTRY_VERIFY_WITH_TIMEOUT(gorunenSinif(uygulama.kok(), "tarvix::AnaKabuk"), 10000);
    uygulama.kapat();
}

// "beni_hatirla" false with a stored token: start-up signs the session out and the login screen
// follows.
void TstUctanUca::hatirlanmayanOturumBaslangictaKapanir() {
    BetikliSunucu sunucu;
    sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/auth/logout"), 200, true, QString());
    sunucu.yanitla("GET", QStringLiteral("/api/mobile/auth/me"), 401, QByteArray(R"({"success":false})"));
    qputenv("TARVIX_API_URL", sunucu.url(QStringLiteral("/api/mobile")).toString().toUtf8());
    QVERIFY(!klasor_->veriDosyasiYaz(QStringLiteral("ayarlar.json"), R"({"beni_hatirla":false})").isEmpty());

    UygulamaBaslatici uygulama;
    QVERIFY2(uygulama.baslat(), qPrintable(uygulama.hata()));
    QVERIFY(uygulama.ilkKareyiBekle());
    QTRY_VERIFY_WITH_TIMEOUT(gorunenAd(uygulama.kok(), QStringLiteral("girisEkrani")), 10000);
    QCOMPARE(sunucu.istekSayisi("POST", QStringLiteral("/api/mobile/auth/logout")), 1);
    QVERIFY(sunucu.istekler("POST", QStringLiteral("/api/mobile/auth/logout"))
                .first()
                .baslik("Authorization")
                .startsWith("Bearer "));
    // No token is left, so the session restore asks nothing.
    QCOMPARE(sunucu.istekSayisi("GET", QStringLiteral("/api/mobile/auth/me")), 0);
    uygulama.kapat();
}

// Cashier-only staff sign in straight onto the sale screen, the window's whole content; a scanner's
// burst without Enter puts the product in the basket.
void TstUctanUca::kasaPersoneliSatisEkranindaOkutur() {
    tarvix::demo::DemoSunucu sunucu;
    sunucu.gunlukAc(false);
    QVERIFY(sunucu.baslat());
    qputenv("TARVIX_API_URL", sunucu.apiAdresi().toString().toUtf8());
    UygulamaBaslatici uygulama;
    QVERIFY2(uygulama.baslat(), qPrintable(uygulama.hata()));
    QVERIFY(uygulama.ilkKareyiBekle());
    QWidget *kok = uygulama.kok();
    QVERIFY(
        girisYap(uygulama.kok(), QStringLiteral("kasa@tarvix.local"), QStringLiteral("Kasa1234!"), false));
    QTRY_VERIFY_WITH_TIMEOUT(gorunenSinif(kok, "tarvix::KasaSatisEkrani"), 10000);
    QVERIFY(!gorunenSinif(kok, "tarvix::AnaKabuk"));
    QVERIFY(gorunenAd(kok, QStringLiteral("kasa-ust-cikis")));
    auto *okuyucu = qobject_cast<QLineEdit *>(gorunenAd(kok, QStringLiteral("kasa-okuyucu")));
    QVERIFY(okuyucu);
    // The catalogue is in once the grid shows "Ekmek 250 g".
    QTRY_VERIFY_WITH_TIMEOUT(gorunenAd(kok, QStringLiteral("kasa-urun-izgarasi")), 10000);
    uygulama.pencere()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(uygulama.pencere()));
    QTRY_VERIFY(okuyucu->hasFocus());
    QTest::qWait(300);
    QTest::keyClicks(okuyucu, QStringLiteral("8693855907093"));
    // The basket panel's row of the product (its key begins with the product's id).
    const auto satirVar = [] {
        for (QWidget *w : QApplication::allWidgets())
            if (w->isVisible() && w->objectName().startsWith(u"kasa-satir-s75-"))
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(satirVar(), 5000);
    QCOMPARE(okuyucu->text(), QString());
    uygulama.kapat();
}

// What of app.so only the login screen and the building of the shell ran goes out of memory
// once the shell has settled, as start-up's does after the first frame: its resident read-only
// pages fall well under what the shell's first moments held, and the shell goes on working.
void TstUctanUca::kabukYerlesinceGirisinKoduBellektenCikar() {
    tarvix::demo::DemoSunucu sunucu;
    sunucu.gunlukAc(false);
    QVERIFY(sunucu.baslat());
    qputenv("TARVIX_API_URL", sunucu.apiAdresi().toString().toUtf8());
    UygulamaBaslatici uygulama;
    QVERIFY2(uygulama.baslat(), qPrintable(uygulama.hata()));
    QVERIFY(uygulama.ilkKareyiBekle());
    QWidget *kok = uygulama.kok();
    QVERIFY(girisYap(kok, QStringLiteral("demo@tarvix.local"), QStringLiteral("Demo1234!"), false));
    QTRY_VERIFY_WITH_TIMEOUT(gorunenSinif(kok, "tarvix::AnaKabuk"), 10000);
    const qint64 ilkAnlarda = uygulamaKutuphanesininSayfalari();
    QVERIFY(ilkAnlarda > 0);
    // Read as it goes: on a loaded machine the shell's late work brings some pages back soon
    // after they went, so the moment they are gone is what counts.
    qint64 yerlesince = ilkAnlarda;
    QTest::qWaitFor(
        [&] {
            yerlesince = std::min(yerlesince, uygulamaKutuphanesininSayfalari());
            return yerlesince < ilkAnlarda / 2;
        },
        6000 * sanitizerKati(3));
    QVERIFY2(
        yerlesince < ilkAnlarda / 2,
        qPrintable(QStringLiteral("%1 KiB, kabuğun ilk anlarında %2 KiB").arg(yerlesince).arg(ilkAnlarda)));
    // What the shell runs after that comes back from the file: the search still finds.
    QWidget *kabuk = gorunenSinif(kok, "tarvix::AnaKabuk");
    QVERIFY(kabuk);
    uygulama.pencere()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(uygulama.pencere()));
    QTest::keyClick(kabuk, Qt::Key_K, Qt::ControlModifier);
    auto *arama = qobject_cast<QLineEdit *>(gorunenAd(kok, QStringLiteral("aramaGirdisi")));
    QVERIFY(arama);
    QTRY_VERIFY(arama->hasFocus());
    arama->setText(QStringLiteral("ayçiçek"));
    QTRY_VERIFY_WITH_TIMEOUT(iceriyor(aramaSonuclari(), QStringLiteral("Ayçiçek Yağı")), 5000);
    uygulama.kapat();
}

} // namespace tst_uctan_uca

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_uctan_uca::TstUctanUca)
#include "tst_uctan_uca.moc"
