// The main shell: signed in through the login screen (with "remember me"), the peak memory with
// the shell shown and its CPU while nobody touches it; then the window hidden; then the time
// from starting the application with the session remembered to the shell's first painted frame.
//
// A session can only be restored from the protected store, and without a keyring service that
// store lives in memory, so a fresh process never has one. The application is therefore hosted
// in this process, as the tests host it: the restarts after the first sign-in run in the same
// process (app.so, fonts and styles already loaded). bench/soguk_baslangic.sh times the cold
// path from process start to the first frame.
//
// Prints lines for bench/kabuk_acilisi.sh:
//   kabuk_giris_sonrasi tepe_kib=<KiB>
//   kabuk_yerlesik rss_kib=<KiB> kutuphane=<n> giriste=<n>
//   kabuk_bosta yuzde=<% of one core> saniye=<s> kare_sn=<frames/s> orb_disi_boyama_sn=<paints/s>
//               degisiksiz_boyama_sn=<paints/s of what did not change>
//   and on stderr, over the idle span, "boştayken uyandıran <kind> <receiver>: <n>" for what woke
//   the UI thread (a QTimer by its owner's class, "-" for none, and its interval)
//   kabuk_gizli yuzde=<% of one core>
//   kabuk_hatirlanan ms=<median> en_az=<ms> en_cok=<ms> tekrar=<n>
// Uses TARVIX_API_URL when set, else starts the stand-in server as a child process.
//   kabuk_acilisi_bench [restarts, default 10] [idle seconds, default 30] [sina]
// "sina" repaints the whole shell every 10 s while it is idle: the idle check must then fail.
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gorunen_ogeler.h"
#include "tests/destek/uygulama_baslatici.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace tarvix::test;

namespace {

long durumSatiri(const QByteArray &ad) {
    QFile durum(QStringLiteral("/proc/self/status"));
    if (!durum.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &satir : durum.readAll().split('\n'))
        if (satir.startsWith(ad))
            return satir.mid(ad.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

long tepeBellek() {
    return durumSatiri("VmHWM:");
}

// The shared objects mapped into the process now: what a library loaded at sign-in costs shows
// up beside the figures as a name.
QSet<QByteArray> yukluKutuphaneler() {
    QSet<QByteArray> adlar;
    QFile haritalar(QStringLiteral("/proc/self/maps"));
    if (!haritalar.open(QIODevice::ReadOnly))
        return adlar;
    for (const QByteArray &satir : haritalar.readAll().split('\n')) {
        const qsizetype yol = satir.indexOf('/');
        if (yol >= 0 && satir.indexOf(".so", yol) >= 0)
            adlar.insert(satir.mid(yol));
    }
    return adlar;
}

double islemciSaniyesi() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Counts the frames the window puts out, the paints of the shell window's widgets other than
// the assistant's orb (the one animation the shell runs on its own, which repaints only its
// square), named by class and the painted rectangle's size, and notes the first paint of a given
// widget. Each such paint's rectangle is kept in the window's coordinates: set against what
// differs on screen between the idle span's start and end, a paint that touched nothing that
// changed is a repaint of what was already there.
class KareSayaci : public QObject {
public:
    struct Boyama {
        QRect alan; // in the window
        QByteArray ad;
    };
    QWidget *hedef = nullptr;
    bool hedefBoyandi = false;
    int kareler = 0;
    int orbDisi = 0;
    QMap<QByteArray, int> orbDisiSiniflar;
    QList<Boyama> boyamalar;
    // What woke the UI thread: each timer's, socket's and queued call's receiver, by class (a
    // QTimer by its owner's class and its interval).
    QMap<QByteArray, int> uyandiranlar;
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (olay->type() == QEvent::UpdateRequest)
            ++kareler;
        if (olay->type() == QEvent::Timer || olay->type() == QEvent::SockAct ||
            olay->type() == QEvent::MetaCall) {
            QByteArray ad = olay->type() == QEvent::Timer     ? "zamanlayıcı "
                            : olay->type() == QEvent::SockAct ? "soket "
                                                              : "sıralı çağrı ";
            ad += nesne->metaObject()->className();
            if (const auto *saat = qobject_cast<const QTimer *>(nesne))
                ad += ' ' + QByteArray(saat->parent() ? saat->parent()->metaObject()->className() : "-") +
                      ' ' + QByteArray::number(saat->interval()) + " ms";
            ++uyandiranlar[ad];
        }
        // Of the shell's own window only: the notification window is a window of its own, whose
        // cards are what it shows, not a repaint of the shell.
        if (olay->type() == QEvent::Paint && nesne->isWidgetType() && !nesne->inherits("tarvix::ZelpaOrb") &&
            hedef && static_cast<QWidget *>(nesne)->window() == hedef->window()) {
            ++orbDisi;
            auto *w = static_cast<QWidget *>(nesne);
            const QRect alan = static_cast<QPaintEvent *>(olay)->rect();
            QByteArray ad = nesne->metaObject()->className();
            ad += ' ' + QByteArray::number(alan.width()) + 'x' + QByteArray::number(alan.height());
            ++orbDisiSiniflar[ad];
            if (boyamalar.size() < 100000)
                boyamalar.append({alan.translated(w->mapTo(w->window(), QPoint())), ad});
        }
        // The shell may be covered by opaque widgets: a paint of any of its widgets counts.
        if (olay->type() == QEvent::Paint && hedef && nesne->isWidgetType() &&
            (nesne == hedef || hedef->isAncestorOf(static_cast<QWidget *>(nesne))))
            hedefBoyandi = true;
        return false;
    }
};

// The window as it looks now, the orbs' squares blanked (they animate on their own).
QImage pencereGoruntusu(QWidget *pencere) {
    QImage resim = pencere->grab().toImage().convertToFormat(QImage::Format_RGB32);
    resim.setDevicePixelRatio(1);
    const qreal oran = pencere->devicePixelRatioF();
    QPainter ressam(&resim);
    for (QWidget *orb : pencere->findChildren<QWidget *>())
        if (orb->inherits("tarvix::ZelpaOrb") && orb->isVisible()) {
            const QRect r(orb->mapTo(pencere, QPoint()), orb->size());
            ressam.fillRect(QRectF(QPointF(r.topLeft()) * oran, QSizeF(r.size()) * oran), Qt::black);
        }
    return resim;
}

// The squares of 8 px (in the window's coordinates) where two looks of the window differ.
QRegion farkliAlan(const QImage &once, const QImage &sonra, qreal oran) {
    QRegion fark;
    if (once.size() != sonra.size())
        return QRegion(QRect(QPoint(), once.size() / oran));
    constexpr int kKare = 8;
    for (int y0 = 0; y0 < once.height(); y0 += kKare)
        for (int x0 = 0; x0 < once.width(); x0 += kKare) {
            bool ayni = true;
            for (int y = y0; ayni && y < std::min(y0 + kKare, once.height()); ++y) {
                const auto *a = reinterpret_cast<const QRgb *>(once.constScanLine(y));
                const auto *b = reinterpret_cast<const QRgb *>(sonra.constScanLine(y));
                for (int x = x0; x < std::min(x0 + kKare, once.width()); ++x)
                    if (a[x] != b[x]) {
                        ayni = false;
                        break;
                    }
            }
            if (!ayni)
                fark += QRect(QPointF(x0 / oran, y0 / oran).toPoint(),
                              QSizeF(kKare / oran, kKare / oran).toSize())
                            .adjusted(-1, -1, 1, 1);
        }
    return fark;
}

// The first frame of a shell: watched from before the application starts, since the shell is
// built and painted within one pass of the event loop; the moment is taken once that frame is
// out (a queued call after the paint runs when the whole window has been painted and flushed).
// The wait runs the event loop itself rather than polling it, whose sleeps between passes would
// add up to 10 ms to every step that waits for the server.
class IlkKabukKaresi : public QObject {
public:
    explicit IlkKabukKaresi(const QElapsedTimer &saat) : saat_(saat) {}
    qint64 ms = -1;
    // Runs the event loop until that frame is out (true) or ms have passed.
    bool bekle(int sinir) {
        if (ms >= 0)
            return true;
        QTimer::singleShot(sinir, Qt::PreciseTimer, &dongu_, &QEventLoop::quit);
        dongu_.exec();
        return ms >= 0;
    }
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (boyandi_ || olay->type() != QEvent::Paint || !nesne->isWidgetType())
            return false;
        for (const QWidget *w = static_cast<QWidget *>(nesne); w; w = w->parentWidget())
            if (w->inherits("tarvix::AnaKabuk")) {
                boyandi_ = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        ms = saat_.elapsed();
                        dongu_.quit();
                    },
                    Qt::QueuedConnection);
                break;
            }
        return false;
    }

private:
    const QElapsedTimer &saat_;
    QEventLoop dongu_;
    bool boyandi_ = false;
};

void bekle(int ms) {
    QEventLoop dongu;
    QTimer::singleShot(ms, Qt::PreciseTimer, &dongu, &QEventLoop::quit);
    dongu.exec();
}

QWidget *kabukBul(UygulamaBaslatici &uygulama) {
    return gorunenSinif(uygulama.kok(), "tarvix::AnaKabuk");
}

bool girisYap(UygulamaBaslatici &uygulama) {
    QWidget *ekran = girisEkraniniBekle(uygulama.kok(), 15000);
    if (!ekran)
        return false;
    ekran->findChild<QLineEdit *>(QStringLiteral("eposta"))->setText(QStringLiteral("demo@tarvix.local"));
    ekran->findChild<QLineEdit *>(QStringLiteral("sifre"))->setText(QStringLiteral("Demo1234!"));
    QTest::mouseClick(ekran->findChild<QWidget *>(QStringLiteral("beniHatirla")), Qt::LeftButton);
    QTest::mouseClick(ekran->findChild<QWidget *>(QStringLiteral("girisDugmesi")), Qt::LeftButton);
    return QTest::qWaitFor([&] { return kabukBul(uygulama) != nullptr; }, 20000);
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TARVIX_KORUMALI_DEPO", "bellek");
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication uygulamaNesnesi(argc, argv);
    const int tekrar = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const int bostaSaniye = argc > 2 ? std::max(1, atoi(argv[2])) : 30;
    const bool sina = argc > 3 && qstrcmp(argv[3], "sina") == 0;

    std::unique_ptr<DemoSunucuSureci> sunucu;
    if (qEnvironmentVariableIsEmpty("TARVIX_API_URL")) {
        sunucu = std::make_unique<DemoSunucuSureci>();
        if (!sunucu->baslat()) {
            std::fprintf(stderr, "demo sunucu: %s\n", qPrintable(sunucu->hata()));
            return 1;
        }
        qputenv("TARVIX_API_URL", sunucu->apiAdresi().toString().toUtf8());
    }

    {
        UygulamaBaslatici ilk;
        QSet<QByteArray> giristeYuklu;
        if (ilk.baslat() && girisEkraniniBekle(ilk.kok(), 15000)) {
            bekle(1000); // the login screen's own late loads
            giristeYuklu = yukluKutuphaneler();
        }
        if (giristeYuklu.isEmpty() || !girisYap(ilk)) {
            std::fprintf(stderr, "giriş yapılamadı\n");
            return 1;
        }
        KareSayaci sayac;
        sayac.hedef = kabukBul(ilk);
        qApp->installEventFilter(&sayac);
        sayac.hedef->update();
        if (!QTest::qWaitFor([&] { return sayac.hedefBoyandi; }, 10000)) {
            std::fprintf(stderr, "kabuk çizilmedi\n");
            return 1;
        }
        qApp->removeEventFilter(&sayac);
        std::printf("kabuk_giris_sonrasi tepe_kib=%ld\n", tepeBellek());
        std::fflush(stdout);

        bekle(3000); // the first reads of the shell (menu, badges) settle
        const QSet<QByteArray> kabuktaYuklu = yukluKutuphaneler();
        QList<QByteArray> yeniler = (kabuktaYuklu - giristeYuklu).values();
        std::sort(yeniler.begin(), yeniler.end());
        for (const QByteArray &ad : yeniler)
            std::fprintf(stderr, "girişten sonra yüklenen %s\n", ad.constData());
        std::printf("kabuk_yerlesik rss_kib=%ld kutuphane=%d giriste=%d\n", durumSatiri("VmRSS:"),
                    int(kabuktaYuklu.size()), int(giristeYuklu.size()));
        std::fflush(stdout);
        QWidget *pencere = sayac.hedef->window();
        const QImage bastaki = pencereGoruntusu(pencere);
        // The check's own proof: the whole shell repainted every 10 s must read as repaints
        // without a change.
        QTimer sinama;
        if (sina)
            QObject::connect(&sinama, &QTimer::timeout, pencere, qOverload<>(&QWidget::update));
        sinama.start(10000);
        qApp->installEventFilter(&sayac);
        sayac.kareler = 0;
        sayac.orbDisi = 0;
        sayac.orbDisiSiniflar.clear();
        sayac.boyamalar.clear();
        sayac.uyandiranlar.clear();
        double islemci0 = islemciSaniyesi();
        QElapsedTimer duvar;
        duvar.start();
        bekle(bostaSaniye * 1000);
        double gecen = double(duvar.nsecsElapsed()) / 1e9;
        qApp->removeEventFilter(&sayac);
        sinama.stop();
        // What came (a count, a reminder falling due) is painted where the window differs now;
        // a paint that touched none of that repainted what was there.
        const QRegion degisen = farkliAlan(bastaki, pencereGoruntusu(pencere), pencere->devicePixelRatioF());
        int degisiksiz = 0;
        QMap<QByteArray, int> degisiksizSiniflar;
        for (const KareSayaci::Boyama &b : std::as_const(sayac.boyamalar))
            if (!degisen.intersects(b.alan)) {
                ++degisiksiz;
                ++degisiksizSiniflar[b.ad];
            }
        std::printf("kabuk_bosta yuzde=%.2f saniye=%d kare_sn=%.1f orb_disi_boyama_sn=%.2f "
                    "degisiksiz_boyama_sn=%.2f\n",
                    100 * (islemciSaniyesi() - islemci0) / gecen, bostaSaniye, sayac.kareler / gecen,
                    sayac.orbDisi / gecen, degisiksiz / gecen);
        for (auto it = sayac.orbDisiSiniflar.cbegin(); it != sayac.orbDisiSiniflar.cend(); ++it)
            std::fprintf(stderr, "boştayken boyanan %s: %d\n", it.key().constData(), it.value());
        for (auto it = degisiksizSiniflar.cbegin(); it != degisiksizSiniflar.cend(); ++it)
            std::fprintf(stderr, "boştayken değişmeden boyanan %s: %d\n", it.key().constData(), it.value());
        for (auto it = sayac.uyandiranlar.cbegin(); it != sayac.uyandiranlar.cend(); ++it)
            std::fprintf(stderr, "boştayken uyandıran %s: %d\n", it.key().constData(), it.value());
        std::fflush(stdout);

        ilk.pencere()->hide();
        bekle(500);
        islemci0 = islemciSaniyesi();
        duvar.restart();
        bekle(5000);
        gecen = double(duvar.nsecsElapsed()) / 1e9;
        std::printf("kabuk_gizli yuzde=%.2f\n", 100 * (islemciSaniyesi() - islemci0) / gecen);
        std::fflush(stdout);
        ilk.kapat();
    }

    QList<qint64> sureler;
    for (int i = 0; i < tekrar; ++i) {
        UygulamaBaslatici uygulama;
        QElapsedTimer saat;
        IlkKabukKaresi kare(saat);
        qApp->installEventFilter(&kare);
        saat.start();
        if (!uygulama.baslat())
            return 1;
        if (!kare.bekle(15000) || !kabukBul(uygulama)) {
            std::fprintf(stderr, "oturum geri yüklenmedi\n");
            return 1;
        }
        sureler << kare.ms;
        qApp->removeEventFilter(&kare);
        uygulama.kapat();
    }
    std::sort(sureler.begin(), sureler.end());
    std::printf("kabuk_hatirlanan ms=%lld en_az=%lld en_cok=%lld tekrar=%d\n",
                static_cast<long long>(sureler.at(sureler.size() / 2)),
                static_cast<long long>(sureler.first()), static_cast<long long>(sureler.last()),
                int(sureler.size()));
    return 0;
}
