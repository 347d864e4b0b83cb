// The full login screen, as the program shows it (hosted from app.so at 1400 × 860 with its
// card, column and brand panel against the stand-in server): per phase, the CPU the process
// uses per wall-clock second, the frames the window puts out and what they cost, and the pixels
// painted per second by widget class (what an animation drags along with it). Phases: the
// screen left alone (ambient animations, slides advancing by themselves), the slides changed
// every second with the right arrow, and the window hidden.
//   giris_animasyon_bench [seconds per phase, default 10] [PNG file to save one frame to]
// Uses TARVIX_API_URL when set, else starts the stand-in server as a child process.
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gorunen_ogeler.h"
#include "tests/destek/uygulama_baslatici.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace tarvix::test;

namespace {

double islemciSaniyesi() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

qint64 alan(const QRegion &bolge) {
    qint64 toplam = 0;
    for (const QRect &r : bolge)
        toplam += qint64(r.width()) * r.height();
    return toplam;
}

// Watches every widget: the window's frames with their time, and the painted area per class.
class Gozcu : public QObject {
public:
    QWidget *pencere = nullptr;
    bool olc = false;
    std::vector<double> kareler;
    QHash<QByteArray, qint64> boyanan;
    QHash<QByteArray, int> boyamalar;

    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (!olc)
            return false;
        if (olay->type() == QEvent::Paint && nesne->isWidgetType()) {
            QByteArray sinif = nesne->metaObject()->className();
            // Plain widgets (containers, private classes) are told apart by name or parent.
            if (sinif == "QWidget")
                sinif +=
                    '/' + (nesne->objectName().isEmpty()
                               ? QByteArray(nesne->parent() ? nesne->parent()->metaObject()->className() : "")
                               : nesne->objectName().toUtf8());
            boyanan[sinif] += alan(static_cast<QPaintEvent *>(olay)->region());
            ++boyamalar[sinif];
        }
        if (nesne == pencere && olay->type() == QEvent::UpdateRequest && !icinde_) {
            icinde_ = true;
            QElapsedTimer saat;
            saat.start();
            const bool sonuc = QCoreApplication::instance()->notify(nesne, olay);
            kareler.push_back(double(saat.nsecsElapsed()) / 1e6);
            icinde_ = false;
            return sonuc;
        }
        return false;
    }

private:
    bool icinde_ = false;
};

void bekle(int ms) {
    QEventLoop dongu;
    QTimer::singleShot(ms, Qt::PreciseTimer, &dongu, &QEventLoop::quit);
    dongu.exec();
}

void raporla(const char *ad, Gozcu &gozcu, int ms, const std::function<void()> &saniyede = {}) {
    gozcu.kareler.clear();
    gozcu.boyanan.clear();
    gozcu.boyamalar.clear();
    gozcu.olc = true;
    const double islemci0 = islemciSaniyesi();
    QElapsedTimer duvar;
    duvar.start();
    QTimer tetik;
    if (saniyede) {
        QObject::connect(&tetik, &QTimer::timeout, saniyede);
        tetik.start(1000);
    }
    bekle(ms);
    tetik.stop();
    const double gecen = double(duvar.nsecsElapsed()) / 1e9;
    const double islemci = islemciSaniyesi() - islemci0;
    gozcu.olc = false;
    std::vector<double> k = gozcu.kareler;
    std::sort(k.begin(), k.end());
    double toplam = 0;
    for (double s : k)
        toplam += s;
    const auto yuzde = [&](double p) {
        return k.empty() ? 0.0 : k[std::min(k.size() - 1, size_t(p * double(k.size())))];
    };
    std::printf(
        "%-30s CPU %5.1f %% of a core  frames %5.1f/s  frame ms: avg %.2f p50 %.2f p95 %.2f max %.2f\n", ad,
        islemci / gecen * 100, double(k.size()) / gecen, k.empty() ? 0.0 : toplam / double(k.size()),
        yuzde(0.5), yuzde(0.95), k.empty() ? 0.0 : k.back());
    QList<QByteArray> siniflar = gozcu.boyanan.keys();
    std::sort(siniflar.begin(), siniflar.end(),
              [&](const QByteArray &a, const QByteArray &b) { return gozcu.boyanan[a] > gozcu.boyanan[b]; });
    qint64 hepsi = 0;
    for (qint64 a : std::as_const(gozcu.boyanan))
        hepsi += a;
    std::printf("    painted %.2f Mpx/s in all; most:", double(hepsi) / 1e6 / gecen);
    for (int i = 0; i < std::min<qsizetype>(12, siniflar.size()); ++i)
        std::printf(" %s %.2f (%.0f/s)", siniflar[i].constData(),
                    double(gozcu.boyanan[siniflar[i]]) / 1e6 / gecen, gozcu.boyamalar[siniflar[i]] / gecen);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TARVIX_KORUMALI_DEPO", "bellek");
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication uygulamaNesnesi(argc, argv);
    const int saniye = argc > 1 ? std::max(2, atoi(argv[1])) : 10;

    std::unique_ptr<DemoSunucuSureci> sunucu;
    if (qEnvironmentVariableIsEmpty("TARVIX_API_URL")) {
        sunucu = std::make_unique<DemoSunucuSureci>();
        if (!sunucu->baslat()) {
            std::fprintf(stderr, "demo sunucu: %s\n", qPrintable(sunucu->hata()));
            return 1;
        }
        qputenv("TARVIX_API_URL", sunucu->apiAdresi().toString().toUtf8());
    }

    UygulamaBaslatici uygulama;
    if (!uygulama.baslat()) {
        std::fprintf(stderr, "uygulama: %s\n", qPrintable(uygulama.hata()));
        return 1;
    }
    QWidget *ekran = nullptr;
    if (!QTest::qWaitFor([&] { return (ekran = gorunenAd(uygulama.kok(), QStringLiteral("girisEkrani"))); },
                         15000)) {
        std::fprintf(stderr, "giriş ekranı gelmedi\n");
        return 1;
    }
    // Slides arrive, the card and the ambient light have entered.
    QWidget *sag = nullptr;
    const bool oklarVar = QTest::qWaitFor(
        [&] {
            const QList<QWidget *> dugmeler = ekran->findChildren<QWidget *>();
            for (QWidget *w : dugmeler)
                if (qstrcmp(w->metaObject()->className(), "tarvix::NavDugme") == 0 && w->isVisible())
                    sag = w; // the right arrow comes last
            return sag != nullptr;
        },
        10000);
    if (!oklarVar)
        std::fprintf(stderr, "slayt okları görünmedi\n");
    bekle(2500);
    if (argc > 2)
        uygulama.pencere()->grab().save(QString::fromLocal8Bit(argv[2]));

    Gozcu gozcu;
    gozcu.pencere = uygulama.pencere();
    uygulamaNesnesi.installEventFilter(&gozcu);
    std::printf("giris_animasyon: %dx%d %s, %d s per phase\n", uygulama.pencere()->width(),
                uygulama.pencere()->height(), qPrintable(QGuiApplication::platformName()), saniye);
    raporla("left alone", gozcu, saniye * 1000);
    raporla("right arrow every 1 s", gozcu, saniye * 1000, [sag] {
        if (sag)
            QTest::mouseClick(sag, Qt::LeftButton, {}, sag->rect().center());
    });
    uygulama.pencere()->hide();
    bekle(300);
    raporla("window hidden", gozcu, std::min(saniye, 5) * 1000);
    uygulamaNesnesi.removeEventFilter(&gozcu);
    return 0;
}
