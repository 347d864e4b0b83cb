// The content calendar against the stand-in started with its big run (200 clients, 20,000
// posts), at 1400 × 860, the stand-in in the process. It reports:
// - a month's grid (this month's items) built from the month record and painted, against a bare
//   QTableView of 42 cells given the same texts (each day's number and its first three items)
//   (aim: within two frames, 33.4 ms, of the bare table);
// - a drag over the grid: a dragged post entering, moving over and leaving every day cell in
//   turn, each step until its frame is painted (aim: every frame within one frame, 16.7 ms);
// - PgDn ten times on the screen, each month read from the stand-in: the process's resident
//   memory after the tenth against after the first (aim: within 10 %).
// Runs without a display: QT_QPA_PLATFORM=offscreen.
//   dijital_takvim_bench
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/takvim/dijital_takvim_ekrani.h"
#include "app/ekranlar/dijital/takvim/dj_takvim_izgarasi.h"
#include "app/kit/dpx_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "bench/olcum.h"
#include "bench/ortak/olcum_oturumu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "bench/ortak/gelmeli.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QMimeData>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tarvix;
using namespace tarvix::test;
using namespace tarvix::bench;

namespace {

// The resident memory of the process in kB.
long yerlesikBellek() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> p = f.readAll().split(' ');
    return p.size() > 1 ? p.at(1).toLong() * 4 : 0;
}

// The change's own frame: from the change until that frame is painted.
double kare(QWidget *pencere, KareGozcusu &gozcu, const std::function<void()> &degistir) {
    const double bas = simdi();
    gozcu.sonKare = -1;
    degistir();
    pencere->repaint();
    return gozcu.sonKare > bas ? gozcu.sonKare - bas : simdi() - bas;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    const auto o = olcumOturumu([](demo::DemoSunucuAyarlari &a) { a.dijitalBuyuk = true; });
    if (!o)
        return 1;
    const QDate bugun = demo::demoBugun();
    const QString ay = busAy(bugun);
    const DijitalIstemci istemci = dijitalIstemciProvider(*o->oturum);
    const DjTakvimAy veri = bekle(istemci.takvim(ay, 0, QString()), 60000);
    const int ogeSayisi = int(veri.tumOgeler().size());
    auto eylemler = std::make_shared<TakvimEylemleri>();
    eylemler->tasi = [](const DjTakvimOgesi &, const QDate &) {
    };
    eylemler->ogeAc = [](const DjTakvimOgesi &) {
    };

    // The grid against the bare table, five times each.
    std::vector<double> izgaraSure, yalinSure;
    const AyDuzeni duzen = AyDuzeni::oku(ay, bugun);
    for (int tur = 0; tur < 5; ++tur) {
        {
            QWidget pencere;
            pencere.resize(1400, 860);
            auto *d = new QVBoxLayout(&pencere);
            auto *izgara = new AyIzgarasi;
            d->addWidget(izgara);
            d->addStretch(1);
            pencere.show();
            QTest::qWait(50);
            KareGozcusu gozcu(&pencere);
            izgaraSure.push_back(hazirOlana(gozcu, [&] { izgara->ayarla(ay, veri, eylemler, bugun); }, {}));
        }
        {
            QWidget pencere;
            pencere.resize(1400, 860);
            auto *d = new QVBoxLayout(&pencere);
            auto *tablo = new QTableView;
            d->addWidget(tablo);
            pencere.show();
            QTest::qWait(50);
            KareGozcusu gozcu(&pencere);
            yalinSure.push_back(
                hazirOlana(gozcu,
                           [&] {
                               auto *m = new QStandardItemModel(6, 7, tablo);
                               for (int r = 0; r < 6; ++r)
                                   for (int c = 0; c < 7; ++c) {
                                       const int g = duzen.gun(r, c);
                                       if (!g)
                                           continue;
                                       QStringList metin{QString::number(g)};
                                       const QList<DjTakvimOgesi> l =
                                           veri.ogeler(dijital::tarihAnahtari(QDate(duzen.yil, duzen.ay, g)));
                                       for (int i = 0; i < std::min<qsizetype>(3, l.size()); ++i)
                                           metin << l.at(i).saat() + u' ' + l.at(i).metin;
                                       m->setItem(r, c, new QStandardItem(metin.join(u'\n')));
                                   }
                               tablo->setModel(m);
                               tablo->verticalHeader()->setDefaultSectionSize(112);
                           },
                           {}));
        }
    }
    std::printf("month %s: %d items\n", qPrintable(ay), ogeSayisi);
    std::printf(
        "grid built and painted: %.1f ms median (bare 42-cell table %.1f ms; aim: within %.1f ms of it)\n",
        ortanca(izgaraSure), ortanca(yalinSure), 2 * kKare);

    // A drag over every day cell: enter, move and leave, each step's frame.
    {
        QWidget pencere;
        pencere.resize(1400, 860);
        auto *d = new QVBoxLayout(&pencere);
        auto *izgara = new AyIzgarasi;
        d->addWidget(izgara);
        d->addStretch(1);
        izgara->ayarla(ay, veri, eylemler, bugun);
        pencere.show();
        QTest::qWait(100);
        KareGozcusu gozcu(&pencere);
        std::optional<DjTakvimOgesi> surukle;
        for (const DjTakvimOgesi &x : veri.tumOgeler())
            if (x.isGonderi())
                surukle = x;
        izgara->suruklenenAyarla(surukle);
        QMimeData mime;
        mime.setData(AyIzgarasi::kMime, QByteArray::number(surukle ? surukle->id : 0));
        std::vector<double> kareler;
        for (int r = 0; r < izgara->satirSayisi(); ++r)
            for (int c = 0; c < 7; ++c) {
                GunHucresi *h = izgara->hucre(r, c);
                kareler.push_back(kare(&pencere, gozcu, [&] {
                    QDragEnterEvent giris(QPoint(30, 40), Qt::MoveAction, &mime, Qt::LeftButton,
                                          Qt::NoModifier);
                    QApplication::sendEvent(h, &giris);
                }));
                kareler.push_back(kare(&pencere, gozcu, [&] {
                    QDragMoveEvent hareket(QPoint(40, 60), Qt::MoveAction, &mime, Qt::LeftButton,
                                           Qt::NoModifier);
                    QApplication::sendEvent(h, &hareket);
                }));
                kareler.push_back(kare(&pencere, gozcu, [&] {
                    QDragLeaveEvent cikis;
                    QApplication::sendEvent(h, &cikis);
                }));
            }
        std::printf(
            "drag over %d cells: %.1f ms median, %.1f ms at most a frame (aim: each within %.1f ms)\n",
            izgara->satirSayisi() * 7, ortanca(kareler), *std::max_element(kareler.begin(), kareler.end()),
            kKare);
    }

    // PgDn ten times on the screen: the memory after the first month and after the tenth step.
    {
        QWidget pencere;
        pencere.resize(1400, 860);
        auto *d = dpxDikeyDuzen(&pencere);
        auto *e = new DijitalTakvimEkrani(*o->oturum, ay, 0, QString(), std::nullopt);
        d->addWidget(e);
        pencere.show();
        tarvix::bench::gelmeli([&] { return !e->yukleniyor() && !e->bekleyenFiltre(); }, 60000,
                               "takvimin ilk okuması");
        QTest::qWait(200);
        const long ilk = yerlesikBellek();
        for (int i = 0; i < 10; ++i) {
            e->ayKaydir(1);
            QTest::qWait(1);
            tarvix::bench::gelmeli([&] { return !e->yukleniyor(); }, 60000, "sonraki ayın okuması");
            QTest::qWait(50);
        }
        QTest::qWait(200);
        const long son = yerlesikBellek();
        std::printf(
            "ten months on: resident memory %ld kB after the first, %ld kB after the tenth (%+.1f %%; aim: "
            "within 10 %%)\n",
            ilk, son, ilk ? 100.0 * double(son - ilk) / double(ilk) : 0.0);
    }
    return 0;
}
