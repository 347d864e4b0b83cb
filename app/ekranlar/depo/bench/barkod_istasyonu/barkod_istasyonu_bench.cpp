// The barcode station against the stand-in started with 50,000 generated cards. It reports, each
// over 1,000 scans:
// - a scan as a scanner types it (13 keys 10 ms apart on the station's clock, then Enter), from
//   the Enter to the result box painted, the reply on loopback included;
// - a rescan of the chosen product (no request), from the Enter to the panel painted;
// - the client's own work: the Enter's key handling, and reading an answer, building the result
//   box and painting it;
// - the stand-in's resolve of one barcode, its route called directly in this process.
// Aims: median and p99 of a scan under one frame (16 ms), the client's own work under 2 ms, the
// stand-in's resolve under 1 ms. Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/depo/istasyon/barkod_istasyonu.h"
#include "app/ekranlar/depo/istasyon/istasyon_denetleyici.h"
#include "app/ekranlar/depo/urunler/depo_urun_istemci.h"
#include "app/ekranlar/depo/urunler/urun_listesi.h"
#include "app/kit/dpx_girdi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "bench/olcum.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::bench;
using namespace tarvix::test;

namespace {

constexpr int kTarama = 1000;

void satir(const char *ad, const std::vector<double> &v) {
    std::printf("%-52s median %6.3f ms, p99 %6.3f ms, worst %6.3f ms (%zu)\n", ad, yuzdelik(v, 0.5),
                yuzdelik(v, 0.99), yuzdelik(v, 1.0), v.size());
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    GeciciVeriKlasoru gecici;
    const QStringList argumanlar{QStringLiteral("--depo-urun-sayisi"), QStringLiteral("50000")};
    DemoSunucuSureci sunucu;
    if (!sunucu.baslat(argumanlar, 60000)) {
        std::fprintf(stderr, "stand-in did not start: %s\n", qPrintable(sunucu.hata()));
        return 1;
    }
    AuthOrtami auth(sunucu.apiAdresi());
    YerelAyar &ayar = auth.kapsayici.koy(std::make_unique<YerelAyar>(gecici.yol()));
    Q_UNUSED(ayar);
    AuthNotifier &oturum = auth.notifier();
    if (!bekle(oturum.login(QStringLiteral("demo@tarvix.local"), QStringLiteral("Demo1234!")), 20000)) {
        std::fprintf(stderr, "sign-in failed\n");
        return 1;
    }
    DepoUrunIstemci &istemci = depoUrunIstemciProvider(auth.kapsayici);

    // 1,000 barcodes spread over the generated catalogue (some ready cards share theirs with
    // look-alikes on purpose, and would answer with candidates).
    QStringList barkodlar;
    for (int sayfa = 1; barkodlar.size() < kTarama; sayfa += 5) {
        UrunSorgusu s;
        s.sayfa = sayfa;
        s.adet = 100;
        const std::optional<UrunListesi> l = sinirliBekle<UrunListesi>(istemci.urunler(s), 20000);
        if (!l || l->items.isEmpty())
            break;
        for (const UrunSatiri &u : l->items)
            if (u.id > 1000 && !u.barkod.isEmpty() && barkodlar.size() < kTarama)
                barkodlar << u.barkod;
    }
    if (barkodlar.size() < kTarama) {
        std::fprintf(stderr, "not enough barcodes\n");
        return 1;
    }

    BarkodIstasyonu panel(auth.kapsayici, {});
    panel.resize(330, 860);
    panel.show();
    if (!uyanikBekle([&] { return panel.barkodAlani()->isVisible(); }, 20000))
        return 1;
    IstasyonDenetleyici &d = panel.denetleyici();
    qint64 saat = 1000000;
    d.tarama().saatAyarla([&saat] { return saat; });
    QLineEdit *alan = panel.barkodAlani()->alan();

    std::vector<double> tarama, tekrar, enter, cizim, sunucuYolu, yanitAni, goster;
    for (int i = 0; i < kTarama; ++i) {
        const QString &barkod = barkodlar.at(i);
        for (const QChar c : barkod) {
            saat += 10;
            QTest::keyClick(alan, c.toLatin1());
        }
        const int boyama = panel.sonucBoyamasi();
        QElapsedTimer t;
        t.start();
        double geldi = -1;
        const QMetaObject::Connection baglanti = QObject::connect(&d, &IstasyonDenetleyici::degisti, [&] {
            if (geldi < 0 && d.satir().urun() && d.satir().urun()->barkod == barkod)
                geldi = gecenMs(t);
        });
        QTest::keyClick(alan, Qt::Key_Return);
        enter.push_back(gecenMs(t));
        if (!uyanikBekle(
                [&] {
                    return d.satir().urun() && d.satir().urun()->barkod == barkod &&
                           panel.sonucBoyamasi() > boyama;
                },
                5000)) {
            std::fprintf(stderr, "scan %d of %s not shown (product %s, paints %d)\n", i, qPrintable(barkod),
                         d.satir().urun() ? qPrintable(d.satir().urun()->barkod) : "none",
                         panel.sonucBoyamasi());
            return 1;
        }
        tarama.push_back(gecenMs(t));
        QObject::disconnect(baglanti);
        yanitAni.push_back(geldi);
        // The same product again: one more, nothing asked of the server.
        for (const QChar c : barkod) {
            saat += 10;
            QTest::keyClick(alan, c.toLatin1());
        }
        saat += 100;
        t.restart();
        QTest::keyClick(alan, Qt::Key_Return);
        panel.repaint();
        tekrar.push_back(gecenMs(t));
        if (d.satir().miktar() != 2) {
            std::fprintf(stderr, "rescan %d gave %g\n", i, d.satir().miktar());
            return 1;
        }
    }

    // The request alone, through the client, on loopback.
    std::vector<double> istek;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer t;
        t.start();
        const std::optional<KartCozumu> c = sinirliBekle<KartCozumu>(istemci.kartCoz(barkodlar.at(i)), 5000);
        istek.push_back(gecenMs(t));
        if (!c)
            return 1;
    }

    // The client's part of an answer: read it, show the card, lay out and paint.
    for (int i = 0; i < 200; ++i) {
        const Json data{
            {"bulundu", true},
            {"item",
             {{"id", 5000 + i},
              {"ad", "Ölçüm Ürünü " + std::to_string(i)},
              {"kod", "OLC-" + std::to_string(i)},
              {"barkod", barkodlar.at(i).toStdString()},
              {"birim", "Adet"},
              {"birim_maliyet", 12.5 + i},
              {"kdv_orani", 20},
              {"depolar", Json::array({{{"depo_id", 1}, {"depo_ad", "Merkez"}, {"miktar", 4}},
                                       {{"depo_id", 2}, {"depo_ad", "Ankara"}, {"miktar", 9}}})}}},
            {"coklu", false}};
        const int boyama = panel.sonucBoyamasi();
        QElapsedTimer t;
        t.start();
        const KartCozumu cozum = KartCozumu::fromJson(data);
        d.urunuGoster(*cozum.kart);
        goster.push_back(gecenMs(t));
        // Laid out and painted as the event loop does it, no more than what changed.
        if (!uyanikBekle([&] { return panel.sonucBoyamasi() > boyama; }, 5000))
            return 1;
        cizim.push_back(gecenMs(t));
    }

    // The stand-in's resolve, its route called in this process on the same catalogue.
    demo::DemoSunucuAyarlari ayarlar;
    ayarlar.gunluk = false;
    ayarlar.depoUrunSayisi = 50000;
    demo::DemoSunucu icerideki(ayarlar);
    if (!icerideki.baslat(0))
        return 1;
    icerideki.ertelenenleriHazirla(); // the catalogue, before the resolves are timed
    const auto eslesme = icerideki.yonlendirici().bul(QStringLiteral("GET"),
                                                      {QStringLiteral("depo"), QStringLiteral("kart-coz")});
    if (!eslesme.kural)
        return 1;
    for (int i = 0; i < kTarama; ++i) {
        demo::DemoIstek istek;
        istek.yontem = QStringLiteral("GET");
        istek.yol = QStringLiteral("/depo/kart-coz");
        istek.sorgu.addQueryItem(QStringLiteral("q"), barkodlar.at(i));
        QElapsedTimer t;
        t.start();
        const demo::DemoYanit y = eslesme.kural->isleyici(istek);
        sunucuYolu.push_back(gecenMs(t));
        Q_UNUSED(y);
    }

    satir("scan, Enter to result box painted (loopback)", tarama);
    satir("rescan, Enter to panel painted", tekrar);
    satir("request alone through the client (loopback)", istek);
    satir("scan, Enter to the answer shown to the station", yanitAni);
    satir("client: Enter key handling", enter);
    satir("client: answer read and shown (before layout)", goster);
    satir("client: answer read, shown, laid out, painted", cizim);
    satir("stand-in: resolve of one barcode", sunucuYolu);
    const double istemciIsi = yuzdelik(enter, 0.5) + yuzdelik(cizim, 0.5);
    std::printf("aims: scan median %.2f ms and p99 %.2f ms (<= 16), client's own work %.2f ms (<= 2), "
                "stand-in resolve median %.3f ms (<= 1)\n",
                yuzdelik(tarama, 0.5), yuzdelik(tarama, 0.99), istemciIsi, yuzdelik(sunucuYolu, 0.5));
    std::fflush(stdout);
    return 0;
}
