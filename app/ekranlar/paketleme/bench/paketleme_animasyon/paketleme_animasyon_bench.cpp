// The gift and abroad layers' frames as the window paints them: each frame of a run drawn into a
// 1400×860 window-sized picture (the backing store's format), the median against 4 ms; and the
// recorder's cut check, the median of a million calls against 1 ms a call. Exits 1 above an aim.
//
//   paketleme_animasyon_bench
#include "app/core/tema.h"
#include "app/ekranlar/paketleme/kamera_kaydi.h"
#include "app/ekranlar/paketleme/pk_uyarilar.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tarvix;

namespace {

double ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double kareOrtancasi(const std::function<void(QPainter &, QSizeF, qreal)> &ciz) {
    const QSize boyut(1400, 860);
    QImage zemin(boyut, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> sureler;
    const int kareler = 170; // about a run at 60 frames a second
    for (int i = 0; i < kareler; ++i) {
        zemin.fill(QColor::fromRgba(Tema::sayfaArkaPlani));
        QElapsedTimer t;
        t.start();
        QPainter p(&zemin);
        ciz(p, QSizeF(boyut), qreal(i) / (kareler - 1));
        p.end();
        sureler.push_back(t.nsecsElapsed() / 1e6);
    }
    return ortanca(sureler);
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    ikonYaziTipleriniYukle();
    const QList<KonfetiParcasi> parcalar = konfetiParcalari(1);
    const double konfeti =
        kareOrtancasi([&](QPainter &p, QSizeF b, qreal v) { konfetiCiz(p, b, parcalar, v); });
    const double ucus =
        kareOrtancasi([](QPainter &p, QSizeF b, qreal v) { ucusCiz(p, b, v, QStringLiteral("Almanya")); });

    VideoSinirlari s;
    std::vector<double> kesme;
    volatile bool sonuc = false;
    for (int tur = 0; tur < 9; ++tur) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < 1000000; ++i)
            sonuc = parcaKesilmeli(4000000, std::chrono::milliseconds(i), s);
        kesme.push_back(t.nsecsElapsed() / 1e6 / 1e6);
    }
    const double kesmeMs = ortanca(kesme);
    std::printf("konfeti karesi  %.2f ms (hedef < 4)\n", konfeti);
    std::printf("uçuş karesi     %.2f ms (hedef < 4)\n", ucus);
    std::printf("kesme denetimi  %.6f ms (hedef < 1)\n", kesmeMs);
    (void)sonuc;
    return konfeti < 4 && ucus < 4 && kesmeMs < 1 ? 0 : 1;
}
