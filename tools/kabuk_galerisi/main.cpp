// The signed-in main shell drawn into PNG files, for looking at its layout without a display:
// the program's application is hosted as the runner hosts it, the stand-in server runs as a
// child process, and the demo user signs in through the login screen. At each size the shell is
// drawn as it is and again with the command palette open on a query. Settings, the protected
// store and every other per-user file live in a temporary place: nothing of the user's is read
// or changed.
//
// With "--ekran METIN" (repeatable) the palette's first result for the text is opened at each size
// and the shell drawn showing it ("kabuk_ekran_<n>_<W>x<H>.png"), the way a user reaches a screen.
// With "--asistana-sor METIN" (repeatable) the assistant's panel is opened (Ctrl+J) when it is
// not, the question typed and sent with Enter, and the shell drawn once it is answered
// ("kabuk_asistan_<n>_<W>x<H>.png"). With "--teams" the team panel is opened last (Ctrl+T) and the
// shell drawn once its list is in ("kabuk_teams_<W>x<H>.png"). "--boyut WxH" draws at that window
// size only (the user's guide takes one picture a screen).
//
//   kabuk_galerisi --png-klasoru DIR [--sorgu METIN] [--ekran METIN]... [--asistana-sor METIN]...
//                  [--teams] [--boyut WxH]
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/gorunen_ogeler.h"
#include "tests/destek/uygulama_baslatici.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdio>

using namespace tarvix::test;

namespace {

constexpr QSize kBoyutlar[] = {{1100, 700}, {1400, 860}};
const QString kEposta = QStringLiteral("demo@tarvix.local");
const QString kSifre = QStringLiteral("Demo1234!");

QString secenek(const QStringList &argumanlar, const QString &ad) {
    const qsizetype i = argumanlar.indexOf(ad);
    return i >= 0 && i + 1 < argumanlar.size() ? argumanlar.at(i + 1) : QString();
}

bool hata(const char *metin) {
    std::fprintf(stderr, "kabuk_galerisi: %s\n", metin);
    return false;
}

// The palette's result list, a child of the window while the search field has the focus.
QWidget *aramaSonuclari(QWidget *pencere) {
    for (QWidget *w : pencere->findChildren<QWidget *>(QStringLiteral("aramaSonuclari")))
        if (w->isVisible())
            return w;
    return nullptr;
}

bool kaydet(QWidget *pencere, const QString &klasor, const QString &ad) {
    const QString yol = QDir(klasor).filePath(ad + QStringLiteral(".png"));
    if (!pencere->grab().save(yol)) {
        std::fprintf(stderr, "kabuk_galerisi: could not write %s\n", qPrintable(yol));
        return false;
    }
    std::printf("%s\n", qPrintable(yol));
    return true;
}

bool girisYap(UygulamaBaslatici &uygulama) {
    QWidget *kok = uygulama.kok();
    QWidget *ekran = girisEkraniniBekle(kok, 15000);
    if (!ekran)
        return hata("the login screen did not come");
    auto *eposta = ekran->findChild<QLineEdit *>(QStringLiteral("eposta"));
    auto *sifre = ekran->findChild<QLineEdit *>(QStringLiteral("sifre"));
    auto *dugme = ekran->findChild<QWidget *>(QStringLiteral("girisDugmesi"));
    if (!eposta || !sifre || !dugme)
        return hata("the login card has no e-mail, password or sign-in button");
    eposta->setText(kEposta);
    sifre->setText(kSifre);
    QTest::mouseClick(dugme, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return gorunenSinif(kok, "tarvix::AnaKabuk") != nullptr; }, 15000))
        return hata("signing in did not reach the shell");
    // The menu names the window once it has come; the summary and the pictures follow it.
    if (!QTest::qWaitFor(
            [&] {
                return uygulama.pencere()->windowTitle().endsWith(QStringLiteral("Tarvix")) &&
                       uygulama.pencere()->windowTitle() != u"zelpa_desktop_app";
            },
            10000))
        return hata("the shell did not name the window");
    QTest::qWait(2500);
    return true;
}

bool paletiAc(UygulamaBaslatici &uygulama, const QString &sorgu) {
    QWidget *pencere = uygulama.pencere();
    QWidget *kabuk = gorunenSinif(uygulama.kok(), "tarvix::AnaKabuk");
    pencere->activateWindow();
    if (!QTest::qWaitForWindowActive(pencere))
        return hata("the window could not be made active");
    // As after sign-in: the shell holds the focus when nothing inside it does, so its shortcuts
    // reach it.
    if (QWidget *odak = QApplication::focusWidget(); !odak || !kabuk->isAncestorOf(odak))
        kabuk->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(kabuk, Qt::Key_K, Qt::ControlModifier);
    auto *girdi = qobject_cast<QLineEdit *>(gorunenAd(uygulama.kok(), QStringLiteral("aramaGirdisi")));
    if (!girdi || !QTest::qWaitFor([&] { return girdi->hasFocus(); }, 3000))
        return hata("Ctrl+K did not give the search field the focus");
    // Set as a whole: key clicks cannot type letters outside ASCII.
    girdi->setText(sorgu);
    if (!QTest::qWaitFor([&] { return aramaSonuclari(pencere) != nullptr; }, 5000))
        return hata("the palette did not open");
    // Past the search's pause and the server's answer.
    QTest::qWait(1500);
    return true;
}

bool paletiKapat(UygulamaBaslatici &uygulama) {
    if (auto *girdi = qobject_cast<QLineEdit *>(gorunenAd(uygulama.kok(), QStringLiteral("aramaGirdisi")))) {
        girdi->clear();
        QTest::keyClick(girdi, Qt::Key_Escape);
    }
    return QTest::qWaitFor([&] { return aramaSonuclari(uygulama.pencere()) == nullptr; }, 2000) ||
           hata("the palette did not close");
}

// The palette's first result for the text, opened with Enter; the shell shows its screen.
bool ekranaGec(UygulamaBaslatici &uygulama, const QString &metin) {
    if (!paletiAc(uygulama, metin))
        return false;
    auto *girdi = qobject_cast<QLineEdit *>(gorunenAd(uygulama.kok(), QStringLiteral("aramaGirdisi")));
    if (!girdi)
        return hata("the palette has no search field");
    QTest::keyClick(girdi, Qt::Key_Return);
    // Past the screen's reads.
    QTest::qWait(2500);
    return true;
}

// The question typed into the assistant's input and sent with Enter; the panel opened first.
bool asistanaSor(UygulamaBaslatici &uygulama, const QString &soru) {
    QWidget *kabuk = gorunenSinif(uygulama.kok(), "tarvix::AnaKabuk");
    if (!gorunenAd(uygulama.kok(), QStringLiteral("asistanGirdi"))) {
        kabuk->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(kabuk, Qt::Key_J, Qt::ControlModifier);
    }
    if (!QTest::qWaitFor([&] { return gorunenAd(uygulama.kok(), QStringLiteral("asistanGirdi")) != nullptr; },
                         3000))
        return hata("Ctrl+J did not open the assistant");
    auto *girdi = qobject_cast<QPlainTextEdit *>(gorunenAd(uygulama.kok(), QStringLiteral("asistanGirdi")));
    girdi->setPlainText(soru);
    QTest::keyClick(girdi, Qt::Key_Return);
    // Past the answer and the list's scroll to its end.
    QTest::qWait(1500);
    return true;
}

// The team panel opened with Ctrl+T, its list of colleagues and groups read.
bool teamsAc(UygulamaBaslatici &uygulama) {
    QWidget *kabuk = gorunenSinif(uygulama.kok(), "tarvix::AnaKabuk");
    if (!gorunenSinif(uygulama.kok(), "tarvix::teams::TeamsPaneli")) {
        kabuk->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(kabuk, Qt::Key_T, Qt::ControlModifier);
    }
    if (!QTest::qWaitFor(
            [&] { return gorunenSinif(uygulama.kok(), "tarvix::teams::TeamsPaneli") != nullptr; }, 3000))
        return hata("Ctrl+T did not open the team panel");
    // Past the workspace's first read and the panel's slide.
    QTest::qWait(2000);
    return true;
}

// Esc closes the team panel, so the next size starts from the shell as it was.
bool teamsKapat(UygulamaBaslatici &uygulama) {
    QTest::keyClick(gorunenSinif(uygulama.kok(), "tarvix::AnaKabuk"), Qt::Key_Escape);
    return QTest::qWaitFor(
               [&] { return gorunenSinif(uygulama.kok(), "tarvix::teams::TeamsPaneli") == nullptr; }, 3000) ||
           hata("Esc did not close the team panel");
}

int resimleriYaz(const QString &klasor, const QString &sorgu, const QStringList &ekranlar,
                 const QStringList &sorular, bool teams, const QList<QSize> &boyutlar) {
    if (!QDir().mkpath(klasor)) {
        std::fprintf(stderr, "kabuk_galerisi: could not make %s\n", qPrintable(klasor));
        return 1;
    }
    DemoSunucuSureci sunucu;
    if (!sunucu.baslat()) {
        std::fprintf(stderr, "kabuk_galerisi: stand-in server: %s\n", qPrintable(sunucu.hata()));
        return 1;
    }
    qputenv("TARVIX_API_URL", sunucu.apiAdresi().toString().toUtf8());

    UygulamaBaslatici uygulama;
    if (!uygulama.baslat()) {
        std::fprintf(stderr, "kabuk_galerisi: %s\n", qPrintable(uygulama.hata()));
        return 1;
    }
    if (!uygulama.ilkKareyiBekle(15000)) {
        hata("the application drew no first frame");
        return 1;
    }
    if (!girisYap(uygulama))
        return 1;

    bool tamam = true;
    QWidget *pencere = uygulama.pencere();
    for (const QSize &boyut : boyutlar) {
        pencere->resize(boyut);
        QTest::qWait(600);
        const QString ek = QStringLiteral("%1x%2").arg(boyut.width()).arg(boyut.height());
        tamam &= kaydet(pencere, klasor, QStringLiteral("kabuk_") + ek);
        if (paletiAc(uygulama, sorgu))
            tamam &= kaydet(pencere, klasor, QStringLiteral("kabuk_palet_") + ek);
        else
            tamam = false;
        tamam &= paletiKapat(uygulama);
        for (int i = 0; i < ekranlar.size(); ++i) {
            if (ekranaGec(uygulama, ekranlar.at(i)))
                tamam &= kaydet(pencere, klasor, QStringLiteral("kabuk_ekran_%1_").arg(i + 1) + ek);
            else
                tamam = false;
        }
        for (int i = 0; i < sorular.size(); ++i) {
            if (asistanaSor(uygulama, sorular.at(i)))
                tamam &= kaydet(pencere, klasor, QStringLiteral("kabuk_asistan_%1_").arg(i + 1) + ek);
            else
                tamam = false;
        }
        if (teams) {
            if (teamsAc(uygulama))
                tamam &= kaydet(pencere, klasor, QStringLiteral("kabuk_teams_") + ek) && teamsKapat(uygulama);
            else
                tamam = false;
        }
    }
    uygulama.kapat();
    return tamam ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[]) {
    QStringList argumanlar;
    for (int i = 0; i < argc; ++i)
        argumanlar << QString::fromLocal8Bit(argv[i]);
    const QString klasor = secenek(argumanlar, QStringLiteral("--png-klasoru"));
    if (klasor.isEmpty()) {
        std::fprintf(stderr, "usage: kabuk_galerisi --png-klasoru DIR [--sorgu TEXT] [--ekran TEXT]... "
                             "[--asistana-sor TEXT]... [--teams] [--boyut WxH]\n");
        return 2;
    }
    QString sorgu = secenek(argumanlar, QStringLiteral("--sorgu"));
    if (sorgu.isEmpty())
        sorgu = QStringLiteral("ay");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TARVIX_KORUMALI_DEPO", "bellek");
    // Before the application: the stand-in server and the application both see these folders.
    GeciciVeriKlasoru veri;
    if (!veri.gecerli())
        return 1;
    const QString cikti = QDir(klasor).absolutePath();

    QApplication uygulama(argc, argv);
    QStringList ekranlar, sorular;
    for (qsizetype i = 0; i + 1 < argumanlar.size(); ++i) {
        if (argumanlar.at(i) == u"--ekran")
            ekranlar << argumanlar.at(i + 1);
        else if (argumanlar.at(i) == u"--asistana-sor")
            sorular << argumanlar.at(i + 1);
    }
    QList<QSize> boyutlar(std::begin(kBoyutlar), std::end(kBoyutlar));
    if (const QString boyut = secenek(argumanlar, QStringLiteral("--boyut")); !boyut.isEmpty()) {
        const QStringList wh = boyut.split(u'x');
        const QSize tek = wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
        // The window's own minimum is 1100 × 700.
        if (tek.width() < 1100 || tek.height() < 700) {
            std::fprintf(stderr, "kabuk_galerisi: --boyut WIDTHxHEIGHT, at least 1100x700\n");
            return 2;
        }
        boyutlar = {tek};
    }
    return resimleriYaz(cikti, sorgu, ekranlar, sorular, argumanlar.contains(QStringLiteral("--teams")),
                        boyutlar);
}
