// The task board against the stand-in in the process, with tasks added until it holds 1,000 over
// its six columns, at 1400 × 860. It reports:
// - the board drawn from its kept list (the archive switched on, every column filled) until the
//   window's frame is painted, against a bare QListView per column over the same tasks' titles in a
//   window of the same size (aim: within two frames, 33.4 ms, of the bare lists);
// - every frame of a drag's edge scroll: 120 ticks of the row moving under a dragged card, each
//   until the window is painted (aim: each under one frame, 16.7 ms).
// Runs without a display: QT_QPA_PLATFORM=offscreen.
//   dijital_gorevler_bench
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/gorev/dijital_gorevler_ekrani.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/kit/dpx_duzen.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <nlohmann/json.hpp>

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::test;

namespace {

constexpr double kKare = 16.7;

double ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double olc(const std::function<void()> &is) {
    QElapsedTimer s;
    s.start();
    is();
    return double(s.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv) {
    QApplication uygulama(argc, argv);
    DemoOturumu o;
    if (!o.kur(1)) {
        std::fprintf(stderr, "stand-in oturumu açılamadı\n");
        return 1;
    }
    DijitalIstemci c = dijitalIstemciProvider(*o.oturum);
    static const char *const durumlar[] = {"bekliyor",  "devam",      "musteri_onayinda",
                                           "onaylandi", "raporlandi", "iptal"};
    static const char *const oncelik[] = {"dusuk", "normal", "yuksek", "kritik"};
    int toplam = 0;
    for (const DjGorevKolonu &k : bekle(c.gorevler(0, true)))
        toplam += int(k.gorevler.size());
    for (int i = toplam; i < 1000; ++i) {
        const Json g{
            {"baslik", "Ölçüm görevi " + std::to_string(i) + " için uzunca bir başlık, üç satıra sığsın"},
            {"cari_id", nullptr},
            {"sorumlu_personel_id", nullptr},
            {"oncelik", oncelik[i % 4]},
            {"teslim_tarihi", "2027-01-15"},
            {"durum", durumlar[i % 6]},
            {"aciklama", "Ayrıntılar ve bağlantılar burada."}};
        bekle(c.gorevKaydet(g, modulIslemIdUret()));
    }
    const QSize boyut(1400, 860);

    // The board, its lists read once and kept.
    QWidget pencere;
    auto *d = dpxDikeyDuzen(&pencere);
    auto *e = new DijitalGorevlerEkrani(*o.oturum, 0, &pencere);
    d->addWidget(e);
    pencere.resize(boyut);
    pencere.show();
    e->arsivAyarla(true);
    QTest::qWaitFor([&] { return e->kolonlar().size() == 6; }, 20000);
    e->arsivAyarla(false);
    QTest::qWaitFor([&] { return !e->kolonlar().isEmpty(); }, 20000);
    QTest::qWait(300);
    int kartlar = 0;
    std::vector<double> pano, yalniz;
    for (int n = 0; n < 5; ++n)
        yalniz.push_back(olc([&] { e->arsivAyarla(n % 2 == 0); }));
    std::printf("pano kurulumu (boyamasız): %.1f ms\n", ortanca(yalniz));
    for (int n = 0; n < 7; ++n) {
        pano.push_back(olc([&] {
            e->arsivAyarla(n % 2 == 0); // a kept list: drawn at once
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            pencere.repaint();
        }));
    }
    e->arsivAyarla(true);
    pencere.repaint();
    QStringList basliklar[6];
    for (int i = 0; i < e->kolonlar().size(); ++i) {
        for (const DjGorev &g : e->kolonlar()[i].gorevler)
            basliklar[i] << g.baslik;
        kartlar += int(e->kolonlar()[i].gorevler.size());
    }

    // The bare lists over the same titles.
    QWidget cipilak;
    auto *y = new QHBoxLayout(&cipilak);
    cipilak.resize(boyut);
    cipilak.show();
    std::vector<double> bare;
    for (int n = 0; n < 7; ++n) {
        bare.push_back(olc([&] {
            while (QLayoutItem *it = y->takeAt(0)) {
                delete it->widget();
                delete it;
            }
            for (const QStringList &l : basliklar) {
                auto *v = new QListView(&cipilak);
                v->setModel(new QStringListModel(l, v));
                v->setWordWrap(true);
                y->addWidget(v);
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            cipilak.repaint();
        }));
    }

    // A drag's edge scroll: each tick until painted.
    e->surukleBasladi({DjGorev{}, QStringLiteral("bekliyor")});
    e->kenardaKaydir(e->satir()->viewport()->width() - 10);
    e->kenarZamanlayici()->stop();
    std::vector<double> kareler;
    const int bas = e->satir()->horizontalScrollBar()->value();
    int enUzak = bas;
    for (int n = 0; n < 120; ++n) {
        if (n == 60)
            e->kenardaKaydir(10), e->kenarZamanlayici()->stop();
        kareler.push_back(olc([&] {
            e->kaydir();
            pencere.repaint();
        }));
        enUzak = std::max(enUzak, e->satir()->horizontalScrollBar()->value());
    }
    e->surukleBitti();
    const double enKotu = *std::max_element(kareler.begin(), kareler.end());
    std::printf("pano: %d görev, %lld kolon\n", kartlar, static_cast<long long>(e->kolonlar().size()));
    std::printf("pano çizimi: ortanca %.1f ms, çıplak QListView %.1f ms (fark %.1f ms, hedef <= %.1f)\n",
                ortanca(pano), ortanca(bare), ortanca(pano) - ortanca(bare), 2 * kKare);
    std::printf("sürükleme kaydırması: %d px sağa ve geri, ortanca %.1f ms, en kötü %.1f ms (hedef < %.1f)\n",
                enUzak - bas, ortanca(kareler), enKotu, kKare);
    return 0;
}
