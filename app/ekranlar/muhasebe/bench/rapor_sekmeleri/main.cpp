// The reports screen's benchmark: the stand-in in the process, a user with both report rights,
// the screen at 1400×860. The general, VAT and tax tabs are each loaded once to count their labels;
// then 50 switches between them, each a new screen as the shell makes one over the answers already
// read (a watch of each query is held, as the screen's tabs share them), are timed to their first
// complete frame and
// set against a bare page holding as many labels as the tab shows. Prints the median and the worst
// of both, and the time a chart of 60 slots takes to paint. Exits non-zero when a switch's median
// is more than two frames (2 × 16.7 ms) behind the bare page's, or the chart takes over a frame.
//
//   build/bench/rapor_sekmeleri_bench     (the shipped -O2 build: build-olcum/bench/…)
#include "bench/olcum.h"
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/muhasebe/raporlar/grafikler/rapor_grafik.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_istemci.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_sekmeleri.h"
#include "app/ekranlar/muhasebe/raporlar/rp_veri.h"
#include "app/kit/dpx_duzen.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/demo_oturumu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace tarvix {
ModulKaydi muhasebeKaydi();
}

using namespace tarvix;
using namespace tarvix::test;

namespace {

constexpr qint64 kRaporcu = 100;

bool yuklendi(QWidget *w) {
    for (RpVeriCercevesi *c : w->findChildren<RpVeriCercevesi *>())
        if (c->isVisibleTo(w) && c->hal() == RpVeriHali::deger)
            return true;
    return false;
}

using bench::enKotu;
using bench::ortanca;

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    DemoOturumu o(DemoOturumu::ogleAyarlari());
    if (!o.kur(kRaporcu))
        return 1;
    rpSaatAyarla([] { return demo::demoSimdi(); });
    EkranTablosu tablo;
    muhasebeKaydi().rotalar(tablo);
    const QStringList rotalar{QStringLiteral("/raporlar"), QStringLiteral("/raporlar/kdv"),
                              QStringLiteral("/raporlar/vergi")};
    QWidget pencere;
    pencere.resize(1400, 860);
    auto *dizi = dpxDikeyDuzen(&pencere);
    pencere.show();

    const auto ac = [&](const QString &rota) {
        const EkranKurucu k = tablo.coz(RotaParcalari::ayristir(rota));
        return std::unique_ptr<QWidget>(k.kur(*o.oturum, &pencere));
    };
    // Each tab once, for its number of labels.
    QList<int> etiketSayisi;
    for (const QString &r : rotalar) {
        std::unique_ptr<QWidget> w = ac(r);
        dizi->addWidget(w.get());
        QElapsedTimer sinir;
        sinir.start();
        while (!yuklendi(w.get()) && sinir.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!yuklendi(w.get()))
            return 2;
        QCoreApplication::processEvents();
        etiketSayisi << int(w->findChildren<QLabel *>().size());
    }

    // The answers stay while watched: the switches time the screen, not the stand-in.
    const auto genel = rpGenelProvider(*o.oturum).izle(rpDonemProvider(*o.oturum).durum());
    const auto kdv = rpKdvProvider(*o.oturum).izle(rpKdvSecimProvider(*o.oturum).durum());
    const auto vergi = rpVergiProvider(*o.oturum).izle(rpVergiIlkYili(std::nullopt, rpBugun()));
    QElapsedTimer hazir;
    hazir.start();
    while ((!genel.durum().deger || !kdv.durum().deger || !vergi.durum().deger) && hazir.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

    std::vector<double> sekme, yalin;
    for (int i = 0; i < 50; ++i) {
        const int s = i % int(rotalar.size());
        QElapsedTimer t;
        t.start();
        {
            std::unique_ptr<QWidget> w = ac(rotalar.at(s));
            dizi->addWidget(w.get());
            while (!yuklendi(w.get()))
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            w->repaint();
            QCoreApplication::processEvents();
            sekme.push_back(t.nsecsElapsed() / 1e6);
        }
        QElapsedTimer b;
        b.start();
        {
            auto sayfa = std::make_unique<QWidget>(&pencere);
            auto *sd = new QVBoxLayout(sayfa.get());
            for (int j = 0; j < etiketSayisi.at(s); ++j)
                sd->addWidget(new QLabel(QStringLiteral("Etiket %1").arg(j)));
            dizi->addWidget(sayfa.get());
            sayfa->show();
            sayfa->repaint();
            QCoreApplication::processEvents();
            yalin.push_back(b.nsecsElapsed() / 1e6);
        }
    }

    // A chart of 60 slots with two bar series and a line, painted into an image.
    QStringList etiketler;
    QList<double> a, b, c;
    for (int i = 0; i < 60; ++i) {
        etiketler << QStringLiteral("H%1").arg(i + 1);
        a << 1000 + 37 * i;
        b << 400 + 11 * (i % 7);
        c << std::sin(i / 5.0) * 900;
    }
    RaporSutunGrafik grafik(
        {.etiketler = etiketler,
         .sutunlar = {{QStringLiteral("Gelir"), Qt::green, a}, {QStringLiteral("Gider"), Qt::red, b}},
         .cizgiler = {{QStringLiteral("Fark"), Qt::blue, c}}});
    grafik.resize(1300, 260);
    QImage resim(grafik.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> boyama;
    for (int i = 0; i < 30; ++i) {
        QElapsedTimer t;
        t.start();
        grafik.render(&resim);
        boyama.push_back(t.nsecsElapsed() / 1e6);
    }

    std::printf("sekme geçişi: ortanca %.2f ms, en kötü %.2f ms (50 geçiş)\n", ortanca(sekme), enKotu(sekme));
    std::printf("yalın sayfa: ortanca %.2f ms, en kötü %.2f ms\n", ortanca(yalin), enKotu(yalin));
    std::printf("60 dilimli grafik: ortanca %.2f ms\n", ortanca(boyama));
    constexpr double kKare = 1000.0 / 60;
    const bool tamam = ortanca(sekme) <= ortanca(yalin) + 2 * kKare && ortanca(boyama) <= kKare;
    rpSaatAyarla({});
    return tamam ? 0 : 3;
}
