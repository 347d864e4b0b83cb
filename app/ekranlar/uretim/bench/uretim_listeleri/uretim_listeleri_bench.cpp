// The stand-in's production order list (its own process) with --uretim-buyuk: 50,000 orders and
// 5,000 recipes. Each query of the order tab, asked 30 times as the tab asks it, from the request
// to the whole answer read back (so an upper bound of the stand-in's own time), median and worst
// beside the aim: the median at most 20 ms. The queries are the tab's: the first page, a page deep
// in the list, a state chip, a search and a search with a state, and the recipe tab's first page.
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/surecli_demo_oturumu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::test;

namespace {

constexpr double kAmac = 20.0;

QCoro::Task<int> iste(HttpClient *c, QString yol, QList<std::pair<QString, QString>> sorgu) {
    HttpIstek istek{.yol = std::move(yol), .sorgu = std::move(sorgu)};
    const HttpYanit y = co_await c->gonder(std::move(istek));
    co_return y.durum == 200 ? int(azL(azAlan(azAlan(y.govde, "data"), "rows")).size()) : -1;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication uygulama(argc, argv);
    SurecliDemoOturumu ortam;
    ortam.eposta = QStringLiteral("uretim@tarvix.local");
    if (!ortam.kur({QStringLiteral("--uretim-buyuk")}, 120000))
        return 1;
    AuthOrtami &auth = *ortam.auth;
    HttpClient *c = auth.client;
    // The stand-in makes its set on the first request: that one is not counted.
    tarvix::test::bekle(iste(c, QStringLiteral("/uretim/emirler"), {}), 120000);

    struct Sorgu {
        const char *ad;
        QString yol;
        QList<std::pair<QString, QString>> sorgu;
    };
    const QString emirler = QStringLiteral("/uretim/emirler");
    const QList<Sorgu> sorgular{
        {"emirler: ilk sayfa", emirler, {}},
        {"emirler: 500. sayfa", emirler, {{QStringLiteral("sayfa"), QStringLiteral("500")}}},
        {"emirler: durum", emirler, {{QStringLiteral("durum"), QStringLiteral("in_progress")}}},
        {"emirler: arama", emirler, {{QStringLiteral("q"), QStringLiteral("UE-123")}}},
        {"emirler: arama + durum",
         emirler,
         {{QStringLiteral("durum"), QStringLiteral("completed")},
          {QStringLiteral("q"), QStringLiteral("UE-1")}}},
        {"reçeteler: ilk sayfa", QStringLiteral("/uretim/receteler"), {}},
    };
    bool tamam = true;
    for (const Sorgu &s : sorgular) {
        std::vector<double> sureler;
        int satir = -1;
        for (int i = 0; i < 30; ++i) {
            QElapsedTimer t;
            t.start();
            satir = tarvix::test::bekle(iste(c, s.yol, s.sorgu), 20000);
            sureler.push_back(double(t.nsecsElapsed()) / 1e6);
            if (satir < 0) {
                std::fprintf(stderr, "%s: yanıt okunamadı\n", s.ad);
                return 1;
            }
        }
        std::sort(sureler.begin(), sureler.end());
        const double ortanca = sureler[sureler.size() / 2];
        const bool karsilandi = ortanca <= kAmac;
        tamam &= karsilandi;
        std::printf("%-24s %2d satır   %6.1f / %6.1f ms   %s\n", s.ad, satir, ortanca, sureler.back(),
                    karsilandi ? "karşılandı" : "KARŞILANMADI");
        std::fflush(stdout);
    }
    return tamam ? 0 : 2;
}
