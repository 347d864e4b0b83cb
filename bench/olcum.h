#pragma once

// What the benchmarks share: the run's clock, the median and the worst of a series, the heap in
// use, a watcher that notes when a window has finished painting a frame, and the waits for the
// frames after a change (bench/ortak/cevap_saati.h adds the wait from a server's answer).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <vector>

namespace tarvix::bench {

// One frame at 60 Hz, in ms: the usual aim's margin against a bare reference.
inline constexpr double kKare = 16.7;

// The run's clock, started at its first use.
inline QElapsedTimer &olcumSaati() {
    static QElapsedTimer saat = [] {
        QElapsedTimer s;
        s.start();
        return s;
    }();
    return saat;
}

// Milliseconds on the run's clock.
inline double simdi() {
    return double(olcumSaati().nsecsElapsed()) / 1e6;
}

// The milliseconds since saat started.
inline double gecenMs(const QElapsedTimer &saat) {
    return double(saat.nsecsElapsed()) / 1e6;
}

// The value at the fraction p (0 the least, 0.5 the median, 1 the most) of the series.
inline double yuzdelik(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(double(v.size()) * p))];
}

inline double ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

inline double enKotu(const std::vector<double> &v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// The longest the UI thread went without coming back to the event loop in what the waits below
// ran since durakSifirla: the change itself or one pass of the loop. A user's keystroke or a
// frame waits that long; a path may take several frames and still never stall.
inline double &enUzunDurak() {
    static double ms = 0;
    return ms;
}
inline void durakSifirla() {
    enUzunDurak() = 0;
}
// Runs is, noting how long it held the thread.
template <class F> void durakla(F &&is) {
    const double bas = simdi();
    is();
    enUzunDurak() = std::max(enUzunDurak(), simdi() - bas);
}

// Runs a measure (returning its figure) and keeps in durak the longest stall seen in it, so that a
// bare reference timed between two of its turns adds nothing to it.
template <class F> double duraginiTut(double &durak, F &&olc) {
    durakSifirla();
    const double sonuc = olc();
    durak = std::max(durak, enUzunDurak());
    return sonuc;
}

// The bytes the heap holds, after what it can give back went back.
inline double ayrilanBayt() {
    malloc_trim(0);
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks) + double(m.hblkhd);
}
inline double ayrilanMb() {
    return ayrilanBayt() / (1024.0 * 1024.0);
}

// Notes when the window it watches has finished painting a frame: the count and the moment on
// the run's clock; and the paints its widgets received, since a frame may go out with nothing
// painted in it (a window not yet exposed), which would time nothing.
class KareGozcusu : public QObject {
public:
    explicit KareGozcusu(QWidget *pencere) : pencere_(pencere) {
        pencere->installEventFilter(this);
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (olay->type() == QEvent::Paint && pencere_ && nesne->isWidgetType() &&
            (nesne == pencere_ || pencere_->isAncestorOf(static_cast<QWidget *>(nesne))))
            ++boyamalar;
        if (nesne == pencere_ && olay->type() == QEvent::UpdateRequest && !icinde_) {
            icinde_ = true;
            const bool sonuc = QCoreApplication::instance()->notify(nesne, olay);
            icinde_ = false;
            ++kareler;
            sonKare = simdi();
            return sonuc;
        }
        return false;
    }
    int kareler = 0;
    int boyamalar = 0;
    double sonKare = -1;

private:
    QPointer<QWidget> pencere_;
    bool icinde_ = false;
};

// Runs the event loop without naps after the change until hazir holds and the frames have settled
// (none for 30 ms after the last); the time from kok until the last frame. kok gives the moment on
// the run's clock an awaited answer came (below 0 while it has not), the change's start when not
// given. -1 when that did not come within sinir ms or those frames painted nothing.
inline double hazirOlana(KareGozcusu &gozcu, const std::function<void()> &degistir,
                         const std::function<bool()> &hazir, const std::function<double()> &kok = {},
                         int sinir = 20000) {
    const double bas = simdi();
    const int boyamalar = gozcu.boyamalar;
    durakla(degistir);
    QElapsedTimer bekleme;
    bekleme.start();
    while (bekleme.elapsed() < sinir) {
        durakla([] {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        const double k = kok ? kok() : bas;
        if (k >= 0 && (!hazir || hazir()) && gozcu.sonKare > k && simdi() - gozcu.sonKare > 30)
            return gozcu.boyamalar > boyamalar ? gozcu.sonKare - k : -1;
    }
    return -1;
}

// The first frame finished after kosul came to hold, from bas (on the run's clock); -1 when none
// came within sinir ms of bas.
inline double kosuldanSonraKare(KareGozcusu &gozcu, double bas, const std::function<bool()> &kosul,
                                int sinir) {
    double gorulen = -1;
    while (simdi() - bas < sinir) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (gorulen < 0 && kosul())
            gorulen = simdi();
        if (gorulen >= 0 && gozcu.sonKare > gorulen)
            return gozcu.sonKare - bas;
    }
    return -1;
}

// Turns the event loop for ms milliseconds, so that what a step started (timers, paints, answers)
// settles before the next step is measured.
inline void donguyuCevir(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents();
}

// Runs the event loop until kosul holds or ms pass, kosul looked at every millisecond, without the
// naps between turns that QTest::qWait and qWaitFor take (which would read as the UI thread's
// stalls); whether it holds.
inline bool donguyleBekle(const std::function<bool()> &kosul, int ms) {
    QEventLoop dongu;
    QTimer yokla;
    yokla.setInterval(1);
    QObject::connect(&yokla, &QTimer::timeout, &dongu, [&] {
        if (kosul())
            dongu.quit();
    });
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    yokla.start();
    if (!kosul())
        dongu.exec();
    return kosul();
}

// Runs the event loop, woken by each event, until kosul holds or ms have passed; whether it holds.
inline bool bekleKadar(const std::function<bool()> &kosul, int ms) {
    QElapsedTimer t;
    t.start();
    while (!kosul() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    return kosul();
}

// Prints a measure's line, median / worst, beside its reference's (karsi names it) when there is
// one, with whether both stay within pay of the reference (of zero without one); that answer.
[[nodiscard]] inline bool sureSatiriYaz(const char *ad, const std::vector<double> &v,
                                        const std::vector<double> &yalin, double pay,
                                        const char *karsi = "yalın tablo") {
    const bool tamam = yalin.empty() ? ortanca(v) <= pay && enKotu(v) <= pay
                                     : ortanca(v) - ortanca(yalin) <= pay && enKotu(v) - enKotu(yalin) <= pay;
    if (yalin.empty())
        std::printf("%-26s %7.1f / %7.1f ms   %s\n", ad, ortanca(v), enKotu(v),
                    tamam ? "karşılandı" : "KARŞILANMADI");
    else
        std::printf("%-26s %7.1f / %7.1f ms   %s %7.1f / %7.1f ms   %s\n", ad, ortanca(v), enKotu(v), karsi,
                    ortanca(yalin), enKotu(yalin), tamam ? "karşılandı" : "KARŞILANMADI");
    std::fflush(stdout);
    return tamam;
}

// Runs the event loop, asleep until an event comes, until kosul holds; false after sinirMs. A poll
// with a sleep would round every figure up to its period; a timer wakes the loop now and then, so
// the limit is seen even when nothing else comes.
template <class K> bool uyanikBekle(K kosul, int sinirMs) {
    QElapsedTimer saat;
    saat.start();
    QTimer uyandir;
    uyandir.start(50);
    while (!kosul()) {
        if (saat.elapsed() > sinirMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Prints how many paints a measured path received and whether it painted at all; that answer. A
// path that paints nothing measures nothing, so a bench fails on it as on a missed aim.
[[nodiscard]] inline bool boyamaSatiriYaz(const char *ad, int boyamalar) {
    std::printf("%-26s %7d paints   %s\n", ad, boyamalar, boyamalar > 0 ? "painted" : "NOTHING PAINTED");
    std::fflush(stdout);
    return boyamalar > 0;
}

// Waits until pencere is exposed and its first frame has been painted, so that what is timed next
// is a change's frame and not the window's first one.
inline bool ilkKareyiBekle(QWidget &pencere, KareGozcusu &gozcu, int sinir = 5000) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < sinir) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (gozcu.boyamalar > 0 && pencere.isVisible() && pencere.windowHandle() &&
            pencere.windowHandle()->isExposed())
            return true;
    }
    return false;
}

} // namespace tarvix::bench
