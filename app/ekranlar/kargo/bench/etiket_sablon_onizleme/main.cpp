// The template editor's preview benchmark: the stand-in in the process, the templates' keeper
// signed in, the editor at 1400×860. Prints, one line each: how many drawings a drag of the
// barcode slider across its range (40 to 100, a move every 5 ms) started (one, after the drag),
// and the median time of one drawing of the template at 203 dpi with the firm's logo (of 20;
// 20 ms at most). Exits non-zero when either is missed.
//
//   build/bench/etiket_sablon_onizleme_bench     (the shipped -O2 build: build-olcum/bench/…)
#include "app/ekranlar/kargo/etiket/etiket_onizleme.h"
#include "app/ekranlar/kargo/etiket_sablon_ekrani.h"
#include "app/ekranlar/kargo/kargo_sablon_denetleyici.h"
#include "app/yazdirma/etiket/etiket_cizici.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSlider>

#include <algorithm>
#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;

namespace {

bool bekleyin(const std::function<bool()> &kosul, int ms) {
    QElapsedTimer t;
    t.start();
    while (!kosul() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return kosul();
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    DemoOturumu o;
    if (!o.kur(45))
        return 1;
    QWidget pencere;
    pencere.resize(1400, 860);
    pencere.show();
    auto *ekran = new EtiketSablonEkrani(*o.oturum, 1, &pencere);
    ekran->resize(pencere.size());
    ekran->show();
    EtiketOnizleme *onizleme = ekran->onizleme();
    if (!bekleyin([&] { return !onizleme->resim().isNull(); }, 20000))
        return 2;
    bekleyin([] { return false; }, 300);
    QSlider *barkod = nullptr;
    for (QSlider *s : ekran->findChildren<QSlider *>())
        if (s->minimum() == 40 && s->maximum() == 100)
            barkod = s;
    if (!barkod)
        return 2;
    const int once = onizleme->cizimSayisi();
    for (int v = 40; v <= 100; ++v) {
        barkod->setValue(v);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    bekleyin([] { return false; }, 500);
    const int cizim = onizleme->cizimSayisi() - once;

    EtiketSablonDenetleyici *d = ekran->denetleyici();
    const Json veri = d->cizimVerisi();
    const Json sablon = d->taslak()->cizimHaritasi();
    bekle(EtiketCizici::ciz(veri, sablon, 203), 20000); // the logo comes once, then from the cache
    QList<double> sureler;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        const QImage r = bekle(EtiketCizici::ciz(veri, sablon, 203), 20000);
        sureler << t.nsecsElapsed() / 1e6;
    }
    std::sort(sureler.begin(), sureler.end());
    const double medyan = sureler[sureler.size() / 2];
    std::printf("kaydırıcı 40→100 sürüklendi: %d çizim (beklenen 1, sürükleme bitince)\n", cizim);
    std::printf("203 dpi logolu çizim: medyan %.1f ms, en yavaş %.1f ms (sınır 20 ms)\n", medyan,
                sureler.last());
    delete ekran;
    return cizim == 1 && medyan <= 20 ? 0 : 3;
}
