// The production windows over the stand-in's data, signed in as the production manager: each
// window is opened over a window of the page's colour and drawn once its reads have settled
// ("<window>_<W>x<H>.png").
//
//   uretim_galerisi --png-klasoru DIR
#include "app/core/tema.h"
#include "app/ekranlar/uretim/uretim_istemci.h"
#include "app/ekranlar/uretim/uretim_pencereleri.h"
#include "app/kit/dpx_diyalog.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/galeri.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace tarvix;
using namespace tarvix::test;

namespace {

// Waits for a task from plain code: a small coroutine stores the value in d while the loop keeps
// events running, with no time limit. The task and the pointer are parameters, not captures,
// because the lambda object is gone before the coroutine ends.
template <class T> T sonuc(QCoro::Task<T> gorev) {
    std::optional<T> d;
    [](QCoro::Task<T> g, std::optional<T> *d) -> QCoro::Task<> {
        *d = co_await g;
    }(std::move(gorev), &d);
    while (!d)
        olayBekle(20);
    return *d;
}

// Takes acici by value so that the closure and its captures live in the coroutine's frame for as
// long as the window's task runs.
QCoro::Task<> ac(std::function<QCoro::Task<bool>()> acici) {
    co_await acici();
}

bool ciz(const QString &ad, QSize boyut, const QString &klasor,
         const std::function<QCoro::Task<bool>(QWidget *)> &acici) {
    QWidget ev;
    sayfaZeminiVer(ev);
    ev.resize(boyut);
    ev.show();
    QWidget *evp = &ev;
    // Comes back at the task's first suspension, so the window stays open while the lines below
    // draw it.
    ac([acici, evp] { return acici(evp); });
    olayBekle(2500);
    const QString yol =
        QDir(klasor).filePath(ad + QStringLiteral("_%1x%2.png").arg(boyut.width()).arg(boyut.height()));
    const bool tamam = ev.grab().save(yol);
    std::printf("%s\n", qPrintable(yol));
    // Closed while ev still exists, because the opener holds a pointer to it; the short wait after
    // it lets the suspended task finish before ev is destroyed.
    if (DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(&ev))
        k->kapat(QVariant());
    olayBekle(100);
    return tamam;
}

} // namespace

int main(int argc, char *argv[]) {
    // Read before QApplication exists, so a missing folder ends with the usage line and code 2
    // without starting the interface.
    const QString klasor = pngKlasoruOku(argc, argv);
    if (klasor.isEmpty()) {
        std::fprintf(stderr, "kullanım: uretim_galerisi --png-klasoru DIR\n");
        return 2;
    }
    QApplication uygulama(argc, argv);
    temayiUygula(uygulama);
    QDir().mkpath(klasor);
    DemoOturumu o;
    if (!o.kur(161)) {
        std::fprintf(stderr, "uretim_galerisi: demo sunucusu ya da oturum açılmadı\n");
        return 1;
    }
    Kapsayici &k = *o.oturum;
    UrIstemci &c = urIstemciProvider(k);
    const UrSorgu aktif{.durum = QStringLiteral("active")};
    const UrSorgu uretimde{.durum = QStringLiteral("in_progress")};
    // value(0) gives a default row for an empty list, where indexing would be out of range.
    const qint64 recete = sonuc(c.receteler(aktif)).satirlar.value(0).id;
    const qint64 emir = sonuc(c.emirler(uretimde)).satirlar.value(0).id;
    bool tamam = true;
    for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
        // ciz stands left of &&, so a failed save doesn't stop the later windows from being drawn.
        // Two sizes of four windows make eight files, the first being recete_1100x700.png.
        tamam = ciz(QStringLiteral("recete"), boyut, klasor,
                    [&k, recete](QWidget *ev) { return urReceteDetayPenceresi(ev, k, recete); }) &&
                tamam;
        tamam = ciz(QStringLiteral("emir"), boyut, klasor,
                    [&k, emir](QWidget *ev) { return urEmirDetayPenceresi(ev, k, emir); }) &&
                tamam;
        tamam = ciz(QStringLiteral("editor"), boyut, klasor,
                    [&k](QWidget *ev) { return urReceteEditoru(ev, k); }) &&
                tamam;
        tamam = ciz(QStringLiteral("yeni_emir"), boyut, klasor,
                    [&k](QWidget *ev) { return urEmirOlusturPenceresi(ev, k); }) &&
                tamam;
    }
    return tamam ? 0 : 1;
}
