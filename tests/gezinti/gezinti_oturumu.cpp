/*
 * Runs the program inside the test's process and works it from outside, finding widgets by class
 * name, object name and visibility. The calls build on each other: sunucuyuBaslat sets the
 * environment, programiBaslat makes the network watcher and the program, girisYap brings up the
 * shell, and then git opens routes while yatisinca waits for them to settle. Settling joins two
 * sources, the watcher's count of running replies and the busy marks on the shown screen. The
 * static methods need no session and only inspect the widget tree they are given.
 */
#include "tests/gezinti/gezinti_oturumu.h"

#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gorunen_ogeler.h"
#include "tests/destek/uygulama_baslatici.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QScrollBar>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace tarvix::test {

namespace {

// At most five steps, from the widget upwards, written outermost first; an object without a name
// shows its class instead.
QString yol(const QWidget *w) {
    QStringList parcalar;
    for (const QObject *o = w; o && parcalar.size() < 5; o = o->parent())
        parcalar.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                   : o->objectName());
    return parcalar.join(u'/');
}

// The event loop for ms, woken by every event; what was left to go is deleted.
void dondur(int ms) {
    QEventLoop dongu;
    QTimer::singleShot(ms, Qt::PreciseTimer, &dongu, &QEventLoop::quit);
    dongu.exec();
    // Objects handed to deleteLater inside the loop could otherwise outlive it and be found by the
    // next search.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Presses "onay" on a leave question shown over the window; true when there was one.
bool ayrilmaSorusunuGec(QWidget *pencere) {
    return gorunenSoru(pencere) && soruyaBas(pencere, "onay");
}

} // namespace

GezintiAgGozcusu::GezintiAgGozcusu() {
    // A filter on the application sees events of objects living in its own thread; managers of
    // other threads go uncounted.
    qApp->installEventFilter(this);
}

GezintiAgGozcusu::~GezintiAgGozcusu() {
    qApp->removeEventFilter(this);
}

int GezintiAgGozcusu::surenler() {
    // A destroyed manager leaves a null pointer in the list, which the loop below would follow.
    agler_.removeAll(nullptr);
    int n = 0;
    // A finished reply stays its manager's child until it is deleted, so children are not simply
    // counted: each adds 1 only while it runs.
    for (const QPointer<QNetworkAccessManager> &ag : std::as_const(agler_))
        for (const QNetworkReply *y : ag->findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly))
            n += y->isRunning();
    return n;
}

bool GezintiAgGozcusu::eventFilter(QObject *nesne, QEvent *olay) {
    if (olay->type() == QEvent::ChildAdded)
        if (auto *ag = qobject_cast<QNetworkAccessManager *>(nesne)) {
            // The event comes from the child's base constructor, before it is a QNetworkReply, so
            // its type cannot be asked here and any child counts.
            ++yeniler_;
            if (!agler_.contains(ag))
                agler_.append(ag);
        }
    // Only watches; true would keep the event from its receiver.
    return false;
}

GezintiOturumu::GezintiOturumu() : demo_(std::make_unique<DemoOturumu>(DemoOturumu::ogleAyarlari())) {}

GezintiOturumu::~GezintiOturumu() {
    // Null when the session ended before programiBaslat. The program is closed while the watcher
    // and the server still stand, as it may have requests under way.
    if (uygulama_)
        uygulama_->kapat();
    uygulama_.reset();
    ag_.reset();
    demo_.reset();
}

bool GezintiOturumu::sunucuyuBaslat() {
    if (!demo_->baslat())
        return false;
    // TARVIX_GEZINTI_GUNLUK=1: the stand-in's line for every request, to see what a screen asked.
    demo_->sunucu.gunlukAc(qEnvironmentVariableIsSet("TARVIX_GEZINTI_GUNLUK"));
    // The program plays no sound: it notes what it would have played.
    qputenv("TARVIX_SES_KAYDI", QFile::encodeName(demo_->gecici.yol() + QStringLiteral("/sesler.txt")));
    // Has to be set before programiBaslat, as the program runs in this process and shares its
    // environment.
    qputenv("TARVIX_API_URL", demo_->sunucu.apiAdresi().toString().toUtf8());
    return true;
}

bool GezintiOturumu::programiBaslat() {
    // Made before the program, so that its very first request is seen.
    ag_ = std::make_unique<GezintiAgGozcusu>();
    uygulama_ = std::make_unique<UygulamaBaslatici>();
    if (!uygulama_->baslat()) {
        qWarning("app.so başlamadı: %s", qPrintable(uygulama_->hata()));
        return false;
    }
    return uygulama_->ilkKareyiBekle(kGezintiAcilmaMs);
}

QWidget *GezintiOturumu::kok() const {
    return uygulama_->kok();
}

QWidget *GezintiOturumu::pencere() const {
    return uygulama_->pencere();
}

bool GezintiOturumu::girisYap(const QString &eposta) {
    // Qualified, because the member of the same name hides the free function.
    if (!tarvix::test::girisYap(kok(), eposta, QStringLiteral("Demo1234!"), false, kGezintiAcilmaMs))
        return false;
    if (!kosulBekle([&] { return gorunenSinif(kok(), "tarvix::KenarListesi") != nullptr; }, kGezintiAcilmaMs))
        return false;
    pencere()->activateWindow();
    if (!QTest::qWaitForWindowActive(pencere()))
        return false;
    // The shell opens on this route, so a first git("/dashboard") has no new screen to wait for.
    sonRota_ = QStringLiteral("/dashboard");
    return yatisinca().isEmpty();
}

bool GezintiOturumu::cikisYap() {
    if (!profildenCik(kok(), kGezintiAcilmaMs))
        return false;
    return kosulBekle(
        [&] {
            // Asked at every look, since the question may appear some time after the click.
            ayrilmaSorusunuGec(pencere());
            return gorunenAd(kok(), QStringLiteral("girisEkrani")) != nullptr;
        },
        kGezintiAcilmaMs);
}

QWidget *GezintiOturumu::ekran() const {
    QWidget *icerik = gorunenAd(kok(), QStringLiteral("kabukIcerigi"));
    if (!icerik)
        return nullptr;
    // Only direct children are screens; deeper widgets are their parts.
    for (QWidget *w : icerik->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            return w;
    return nullptr;
}

// Looks about every 10 ms. One busy look starts the count again: quiet, quiet, busy leaves it at
// 0, and three more quiet looks are needed. Where no screen is shown, requests alone decide.
QString GezintiOturumu::yatisinca(int ms) {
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

QString GezintiOturumu::git(const QString &rota) {
    QWidget *kenar = gorunenSinif(kok(), "tarvix::KenarListesi");
    if (!kenar)
        return QStringLiteral("kenar çubuğu yok");
    // The old screen may be deleted while the new one opens. The pointer then turns null, and a
    // new screen that happens to get the same address is still told apart from it.
    const QPointer<QWidget> onceki = ekran();
    // What a click on the entry's row does.
    if (!QMetaObject::invokeMethod(kenar, "gitIstendi", Qt::DirectConnection, Q_ARG(QString, rota)))
        return QStringLiteral("kenar çubuğunun gitIstendi sinyali yok");
    // Asking for the route already shown brings no new screen, and the wait below would run to its
    // limit.
    const bool ayniRota = rota == sonRota_;
    sonRota_ = rota;
    if (ayniRota)
        return {};
    const bool acildi = kosulBekle(
        [&] {
            // The question was only just answered; the screen is judged at the next look.
            if (ayrilmaSorusunuGec(pencere()))
                return false;
            QWidget *e = ekran();
            return e && e != onceki;
        },
        kGezintiAcilmaMs);
    return acildi ? QString() : QStringLiteral("ekranı açılmadı");
}

QWidget *GezintiOturumu::ilkYaziAlani(const QWidget *kok) {
    QWidget *ilk = nullptr;
    QPoint ilkYer;
    for (QWidget *w : kok->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        bool yazilir = false;
        // A spin box's inner editor is a QLineEdit too, but it takes a number, not free text.
        if (const auto *l = qobject_cast<QLineEdit *>(w))
            yazilir = !l->isReadOnly() && !qobject_cast<QAbstractSpinBox *>(l->parentWidget());
        else if (const auto *p = qobject_cast<QPlainTextEdit *>(w))
            yazilir = !p->isReadOnly();
        else if (const auto *t = qobject_cast<QTextEdit *>(w))
            yazilir = !t->isReadOnly();
        if (!yazilir)
            continue;
        // In window coordinates, so that fields in different containers can be compared: (300, 40)
        // comes before (20, 80), and (20, 40) before (300, 40).
        const QPoint yer = w->mapTo(w->window(), QPoint());
        if (!ilk || yer.y() < ilkYer.y() || (yer.y() == ilkYer.y() && yer.x() < ilkYer.x())) {
            ilk = w;
            ilkYer = yer;
        }
    }
    return ilk;
}

QString GezintiOturumu::mesgulIsareti(const QWidget *kok) {
    for (QWidget *w : kok->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        // It turns only while shown.
        if (qstrcmp(w->metaObject()->className(), "tarvix::DpxDonenSimge") == 0)
            return yol(w);
        // Qt draws a bar with both ends at 0 as a busy one; a bar from 0 to 100 shows progress and
        // is not counted.
        if (const auto *b = qobject_cast<QProgressBar *>(w); b && b->minimum() == 0 && b->maximum() == 0)
            return yol(w);
    }
    return {};
}

QString GezintiOturumu::kirpilanIcerik(const QWidget *kok) {
    // What the screen shows: a late answer's text that changed a hint has posted its relayout,
    // which runs before the next paint; under a loaded run it may still wait in the queue.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget *w : kok->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->hasHeightForWidth() || !w->parentWidget() || !w->parentWidget()->layout())
            continue;
        // A widget that may grow takes its height from the room it gets, and one with equal limits
        // from its code; neither height speaks for the content.
        if (w->sizePolicy().verticalPolicy() & QSizePolicy::GrowFlag ||
            w->minimumHeight() == w->maximumHeight())
            continue;
        const int gereken = w->heightForWidth(w->width());
        // One pixel of rounding is let pass: of a needed 40 px, 39 is accepted and 38 reported.
        if (w->height() + 1 >= gereken)
            continue;
        // Named with it: what inside hints wider than it is laid, which is what the hint missed.
        QString genis;
        for (QWidget *c : w->findChildren<QWidget *>())
            if (genis.isEmpty() && c->isVisible() && c->hasHeightForWidth() &&
                c->sizeHint().width() > c->width())
                genis =
                    QStringLiteral(" (%1, ipucu %2 px genişlikte)").arg(yol(c)).arg(c->sizeHint().width());
        return yol(w) + QStringLiteral(" %1 px, içeriği %2 px").arg(w->height()).arg(gereken) + genis;
    }
    return {};
}

QString GezintiOturumu::satirsizListe(const QWidget *kok) {
    for (QAbstractItemView *v : kok->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *m = v->model();
        if (!v->isVisible() || !m || m->rowCount(v->rootIndex()) == 0 || v->width() <= 0)
            continue;
        // A view scrolled down shows rows by its own doing; at the top the first row's place
        // (under a header drawn in the viewport, where the view has one) must be in view.
        if (v->verticalScrollBar()->value() != 0)
            continue;
        // A hidden first column has an empty rectangle, so the columns are tried until one has a
        // width.
        QRect ilk;
        for (int c = 0; c < m->columnCount(v->rootIndex()) && ilk.width() <= 0; ++c)
            ilk = v->visualRect(m->index(0, c, v->rootIndex()));
        if (ilk.height() <= 0)
            continue;
        const int gorunen = v->viewport()->height();
        // bottom() is the last pixel inside: a 30 px row at 0 ends at 29 and fits a viewport of 30
        // px, but not one of 29.
        if (ilk.bottom() < gorunen)
            continue;
        return yol(v) + QStringLiteral(": %1 satır, görünen %2 px, ilk satır %3–%4 px")
                            .arg(m->rowCount(v->rootIndex()))
                            .arg(gorunen)
                            .arg(ilk.top())
                            .arg(ilk.bottom());
    }
    return {};
}

} // namespace tarvix::test
