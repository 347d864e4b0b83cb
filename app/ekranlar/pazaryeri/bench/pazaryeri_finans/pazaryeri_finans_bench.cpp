// The finance chart's hover repaint at 31 days: the painter over a 1100 × 240 area with the
// income view (bars, net-profit line, dashed previous month), the hovered day moving one column
// at a time. Median and worst of 600 repaints, against the aim of 4 ms.
//
//   QT_QPA_PLATFORM=offscreen build/bench/pazaryeri_finans_bench
#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/pzm_finans_grafik.h"
#include "app/ekranlar/pazaryeri/bench/pzm_olcum.h"
#include "app/ekranlar/pazaryeri/bench/pzm_olcum_uygulamasi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>

using namespace tarvix;

int main(int argc, char **argv) {
    bench::PzmOlcumUygulamasi uygulama(argc, argv);
    auto gunler = std::make_shared<QList<PzmFinansGunu>>();
    for (int g = 1; g <= 31; ++g)
        *gunler << PzmFinansGunu{.tarih = QStringLiteral("2026-03-%1").arg(g, 2, 10, QChar(u'0')),
                                 .gun = g,
                                 .siparis = g % 9,
                                 .urun = g % 13,
                                 .brutSatis = 1000.0 + g * 137 % 900,
                                 .netKar = 200.0 - g * 37 % 300,
                                 .oncekiNetKar = 150.0 + g * 11 % 90};
    const PzmGrafikBoyayici::Gunler sabit = gunler;
    QImage resim(1100, 240, QImage::Format_ARGB32_Premultiplied);
    QList<double> sureler;
    for (int i = 0; i < 600; ++i) {
        QElapsedTimer t;
        t.start();
        resim.fill(Qt::white);
        QPainter p(&resim);
        PzmGrafikBoyayici(sabit, PzmGrafikTuru::gelir, QColor(0xF27A1A), true, i % 31).paint(p, resim.size());
        p.end();
        sureler << double(t.nsecsElapsed()) / 1e6;
    }
    std::sort(sureler.begin(), sureler.end());
    const bool tamam =
        bench::hedefSatiriYaz("finans grafiği üzerinde gezinme", {sureler.begin(), sureler.end()}, 4, 34);
    return tamam ? 0 : 2;
}
