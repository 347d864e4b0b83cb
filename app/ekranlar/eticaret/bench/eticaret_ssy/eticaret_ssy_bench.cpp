// Stock synchronisation against the stand-in started with 50,000 warehouse products (about
// 120,000 marketplace products and 60,000 mappings). It reports
// - the state document read into SsyDurum with its indexes, against a bare QJsonDocument::fromJson
//   of the same bytes (the aim: at most twice its time);
// - a search keystroke, a filter change and a page turn of 40 rows, each redrawn and painted
//   (the aim: within one frame, 16.7 ms);
// - the memory the process holds after 50 reloads, against after the first (the aim: +10 % at most).
// Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/ekranlar/eticaret/ssy_denetleyici.h"
#include "app/ekranlar/eticaret/ssy_ekrani.h"
#include "app/ekranlar/eticaret/ssy_veri.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

using namespace tarvix;
using namespace tarvix::test;

namespace {

double ms(const QElapsedTimer &saat) {
    return double(saat.nsecsElapsed()) / 1e6;
}

double ayrilanBayt() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks) + double(m.hblkhd);
}

double ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

QCoro::Task<QByteArray> belge(HttpClient *c) {
    HttpIstek istek{.yol = QStringLiteral("/eticaret/ssy"),
                    .sureler = {.alim = std::chrono::seconds(120)},
                    .yanitTuru = HttpYanitTuru::bayt};
    const HttpYanit y = co_await c->gonder(std::move(istek));
    co_return y.bayt;
}

// The time of one redraw started by degistir, painted.
template <typename F> double ciz(SsyEkrani &e, F degistir) {
    QElapsedTimer saat;
    saat.start();
    degistir();
    e.matris()->repaint();
    return ms(saat);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    GeciciVeriKlasoru gecici;
    DemoSunucuSureci sunucu;
    if (!sunucu.baslat({QStringLiteral("--depo-urun-sayisi"), QStringLiteral("50000")}, 120000)) {
        std::fprintf(stderr, "stand-in did not start: %s\n", qPrintable(sunucu.hata()));
        return 1;
    }
    AuthOrtami auth(sunucu.apiAdresi());
    if (!bekle(auth.notifier().login(QStringLiteral("eticaret@tarvix.local"), QStringLiteral("Demo1234!")),
               20000)) {
        std::fprintf(stderr, "sign-in failed\n");
        return 1;
    }
    HttpClient *c = &auth.kapsayici.al<HttpClient>();
    const QByteArray bayt = bekle(belge(c), 300000);
    std::vector<double> bizim, yalin;
    qsizetype urun = 0, esleme = 0, depo = 0;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer saat;
        saat.start();
        const QJsonDocument q = QJsonDocument::fromJson(bayt);
        yalin.push_back(ms(saat));
        saat.restart();
        const Json j = Json::parse(bayt.constData(), bayt.constData() + bayt.size());
        const SsyDurum d = SsyDurum::json(j.value("data", Json::object()));
        d.hucre(1, 1);
        bizim.push_back(ms(saat));
        urun = d.katalogUrunleri().size();
        esleme = d.eslemeler().size();
        depo = d.depoUrunleri().size();
    }

    SsyEkrani ekran(auth.kapsayici);
    ekran.resize(1400, 860);
    ekran.show();
    kosulBekle([&] { return ekran.denetleyici()->durum().has_value(); }, 300000);
    SsyDenetleyici *d = ekran.denetleyici();
    std::vector<double> arama, filtre, sayfa;
    for (int i = 0; i < 10; ++i) {
        arama.push_back(
            ciz(ekran, [&] { d->aramaKoy(i % 2 ? QStringLiteral("ege") : QStringLiteral("eg")); }));
        filtre.push_back(
            ciz(ekran, [&] { d->eslemeFiltresiKoy(i % 2 ? QStringLiteral("var") : QStringLiteral("tum")); }));
        sayfa.push_back(ciz(ekran, [&] { d->sayfaKoy(i + 1); }));
    }
    d->aramaKoy(QString());

    QApplication::processEvents();
    const double once = ayrilanBayt();
    for (int i = 0; i < 50; ++i) {
        d->yenile();
        QApplication::processEvents();
        kosulBekle([&] { return !d->yukleniyor(); }, 300000);
    }
    malloc_trim(0);
    const double sonra = ayrilanBayt();
    std::printf("state of %lld warehouse products, %lld marketplace products, %lld mappings (%.1f MB)\n",
                qlonglong(depo), qlonglong(urun), qlonglong(esleme), bayt.size() / 1e6);
    std::printf("read into the records with indexes: %.1f ms; bare QJsonDocument: %.1f ms (at most twice)\n",
                ortanca(bizim), ortanca(yalin));
    std::printf("search keystroke %.1f ms, filter change %.1f ms, page turn %.1f ms (within 16.7 ms)\n",
                ortanca(arama), ortanca(filtre), ortanca(sayfa));
    std::printf("memory after 50 reloads: %.1f MiB against %.1f MiB after the first (limit +10 %%)\n",
                sonra / 1048576.0, once / 1048576.0);
    const bool tamam = ortanca(bizim) <= 2 * ortanca(yalin) && ortanca(arama) < 16.7 &&
                       ortanca(filtre) < 16.7 && ortanca(sayfa) < 16.7 && sonra < once * 1.10;
    return tamam ? 0 : 2;
}
