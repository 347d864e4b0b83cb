// The web store's order list against the stand-in started with 50,000 orders. It reports
// - the stand-in's answer to a page of 200 with its tab counts and summary: the median of 30;
// - the client's work once that page has come: the list card's rows set and painted, against a
//   bare QTableWidget given the same texts in the same run (the aim: within one frame of it);
// - the memory the process holds after 100 page turns, against after the first page.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/ekranlar/eticaret/bench/et_olcum_oturumu.h"
#include "app/ekranlar/eticaret/site_siparis_istemci.h"
#include "app/ekranlar/eticaret/site_siparis_liste.h"
#include "app/kit/dpx_hucre.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "bench/olcum.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

using namespace tarvix;
using tarvix::bench::EtOlcumOturumu;
using tarvix::bench::gecenMs;
using namespace tarvix::test;

namespace {

double ayrilanBayt() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks) + double(m.hblkhd);
}

double ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    EtOlcumOturumu oturum(argc, argv);
    if (!oturum.kur({QStringLiteral("--eticaret-siparis"), QStringLiteral("50000")}, 60000))
        return 1;
    AuthOrtami &auth = oturum.auth();
    SsIstemci istemci(auth.kapsayici.al<HttpClient>(), {});
    SsPanelSorgu sorgu = SsPanelSorgu::buAy(QString()).kopya({.adet = 200});
    // The first request makes the stand-in's orders; it is not timed.
    SsPanel panel = bekle(istemci.panel(sorgu), 60000);
    std::vector<double> sunucuSureleri;
    for (int i = 0; i < 30; ++i) {
        QElapsedTimer saat;
        saat.start();
        panel = bekle(istemci.panel(sorgu.kopya({.sayfa = 1 + i % 5, .adet = 200})), 20000);
        sunucuSureleri.push_back(gecenMs(saat));
    }

    SsListeKarti kart;
    kart.resize(1400, 860);
    kart.show();
    QTableWidget bare;
    bare.resize(1400, 860);
    bare.show();
    std::vector<double> bizim, yalin;
    for (int i = 0; i < 15; ++i) {
        QElapsedTimer saat;
        saat.start();
        kart.goster({.panel = &panel,
                     .sorgu = sorgu,
                     .sec = [](const QString &) {},
                     .sayfa =
                         [](int) {
                         }});
        kart.repaint();
        bizim.push_back(gecenMs(saat));
        saat.restart();
        bare.clear();
        bare.setColumnCount(7);
        bare.setRowCount(int(panel.satirlar.size()));
        for (int r = 0; r < panel.satirlar.size(); ++r) {
            const DpxSatir s = SsListeKarti::satir(panel.satirlar[r], false, {});
            for (int c = 0; c < s.size(); ++c)
                bare.setItem(r, c, new QTableWidgetItem(s[c].metinHali()));
        }
        bare.repaint();
        yalin.push_back(gecenMs(saat));
    }

    QApplication::processEvents();
    const double once = ayrilanBayt();
    for (int i = 0; i < 100; ++i) {
        const SsPanel p = bekle(istemci.panel(sorgu.kopya({.sayfa = 1 + i % 20, .adet = 200})), 20000);
        kart.goster({.panel = &p,
                     .sorgu = sorgu,
                     .sec = [](const QString &) {},
                     .sayfa =
                         [](int) {
                         }});
        kart.repaint();
        QApplication::processEvents();
    }
    malloc_trim(0);
    const double sonra = ayrilanBayt();
    std::printf("stand-in page of 200 with counts and summary: median %.1f ms (limit 20)\n",
                ortanca(sunucuSureleri));
    std::printf("rows set and painted: %.1f ms; bare QTableWidget with the same texts: %.1f ms (within 16.7 "
                "ms of it)\n",
                ortanca(bizim), ortanca(yalin));
    std::printf("memory after 100 page turns: %.1f MiB against %.1f MiB after the first (limit +10 %%)\n",
                sonra / 1048576.0, once / 1048576.0);
    const bool tamam =
        ortanca(sunucuSureleri) < 20 && ortanca(bizim) - ortanca(yalin) < 16.7 && sonra < once * 1.10;
    return tamam ? 0 : 2;
}
