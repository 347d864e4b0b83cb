// The cafe's reports body over a scripted server whose every day holds 50 products, 150 tables,
// 24 hours, five payment types and three VAT rates, in a 1400x860 window:
// - a past day chosen again, so it comes from the body's cache: from the choice to the day view
//   built, laid out and painted (median and worst of 40; aim within one frame, 16 ms);
// - the hourly chart's plot painted again with both days (median and worst of 300; aim under 2 ms).
// Prints a human line per measure and one "olcum" line with every figure.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_rapor_ekrani.h"
#include "app/ekranlar/kafe/kafe_rapor_grafik.h"
#include "app/ekranlar/kafe/kafe_rapor_veri.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "bench/olcum.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::bench;
using namespace tarvix::test;

namespace {

double enCok(const std::vector<double> &v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

nlohmann::ordered_json gun(const QString &tarih) {
    using J = nlohmann::ordered_json;
    J urunler = J::array(), masalar = J::array(), saatlik = J::array();
    for (int i = 0; i < 50; ++i)
        urunler.push_back({{"menu_urun_id", i + 1},
                           {"ad", "Ürün " + std::to_string(i + 1)},
                           {"adet", 3 + i},
                           {"ciro", 5000 - 90 * i}});
    for (int i = 0; i < 150; ++i)
        masalar.push_back({{"masa_id", i + 1},
                           {"ad", "Masa " + std::to_string(i + 1)},
                           {"adisyon", 1 + i % 7},
                           {"ciro", 3000 - 15 * i}});
    for (int h = 0; h < 24; ++h)
        saatlik.push_back({{"saat", h}, {"adisyon", 5 + h % 9}, {"ciro", 800 + 97 * ((h * 7) % 13)}});
    J odemeler = J::array();
    for (const char *t : {"nakit", "kart", "yemek_karti", "havale", "cari"})
        odemeler.push_back({{"tip", t}, {"etiket", t}, {"tutar", 9000}, {"adet", 40}});
    return {
        {"tarih", tarih.toStdString()},
        {"ozet", {{"adisyon_adedi", 600}, {"ciro", 210000}, {"misafir", 1400}, {"ortalama_adisyon", 350}}},
        {"urunler", urunler},
        {"kategoriler", J::array({{{"kategori_id", 1}, {"ad", "Tatlılar"}, {"adet", 300}, {"ciro", 90000}}})},
        {"garsonlar", J::array({{{"ad", "Ayşe K."}, {"adisyon", 300}, {"ciro", 100000}}})},
        {"masalar", masalar},
        {"saatlik", saatlik},
        {"odeme_dagilimi", odemeler},
        {"kdv_dokum", J::array({{{"oran", 1}, {"matrah", 100}, {"kdv", 1}, {"toplam", 101}},
                                {{"oran", 10}, {"matrah", 1000}, {"kdv", 100}, {"toplam", 1100}},
                                {{"oran", 20}, {"matrah", 1000}, {"kdv", 200}, {"toplam", 1200}}})}};
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    const QString api = QStringLiteral("/api/mobile");
    sunucu.isle("GET", api + QStringLiteral("/kafe/rapor/gun"), [](const AlinanIstek &istek) {
        return Yanit::zarf(200, true, {}, gun(istek.sorguDegeri(QStringLiteral("tarih"))));
    });
    AuthOrtami auth(sunucu.url(api));
    KafeIstemci kafe(*auth.client);
    KafeRaporIstemci istemci(kafe);

    RaporGovdesi govde(auth.kapsayici, istemci);
    govde.resize(1400, 860);
    govde.show();
    const QDate bugun = govde.bugun();
    const auto yuklendi = [&] {
        return govde.raporGuncel() && !govde.gunYukleniyor();
    };
    // Both past days read once, with their days before.
    for (const QDate g : {bugun.addDays(-2), bugun.addDays(-1)}) {
        govde.gunSec(g);
        if (!QTest::qWaitFor(yuklendi, 20000)) {
            std::fprintf(stderr, "the day did not load\n");
            return 1;
        }
    }
    QTest::qWait(200);

    std::vector<double> gunler;
    for (int i = 0; i < 40; ++i) {
        const QDate g = bugun.addDays(-1 - (i % 2));
        QElapsedTimer sure;
        sure.start();
        govde.gunSec(g);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        govde.repaint();
        gunler.push_back(gecenMs(sure));
        if (!yuklendi()) {
            std::fprintf(stderr, "a cached day asked the server\n");
            return 1;
        }
        QCoreApplication::processEvents();
    }

    KafeSaatlikGrafik grafik(
        {.saatlik = KafeGunRaporu::json(Json::parse(gun(QStringLiteral("2025-03-07")).dump())).saatlik,
         .onceki = KafeGunRaporu::json(Json::parse(gun(QStringLiteral("2025-03-06")).dump())).saatlik,
         .gunEtiketi = QStringLiteral("7 Mar"),
         .karsilastirmaEtiketi = QStringLiteral("Dün")});
    grafik.resize(760, 320);
    grafik.show();
    QTest::qWait(50);
    std::vector<double> cizimler;
    for (int i = 0; i < 300; ++i) {
        grafik.odakla(i % 24);
        QElapsedTimer sure;
        sure.start();
        grafik.cizim()->repaint();
        cizimler.push_back(gecenMs(sure));
    }

    std::printf("Önbellekten gün (50 ürün, 150 masa): ortanca %.2f ms, en çok %.2f ms (hedef 16 ms)\n",
                ortanca(gunler), enCok(gunler));
    std::printf("Saatlik grafik boyaması: ortanca %.3f ms, en çok %.3f ms (hedef 2 ms)\n", ortanca(cizimler),
                enCok(cizimler));
    std::printf("olcum gun_ortanca=%.3f gun_encok=%.3f grafik_ortanca=%.3f grafik_encok=%.3f\n",
                ortanca(gunler), enCok(gunler), ortanca(cizimler), enCok(cizimler));
    return 0;
}
