// The task board against the stand-in in the process, with tasks added until it holds 1,000 over
// its six columns, at 1400 × 860. It reports:
// - the board drawn from its kept list (the archive switched on, every column filled) until the
//   window's frame is painted, against a bare QListView per column over the same tasks' titles in a
//   window of the same size (aim: within two frames, 33.4 ms, of the bare lists);
// - every frame of a drag's edge scroll: 120 ticks of the row moving under a dragged card, each
//   until the window is painted (aim: each under one frame, 16.7 ms).
// Each of the three is shown to paint (the paints its window's widgets received); a path that
// paints nothing, or a missed aim, ends the run with 2.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
//   dijital_gorevler_bench
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/gorev/dijital_gorevler_ekrani.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/kit/dpx_duzen.h"
#include "bench/ortak/cevap_saati.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <nlohmann/json.hpp>

#include <QApplication>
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
using namespace tarvix::bench;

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
    KareGozcusu gozcu(&pencere);
    pencere.show();
    e->arsivAyarla(true);
    QTest::qWaitFor([&] { return e->kolonlar().size() == 6; }, 20000);
    e->arsivAyarla(false);
    QTest::qWaitFor([&] { return !e->kolonlar().isEmpty(); }, 20000);
    QTest::qWait(300);
    int kartlar = 0;
    std::vector<double> pano, bare, kareler;
    const int panoBas = gozcu.boyamalar;
    for (int n = 0; n < 7; ++n)
        pano.push_back(yerlesene(gozcu, [&] { e->arsivAyarla(n % 2 == 0); })); // a kept list: drawn at once
    const int panoBoyama = gozcu.boyamalar - panoBas;
    e->arsivAyarla(true);
    yerlesene(gozcu, [] {});
    QStringList basliklar[6];
    for (int i = 0; i < e->kolonlar().size(); ++i) {
        for (const DjGorev &g : e->kolonlar()[i].gorevler)
            basliklar[i] << g.baslik;
        kartlar += int(e->kolonlar()[i].gorevler.size());
    }

    // The bare lists over the same titles, in a window shown and painted before the first turn.
    QWidget cipilak;
    auto *y = new QHBoxLayout(&cipilak);
    cipilak.resize(boyut);
    KareGozcusu yalinGozcu(&cipilak);
    cipilak.show();
    ilkKareyiBekle(cipilak, yalinGozcu);
    const int yalinBas = yalinGozcu.boyamalar;
    for (int n = 0; n < 7; ++n) {
        bare.push_back(yerlesene(yalinGozcu, [&] {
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
        }));
    }
    const int yalinBoyama = yalinGozcu.boyamalar - yalinBas;

    // A drag's edge scroll: each tick until its frame is painted.
    pencere.raise();
    pencere.activateWindow();
    e->surukleBasladi({DjGorev{}, QStringLiteral("bekliyor")});
    e->kenardaKaydir(e->satir()->viewport()->width() - 10);
    e->kenarZamanlayici()->stop();
    const int bas = e->satir()->horizontalScrollBar()->value();
    int enUzak = bas;
    const int kaydirmaBas = gozcu.boyamalar;
    for (int n = 0; n < 120; ++n) {
        if (n == 60)
            e->kenardaKaydir(10), e->kenarZamanlayici()->stop();
        const int once = e->satir()->horizontalScrollBar()->value();
        const double k = yerlesene(gozcu, [&] { e->kaydir(); });
        // A tick at the row's end moves nothing and has nothing to paint.
        if (e->satir()->horizontalScrollBar()->value() != once)
            kareler.push_back(k);
        enUzak = std::max(enUzak, e->satir()->horizontalScrollBar()->value());
    }
    const int kaydirmaBoyama = gozcu.boyamalar - kaydirmaBas;
    e->surukleBitti();
    std::printf("pano: %d görev, %lld kolon\n", kartlar, static_cast<long long>(e->kolonlar().size()));
    bool tamam = boyamaSatiriYaz("pano çizimi", panoBoyama);
    tamam = boyamaSatiriYaz("çıplak QListView", yalinBoyama) && tamam;
    tamam = boyamaSatiriYaz("sürükleme kaydırması", kaydirmaBoyama) && tamam;
    tamam = sureSatiriYaz("pano çizimi", pano, bare, 2 * kKare, "çıplak QListView") && tamam;
    std::printf("sürükleme kaydırması: %d px sağa ve geri, %zu tik kaydırdı\n", enUzak - bas, kareler.size());
    tamam = enUzak > bas && tamam;
    // A tick that moved the row and painted nothing times -1.
    const bool hepsiBoyandi = std::none_of(kareler.begin(), kareler.end(), [](double k) { return k < 0; });
    tamam = sureSatiriYaz("sürükleme kaydırması", kareler, {}, kKare) && hepsiBoyandi && tamam;
    return tamam ? 0 : 2;
}
