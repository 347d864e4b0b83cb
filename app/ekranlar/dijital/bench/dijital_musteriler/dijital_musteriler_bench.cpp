// The agency's client list against the stand-in started with 200 clients (30 a page), at
// 1400 × 860, the stand-in in the process. It reports, each against a bare QTableView in a window
// of the same size given the same rows' texts in the same run (the aim: within one frame, 16.7 ms,
// of it, median and worst):
// - the first page: from the list's answer coming in (the reply finished, before it is read) until
//   the window's frame with the rows is painted;
// - each "Daha fazla" (up to ten, while there is more): from its answer until the frame with the
//   appended rows is painted; the bare table gets the new rows appended;
// - the memory the process holds after the last append against after the first (aim: within 10 %).
// Runs without a display: QT_QPA_PLATFORM=offscreen.
//   dijital_musteriler_bench
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/dijital/dijital_musteriler_ekrani.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "bench/ortak/kare_olcumu.h"
#include "bench/ortak/olcum_oturumu.h"
#include "tests/destek/demo_oturumu.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QTest>

#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::test;
using namespace tarvix::bench;

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    const auto o = olcumOturumu([](demo::DemoSunucuAyarlari &a) { a.dijitalBuyuk = true; });
    if (!o)
        return 1;
    CevapSaati cevap(o->oturum->al<HttpClient>().findChild<QNetworkAccessManager *>(),
                     QStringLiteral("/dijital/musteriler"));

    std::vector<double> ilk, yalinIlk, ekleme, yalinEkleme;
    double once = 0, sonra = 0;
    for (int tur = 0; tur < 5; ++tur) {
        QWidget pencere;
        pencere.resize(1400, 860);
        auto *e = new DijitalMusterilerEkrani(*o->oturum, QString(), &pencere);
        e->resize(pencere.size());
        KareGozcusu gozcu(&pencere);
        DijitalMusterilerDenetleyici &d = e->denetleyici();
        const auto liste = [&] {
            return e->kart()->hal() == DpxListeKarti::Hal::liste && !d.yukleniyor();
        };
        const double t = cevaptanYerlesene(
            gozcu, [&] { pencere.show(); }, &cevap, liste);
        if (t < 0) {
            std::fprintf(stderr, "the first page was not painted\n");
            return 1;
        }
        ilk.push_back(t);
        YalinTablo yalin(pencere.size(), 9);
        std::vector<QStringList> metinler = tabloMetinleri(e->kart()->tablo());
        yalinIlk.push_back(yalin.doldur(metinler));
        if (tur < 4)
            continue;
        // The last round goes on with "Daha fazla".
        QTest::qWait(100);
        once = ayrilanBayt();
        for (int i = 0; i < 10 && e->dahaDugmesi()->isVisibleTo(e); ++i) {
            const int onceki = int(metinler.size());
            const double a = cevaptanYerlesene(
                gozcu, [&] { e->dahaDugmesi()->click(); }, &cevap,
                [&] {
                    return !d.dahaYukleniyor() &&
                           e->kart()->tablo()->tabloModeli()->veriSatiriSayisi() > onceki;
                });
            if (a < 0) {
                std::fprintf(stderr, "append %d was not painted\n", i + 1);
                return 1;
            }
            ekleme.push_back(a);
            metinler = tabloMetinleri(e->kart()->tablo());
            yalinEkleme.push_back(yalin.doldur(metinler, onceki));
        }
        QTest::qWait(100);
        sonra = ayrilanBayt();
        std::printf("stand-in: %lld clients, %d rows on screen after %zu appends\n", qlonglong(d.toplam()),
                    int(metinler.size()), ekleme.size());
    }
    bool tamam = kareSatiriYaz("first page, reply to rows", ilk, yalinIlk);
    tamam = kareSatiriYaz("Daha fazla, reply to rows", ekleme, yalinEkleme) && tamam;
    const bool bellek = sonra <= once * 1.10;
    std::printf("memory after the appends: %.1f MiB against %.1f MiB after the first page (%+.1f %%)   "
                "[aim: within 10 %%] %s\n",
                sonra / 1048576.0, once / 1048576.0, (sonra / once - 1) * 100, bellek ? "met" : "NOT MET");
    return tamam && bellek ? 0 : 2;
}
