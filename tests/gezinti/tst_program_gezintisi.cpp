// The whole program in one process: the build's app.so, signed in over the stand-in, opens every
// entry of the menu one after another as the sidebar opens it (in menu order, then in reverse),
// waits for each screen's first load, types into its first text field and moves on; then the
// staff record screens and the packing archive in turns, and the view-only staff user's menu.
// Every module is one library in the program, so what one module's tests cannot see (two types
// of one name, one module's screen leaving something behind that the next one trips over) shows
// here. A crash names its row (Qt Test's handler); a screen that does not open or never settles
// fails its row; a warning of Qt's refusals fails it through the test entry point's guard.
//
// The program is not linked into this test: its widgets are found by class and object name. Only
// the list of entries is worked out here, by the sidebar's own rules over the menu the stand-in
// serves each user (kenar_ogeleri, in the test's own copy of those libraries).
#include "app/ekranlar/menu_durumu.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/kabuk/ust_cubuk_ozeti_notifier.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gorunen_ogeler.h"
#include "tests/destek/menu_girisleri.h"
#include "tests/destek/uygulama_baslatici.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_program_gezintisi {

namespace {

constexpr qint64 kSahip = 1;
constexpr qint64 kPersonelIzleyici = 193; // personelizleyici@tarvix.local: the staff module, view only

// Under the sanitizers the same work takes several times as long.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kYavaslik = 5;
#else
constexpr int kYavaslik = 1;
#endif
// The longest a screen may take to open, and then to settle; far above what any takes.
constexpr int kAcilmaMs = 15000 * kYavaslik;
constexpr int kYatismaMs = 30000 * kYavaslik;
// How long a typed text may wait for the search it starts: the lists' pause is 300 to 350 ms.
// Nothing fails when none comes (a form's field starts none).
constexpr int kAramaMs = 500 * kYavaslik;

// The program's requests under way, seen from outside it: a network manager makes each reply its
// child, and a new child is announced to the parent at once through the application's event
// filters, so every manager is known from its first request on.
class AgGozcusu : public QObject {
public:
    AgGozcusu() { qApp->installEventFilter(this); }
    ~AgGozcusu() override { qApp->removeEventFilter(this); }

    // Children the managers were given: each request adds one.
    int yeniler() const { return yeniler_; }
    int surenler() {
        agler_.removeAll(nullptr);
        int n = 0;
        for (const QPointer<QNetworkAccessManager> &ag : std::as_const(agler_))
            for (const QNetworkReply *y : ag->findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly))
                n += y->isRunning();
        return n;
    }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (olay->type() == QEvent::ChildAdded)
            if (auto *ag = qobject_cast<QNetworkAccessManager *>(nesne)) {
                ++yeniler_;
                if (!agler_.contains(ag))
                    agler_.append(ag);
            }
        return false;
    }

private:
    QList<QPointer<QNetworkAccessManager>> agler_;
    int yeniler_ = 0;
};

QString yol(const QWidget *w) {
    QStringList parcalar;
    for (const QObject *o = w; o && parcalar.size() < 5; o = o->parent())
        parcalar.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                   : o->objectName());
    return parcalar.join(u'/');
}

// What a view shows while it waits for its data: the kit's turning mark (it turns only while
// shown) or a running bar without a range.
QString mesgulIsareti(const QWidget *kok) {
    for (QWidget *w : kok->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        if (qstrcmp(w->metaObject()->className(), "tarvix::DpxDonenSimge") == 0)
            return yol(w);
        if (const auto *b = qobject_cast<QProgressBar *>(w); b && b->minimum() == 0 && b->maximum() == 0)
            return yol(w);
    }
    return {};
}

// The first field a user would type into, in reading order: a line or text editor that takes
// text, shown and enabled (a spin box's editor does not count).
QWidget *ilkYaziAlani(const QWidget *ekran) {
    QWidget *ilk = nullptr;
    QPoint ilkYer;
    for (QWidget *w : ekran->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        bool yazilir = false;
        if (const auto *l = qobject_cast<QLineEdit *>(w))
            yazilir = !l->isReadOnly() && !qobject_cast<QAbstractSpinBox *>(l->parentWidget());
        else if (const auto *p = qobject_cast<QPlainTextEdit *>(w))
            yazilir = !p->isReadOnly();
        else if (const auto *t = qobject_cast<QTextEdit *>(w))
            yazilir = !t->isReadOnly();
        if (!yazilir)
            continue;
        const QPoint yer = w->mapTo(w->window(), QPoint());
        if (!ilk || yer.y() < ilkYer.y() || (yer.y() == ilkYer.y() && yer.x() < ilkYer.x())) {
            ilk = w;
            ilkYer = yer;
        }
    }
    return ilk;
}

// The event loop for ms, woken by every event; what was left to go is deleted.
void dondur(int ms) {
    QEventLoop dongu;
    QTimer::singleShot(ms, Qt::PreciseTimer, &dongu, &QEventLoop::quit);
    dongu.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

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
    // Opens the row's entry, waits for its screen and its first load, types into its first
    // field; with aramayiBekle it also waits for the search that starts, else it moves on at once.
    void adim(bool aramayiBekle);
    QWidget *ekran() const;
    // Empty once the program has no request under way and the screen no busy mark on three looks
    // in a row; else what it still waits for, after ms.
    QString yatisinca(int ms);
    bool girisYapilir(const QString &eposta);

    std::unique_ptr<DemoOturumu> demo_;
    QList<MenuGirisi> sahip_;
    QList<MenuGirisi> izleyici_;
    std::unique_ptr<AgGozcusu> ag_;
    std::unique_ptr<UygulamaBaslatici> uygulama_;
    QString sonRota_;
};

QList<MenuGirisi> TstProgramGezintisi::girisleriHesapla(qint64 kullanici) {
    if (!demo_->girisYap(kullanici))
        return {};
    modulListesiniKoy(demo_->auth->kapsayici, moduller());
    MenuDurumu &menu = demo_->oturum->al<MenuDurumu>();
    menu.kullaniciAyarla(MenuKimligi{1, kullanici});
    bekle(menu.yenile());
    UstCubukOzetiNotifier &ozet = demo_->oturum->al<UstCubukOzetiNotifier>();
    bekle(ozet.yenile());
    return menuGirisleri(menu.agac(), ozet.deger());
}

void TstProgramGezintisi::initTestCase() {
    demo_ = std::make_unique<DemoOturumu>(DemoOturumu::ogleAyarlari());
    QVERIFY(demo_->baslat());
    // TARVIX_GEZINTI_GUNLUK=1: the stand-in's line for every request, to see what a screen asked.
    demo_->sunucu.gunlukAc(qEnvironmentVariableIsSet("TARVIX_GEZINTI_GUNLUK"));
    // The program plays no sound: it notes what it would have played.
    qputenv("TARVIX_SES_KAYDI", QFile::encodeName(demo_->gecici.yol() + QStringLiteral("/sesler.txt")));
    qputenv("TARVIX_API_URL", demo_->sunucu.apiAdresi().toString().toUtf8());

    sahip_ = girisleriHesapla(kSahip);
    QVERIFY(sahip_.size() > 100);
    izleyici_ = girisleriHesapla(kPersonelIzleyici);
    QVERIFY(rotasiyla(izleyici_, QStringLiteral("/personel/izin")));
    // The test's own session goes; the program signs in on its own.
    demo_->oturum.reset();
    demo_->auth.reset();

    ag_ = std::make_unique<AgGozcusu>();
    uygulama_ = std::make_unique<UygulamaBaslatici>();
    QVERIFY2(uygulama_->baslat(), qPrintable(uygulama_->hata()));
    QVERIFY(uygulama_->ilkKareyiBekle(kAcilmaMs));
    QVERIFY(girisYapilir(QStringLiteral("demo@tarvix.local")));
}

void TstProgramGezintisi::cleanupTestCase() {
    if (uygulama_)
        uygulama_->kapat();
    uygulama_.reset();
    ag_.reset();
    demo_.reset();
}

bool TstProgramGezintisi::girisYapilir(const QString &eposta) {
    QWidget *kok = uygulama_->kok();
    if (!girisYap(kok, eposta, QStringLiteral("Demo1234!"), false, kAcilmaMs))
        return false;
    if (!kosulBekle([&] { return gorunenSinif(kok, "tarvix::KenarListesi") != nullptr; }, kAcilmaMs))
        return false;
    uygulama_->pencere()->activateWindow();
    if (!QTest::qWaitForWindowActive(uygulama_->pencere()))
        return false;
    sonRota_ = QStringLiteral("/dashboard");
    return yatisinca(kYatismaMs).isEmpty();
}

QWidget *TstProgramGezintisi::ekran() const {
    QWidget *icerik = gorunenAd(uygulama_->kok(), QStringLiteral("kabukIcerigi"));
    if (!icerik)
        return nullptr;
    for (QWidget *w : icerik->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            return w;
    return nullptr;
}

QString TstProgramGezintisi::yatisinca(int ms) {
    QElapsedTimer sure;
    sure.start();
    int sakin = 0;
    while (true) {
        QString neden;
        if (const int n = ag_->surenler())
            neden = QStringLiteral("%1 istek sürüyor").arg(n);
        else if (QWidget *e = ekran())
            neden = mesgulIsareti(e);
        sakin = neden.isEmpty() ? sakin + 1 : 0;
        if (sakin >= 3)
            return {};
        if (sure.elapsed() > ms)
            return neden;
        dondur(10);
    }
}

void TstProgramGezintisi::adim(bool aramayiBekle) {
    QFETCH(QString, rota);
    QFETCH(QString, sekme);
    // The entry in the log before anything of it runs: a crash's report names only the function.
    qInfo("açılıyor");
    QWidget *pencere = uygulama_->pencere();
    QWidget *kenar = gorunenSinif(uygulama_->kok(), "tarvix::KenarListesi");
    QVERIFY2(kenar, "kenar çubuğu yok");
    const QPointer<QWidget> onceki = ekran();
    // What a click on the entry's row does.
    QVERIFY(QMetaObject::invokeMethod(kenar, "gitIstendi", Qt::DirectConnection, Q_ARG(QString, rota)));
    if (rota != sonRota_) {
        // The screen before may ask whether to leave what was typed into it.
        const bool acildi = kosulBekle(
            [&] {
                if (gorunenSoru(pencere))
                    return soruyaBas(pencere, "onay") && false;
                QWidget *e = ekran();
                return e && e != onceki;
            },
            kAcilmaMs);
        QVERIFY2(acildi, qPrintable(rota + QStringLiteral(": ekranı açılmadı")));
    }
    sonRota_ = rota;
    QPointer<QWidget> e = ekran();
    QVERIFY2(e, qPrintable(rota + QStringLiteral(": ekran yok")));
    QString neden = yatisinca(kYatismaMs);
    QVERIFY2(neden.isEmpty(), qPrintable(rota + QStringLiteral(": ilk yüklemesi bitmedi (") + neden + u')'));
    if (!sekme.isEmpty()) {
        QWidget *s = gorunenAd(e, QStringLiteral("sekme:") + sekme);
        QVERIFY2(s, qPrintable(rota + QStringLiteral(": sekme yok: ") + sekme));
        QTest::mouseClick(s, Qt::LeftButton);
        neden = yatisinca(kYatismaMs);
        QVERIFY2(neden.isEmpty(), qPrintable(rota + QStringLiteral(" ") + sekme +
                                             QStringLiteral(": yüklemesi bitmedi (") + neden + u')'));
    }
    QVERIFY(e);
    if (QWidget *alan = ilkYaziAlani(e)) {
        const int once = ag_->yeniler();
        alan->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(alan, QStringLiteral("ab"));
        if (aramayiBekle) {
            // Nothing fails when no search comes (a form field starts none).
            [[maybe_unused]] const bool arandi = kosulBekle([&] { return ag_->yeniler() != once; }, kAramaMs);
            neden = yatisinca(kYatismaMs);
            QVERIFY2(neden.isEmpty(),
                     qPrintable(rota + QStringLiteral(": yazıdan sonra bitmedi (") + neden + u')'));
        }
    }
}

void TstProgramGezintisi::sahipMenuSirasiyla_data() {
    satirlar(adimlar(sahip_));
}

void TstProgramGezintisi::sahipMenuSirasiyla() {
    adim(true);
}

// Backwards, and leaving each screen as soon as something is typed: what the screen started is
// left to the screen that goes.
void TstProgramGezintisi::sahipTersSirayla_data() {
    QList<Adim> ters = adimlar(sahip_);
    std::reverse(ters.begin(), ters.end());
    satirlar(ters);
}

void TstProgramGezintisi::sahipTersSirayla() {
    adim(false);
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
    adim(true);
}

void TstProgramGezintisi::izleyiciyeGecilir() {
    QWidget *kok = uygulama_->kok();
    // Out of a screen the owner typed into: the leave question first.
    QVERIFY(profildenCik(kok, kAcilmaMs));
    QVERIFY(kosulBekle(
        [&] {
            if (gorunenSoru(uygulama_->pencere()))
                return soruyaBas(uygulama_->pencere(), "onay") && false;
            return gorunenAd(kok, QStringLiteral("girisEkrani")) != nullptr;
        },
        kAcilmaMs));
    QVERIFY(girisYapilir(QStringLiteral("personelizleyici@tarvix.local")));
}

void TstProgramGezintisi::izleyiciMenusu_data() {
    satirlar(adimlar(izleyici_));
}

void TstProgramGezintisi::izleyiciMenusu() {
    adim(true);
}

} // namespace tst_program_gezintisi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_program_gezintisi::TstProgramGezintisi)
#include "tst_program_gezintisi.moc"
