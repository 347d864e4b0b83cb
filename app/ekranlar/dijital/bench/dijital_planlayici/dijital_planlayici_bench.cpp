// The content planner against the stand-in started with its big run (2,000 plans this month), at
// 1400 × 860, the stand-in in the process. It reports:
// - the month's 2,000 plans, cached already: from the step back to that month until the frame with
//   the chips and the table is painted (sorting, filtering, the rows' cells), against a bare
//   QTableView in a window of the same size given the same rows' texts (aim: within one frame,
//   16.7 ms, of the bare table);
// - the bulk window's preview of its most rows (ten weekly rules of seven, about 300 rows): from
//   the click on "Önizle" until the window's frame with the marked list is painted, the stand-in's
//   answer and the stored plans' read included, against a bare QTableView given the same rows
//   (aim: within one frame of the bare table and the two reads).
// Runs without a display: QT_QPA_PLATFORM=offscreen.
//   dijital_planlayici_bench
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/plan/dijital_plan_penceresi.h"
#include "app/ekranlar/dijital/plan/dijital_planlayici_ekrani.h"
#include "app/ekranlar/dijital/plan/dijital_toplu_plan_penceresi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "bench/olcum.h"
#include "bench/ortak/kare_olcumu.h"
#include "bench/ortak/olcum_oturumu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "bench/ortak/gelmeli.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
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

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    const auto o = olcumOturumu([](demo::DemoSunucuAyarlari &a) { a.dijitalBuyuk = true; });
    if (!o)
        return 1;
    const QSize boyut(1400, 860);
    // The month read once: the screens after it show it from the cache.
    {
        QWidget pencere;
        pencere.resize(boyut);
        auto *d = new QVBoxLayout(&pencere);
        auto *e = new DijitalPlanlayiciEkrani(*o->oturum, QString(), 0);
        d->addWidget(e);
        pencere.show();
        if (!QTest::qWaitFor([e] { return e->tablo() != nullptr; }, 20000)) {
            std::fprintf(stderr, "the month did not load\n");
            return 1;
        }
        QTest::qWait(300);
    }
    std::vector<double> ekran, yalin, onizleme, onizlemeYalin;
    int satir = 0, onizlemeSatiri = 0;
    for (int tur = 0; tur < 5; ++tur) {
        QTest::qWait(50);
        QWidget pencere;
        pencere.resize(boyut);
        auto *d = dpxDikeyDuzen(&pencere);
        auto *e = new DijitalPlanlayiciEkrani(*o->oturum, QString(), 0);
        d->addWidget(e);
        pencere.show();
        KareGozcusu gozcu(&pencere);
        // The month after, read once; then back to the big month from the cache.
        const QString buAy = e->ay();
        e->aySec(djAyKaydir(buAy, 1));
        tarvix::bench::gelmeli(
            [e] { return e->tablo() != nullptr || e->findChild<QWidget *>(QStringLiteral("planBos")); }, 5000,
            "sonraki ayın planı");
        QTest::qWait(200);
        const double t = hazirOlana(
            gozcu, [&] { e->aySec(buAy); },
            [&] { return e->tablo() && e->tablo()->tabloModeli()->veriSatiriSayisi() > 1000; });
        if (t < 0) {
            std::fprintf(stderr, "the month was not painted\n");
            return 1;
        }
        ekran.push_back(t);
        satir = e->tablo()->tabloModeli()->veriSatiriSayisi();
        yalin.push_back(
            yalinTabloSuresi(tabloMetinleri(e->tablo()), e->tablo()->tabloModeli()->columnCount(), boyut));

        // The bulk window: ten weekly rules of seven for the first client on Instagram.
        std::optional<std::optional<QString>> sonuc;
        const QString ay = e->ay();
        [](QWidget *b, Kapsayici *k, QString a, std::optional<std::optional<QString>> *s) -> QCoro::Task<> {
            *s = co_await dijitalTopluPlanPenceresi(b, *k, std::move(a), 0, 0);
        }(e, o->oturum.get(), ay, &sonuc);
        const auto bul = [&pencere](const char *ad) -> QWidget * {
            for (QWidget *w : pencere.findChildren<QWidget *>(QLatin1String(ad)))
                if (w->isVisible())
                    return w;
            return nullptr;
        };
        tarvix::bench::gelmeli([&] { return bul("onizle") != nullptr; }, 5000, "önizleme düğmesi");
        for (auto *s : pencere.findChildren<DpxSecici<qint64> *>()) {
            if (s->objectName() != u"musteri" && s->objectName() != u"platform")
                continue;
            if (!s->isVisible())
                continue;
            s->setCurrentIndex(1);
            Q_EMIT s->activated(1);
        }
        for (int k = 0; k < 7; ++k) {
            if (auto *b = qobject_cast<DpxDugme *>(bul("kuralEkle")))
                b->click();
            QTest::qWait(30);
        }
        QTest::qWait(100);
        for (DpxGirdi *g : pencere.findChildren<DpxGirdi *>(QStringLiteral("adet"))) {
            if (!g->isVisible())
                continue;
            g->alan()->setText(QString());
            QTest::keyClicks(g->alan(), QStringLiteral("7"));
        }
        QTest::qWait(100);
        auto *onizle = qobject_cast<DpxDugme *>(bul("onizle"));
        const double u = hazirOlana(
            gozcu, [&] { onizle->click(); },
            [&] {
                auto *t = qobject_cast<DpxTablo *>(bul("onizlemeTablosu"));
                return t && t->tabloModeli()->veriSatiriSayisi() > 100;
            });
        auto *liste = qobject_cast<DpxTablo *>(bul("onizlemeTablosu"));
        if (u < 0 || !liste) {
            std::fprintf(stderr, "the preview was not painted\n");
            return 1;
        }
        onizleme.push_back(u);
        onizlemeSatiri = liste->tabloModeli()->veriSatiriSayisi();
        onizlemeYalin.push_back(
            yalinTabloSuresi(tabloMetinleri(liste), liste->tabloModeli()->columnCount(), boyut));
    }
    // The two reads the preview makes (the rules' days, the stored plans for the marks), alone.
    std::vector<double> okumalar;
    {
        const DijitalIstemci c = dijitalIstemciProvider(*o->oturum);
        QList<DjPlanKurali> kurallar;
        for (int k = 0; k < 10; ++k)
            kurallar << DjPlanKurali{QStringLiteral("post"), QStringLiteral("haftalik"), 7};
        const QString ay = djBuAy();
        const qint64 cari = bekle(c.planlayiciMeta()).musteriler.at(0).id;
        for (int tur = 0; tur < 5; ++tur) {
            const double bas = simdi();
            bekle(c.topluOnizleme(ay, kurallar));
            bekle(c.planlar(ay, cari, 1));
            okumalar.push_back(simdi() - bas);
        }
    }
    const double ek = ortanca(ekran), ya = ortanca(yalin), on = ortanca(onizleme),
                 oy = ortanca(onizlemeYalin);
    std::printf("planner, %d plans from the cache: %.1f ms (bare QTableView %.1f ms, %s)\n", satir, ek, ya,
                ek <= ya + kKare ? "within a frame" : "over a frame");
    const double ok = ortanca(okumalar);
    std::printf("bulk preview, %d rows from the click: %.1f ms (the two reads alone %.1f ms, bare QTableView "
                "%.1f ms, "
                "%s)\n",
                onizlemeSatiri, on, ok, oy, on <= ok + oy + kKare ? "within a frame" : "over a frame");
    return 0;
}
