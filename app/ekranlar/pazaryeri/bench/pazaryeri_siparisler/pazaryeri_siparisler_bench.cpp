// The orders tab over the stand-in in the process with 20,000 orders a channel:
// - twenty pages of 100 loaded one after another (2,000 rows): the stand-in's answer and the
//   client's work from the answer to the painted rows, in both views;
// - scrolling down, up and sideways at 2,000 rows, in both views, with every group open in the
//   web view: the worst frame;
// - memory after 100 fresh queries.
// Aims: each page within one frame of client work (16 ms), no scroll frame over 16 ms, the
// stand-in's answer under 20 ms median and no answer over 100 ms (the data is made before, as the
// program's stand-in does before it listens), flat memory. Runs without a display:
// QT_QPA_PLATFORM=offscreen. Exits 2 when the stand-in's answers miss their aims.
#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/pzm_sip_denetleyici.h"
#include "app/ekranlar/pazaryeri/pzm_sip_sutun.h"
#include "app/ekranlar/pazaryeri/pzm_sip_tablo.h"
#include "app/ekranlar/pazaryeri/pzm_sip_web.h"
#include "app/ekranlar/pazaryeri/bench/pzm_olcum.h"
#include "app/ekranlar/pazaryeri/bench/pzm_olcum_uygulamasi.h"
#include "bench/olcum.h"
#include "tests/destek/demo_oturumu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::test;

namespace {

constexpr double kKare = 16.0;

long rssKb() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> p = f.readAll().split(' ');
    return p.size() > 1 ? p[1].toLong() * 4 : 0;
}

// Paints a view once, synchronously; the milliseconds it took.
double ciz(QWidget *w) {
    QElapsedTimer t;
    t.start();
    w->repaint();
    return double(t.nsecsElapsed()) / 1e6;
}

std::vector<double> kaydir(PzmSipIzgara &g) {
    std::vector<double> kareler;
    QScrollBar *d = g.verticalScrollBar(), *y = g.horizontalScrollBar();
    for (int i = 0; i <= 60; ++i) {
        d->setValue(d->maximum() * i / 60);
        kareler.push_back(ciz(g.viewport()));
    }
    for (int i = 60; i >= 0; --i) {
        d->setValue(d->maximum() * i / 60);
        kareler.push_back(ciz(g.viewport()));
    }
    for (int i = 0; i <= 20; ++i) {
        y->setValue(y->maximum() * i / 20);
        kareler.push_back(ciz(g.viewport()));
    }
    return kareler;
}

} // namespace

int main(int argc, char **argv) {
    bool tamam = true;
    bench::PzmOlcumUygulamasi uygulama(argc, argv);
    demo::DemoSunucuAyarlari ayar = DemoOturumu::ogleAyarlari();
    ayar.pazaryeriSiparisSayisi = 20000;
    DemoOturumu o(std::move(ayar));
    if (!o.kur(1)) {
        std::fprintf(stderr, "stand-in sign-in failed\n");
        return 1;
    }
    // The orders are made now, as the program's stand-in makes them before it listens.
    o.sunucu.ertelenenleriHazirla();
    QTemporaryDir klasor;
    PzmSiparislerAyari a;
    a.depo = std::make_shared<PzmSutunDosyaDeposu>(klasor.filePath(QStringLiteral("sutunlar.json")));
    const PzmSiparisSorgusu tumu = PzmSiparisSorgusu().kopya({.tarih = QStringLiteral("tumu")});
    PzmSiparislerDenetleyici d(*o.oturum, QStringLiteral("trendyol"), PzmIzinler{}, tumu, {}, a);
    PzmSiparisTablosu tablo({});
    PzmSiparisListesiWeb web({});
    for (QWidget *w : {static_cast<QWidget *>(&tablo), static_cast<QWidget *>(&web)}) {
        w->resize(1300, 760);
        w->show();
    }
    QElapsedTimer saat;
    std::vector<double> sunucu, tabloIsi, webIsi;
    const auto goster = [&] {
        QElapsedTimer t;
        t.start();
        tablo.satirlarEklendi(d.satirlar(), false);
        tablo.repaint();
        tabloIsi.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        web.satirlarEklendi(d.satirlar(), false);
        web.repaint();
        webIsi.push_back(double(t.nsecsElapsed()) / 1e6);
    };
    saat.start();
    d.baslat();
    bench::bekleKadar([&] { return !d.yukleniyor(); }, 20000);
    sunucu.push_back(double(saat.nsecsElapsed()) / 1e6);
    tablo.ayarla(
        {.siparisler = d.satirlar(), .secilenSutunlar = pzmVarsayilanSutunlar(), .karGor = d.karGor()});
    web.ayarla({.siparisler = d.satirlar(), .karGor = d.karGor()});
    goster();
    while (d.satirlar().size() < 2000 && d.dahaVar()) {
        saat.restart();
        d.dahaYukle();
        bench::bekleKadar([&] { return !d.dahaYukleniyor(); }, 20000);
        sunucu.push_back(double(saat.nsecsElapsed()) / 1e6);
        goster();
    }
    std::printf("yüklenen %lld satır\n", qlonglong(d.satirlar().size()));
    std::vector<double> sirali = sunucu;
    std::sort(sirali.begin(), sirali.end());
    const double sunucuOrtanca = sirali.empty() ? 0 : sirali[sirali.size() / 2];
    const bool sunucuTamam =
        bench::hedefSatiriYaz("sayfa: yanıta kadar (yerel sunucu)", sunucu, 100, 34) && sunucuOrtanca <= 20;
    std::printf("yerel sunucunun yanıtı: ortanca %.2f ms (<= 20), en kötü <= 100 ms: %s\n", sunucuOrtanca,
                sunucuTamam ? "hedefte" : "HEDEF AŞILDI");
    tamam &= bench::hedefSatiriYaz("sayfa: kompakt ekleme + boyama", tabloIsi, kKare, 34);
    tamam &= bench::hedefSatiriYaz("sayfa: web ekleme + boyama", webIsi, kKare, 34);
    tamam &= bench::hedefSatiriYaz("kaydırma: kompakt 2.000 satır", kaydir(tablo), kKare, 34);
    for (const PzmSiparisSatiri &s : d.satirlar())
        if (s.kalemler.size() >= 2)
            web.grubuDegistir(s.siparisNo);
    std::printf("web görsel satır (gruplar açık): %lld\n", qlonglong(web.gorselSatirlar().size()));
    tamam &= bench::hedefSatiriYaz("kaydırma: web, gruplar açık", kaydir(web), kKare, 34);
    // Memory over fresh first-page loads.
    const long once = rssKb();
    for (int i = 0; i < 100; ++i) {
        d.suz(tumu.kopya({.sirala = i % 2 ? QStringLiteral("tarih_artan") : QStringLiteral("tarih_azalan")}));
        bench::bekleKadar([&] { return !d.yukleniyor(); }, 20000);
    }
    std::printf("bellek: 100 sorgudan önce %ld kB, sonra %ld kB\n", once, rssKb());
    return sunucuTamam && tamam ? 0 : 2;
}
