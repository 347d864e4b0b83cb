// The kitchen display against the stand-in holding 200 open kitchen tickets of five lines each,
// signed in as the demo owner, in a 1400x860 window:
// - one tick of the display's 1 s clock: the waits and colours moved on every card and the header,
//   and what that makes the window paint (every card header in sight), at once as the next frame
//   would (median and worst of 200 ticks; aim under 5 ms); and, as a ceiling, the tick with the
//   whole window painted again;
// - a changed list of 200 tickets (one line's status changed elsewhere) applied: the screen's
//   work from the controller's new state to its cards laid out, and the paint it makes (median and
//   worst; aim within one frame, 16 ms). The request itself is the stand-in's and not counted.
// Prints a human line per measure and one "olcum" line with every figure.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/core/is_havuzlari.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_kds_denetleyici.h"
#include "app/ekranlar/kafe/kafe_kabuk.h"
#include "app/ekranlar/kafe/kafe_kds_ekrani.h"
#include "app/ekranlar/kafe/kafe_kds_kart.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/sessiz_bildirim_merkezi.h"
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

constexpr int kFis = 200;
constexpr int kKalem = 5;
constexpr qint64 kAdisyon = 502;

double p95(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(double(v.size()) * 0.95))];
}

double enCok(const std::vector<double> &v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    // As the program runs after its first frame: the painter's blends on one worker.
    cizimHavuzunuAyarla();
    GeciciVeriKlasoru gecici;
    DemoSunucuSureci sunucu;
    if (!sunucu.baslat({}, 60000)) {
        std::fprintf(stderr, "stand-in did not start: %s\n", qPrintable(sunucu.hata()));
        return 1;
    }
    AuthOrtami auth(sunucu.apiAdresi());
    sessizBildirimMerkezi(auth.kapsayici);
    AuthNotifier &giris = auth.notifier();
    if (!bekle(giris.login(QStringLiteral("demo@tarvix.local"), QStringLiteral("Demo1234!")), 20000)) {
        std::fprintf(stderr, "sign-in failed\n");
        return 1;
    }
    Kapsayici oturum(auth.kapsayici, nullptr);
    KafeIstemci &istemci = kafeIstemciProvider(oturum);

    // 200 tickets of five kitchen products each, sent one after the other.
    QList<qint64> kalemler;
    for (int f = 0; f < kFis; ++f) {
        for (int k = 0; k < kKalem; ++k) {
            const KafeAdisyon a = bekle(
                istemci.kalemEkle(kAdisyon, ksIslemIdUret(), KafeKalemGirdisi{.menuUrunId = 10 + k}), 20000);
            if (!a.kalemler.isEmpty())
                kalemler << a.kalemler.last().id;
        }
        bekle(istemci.mutfagaGonder(kAdisyon, ksIslemIdUret()), 20000);
    }

    // The controller first, so the measure's start runs before the screen hears of a new state
    // and its end after.
    KafeKdsDenetleyici &kds = kafeKdsProvider(oturum);
    QElapsedTimer uygulamaSaati;
    std::vector<double> uygulamalar;
    bool olcuyor = false;
    QObject::connect(&kds, &KafeKdsDenetleyici::degisti, &kds, [&] {
        if (olcuyor)
            uygulamaSaati.start();
    });
    // The display's clock, a second further at every tick as its timer would be.
    QDateTime saat = QDateTime::currentDateTimeUtc();
    KafeKdsEkrani ekran(oturum,
                        KafeKdsEkrani::Secenekler{.saat = [&saat] { return saat; }, .zamanlayicilar = false});
    QObject::connect(&kds, &KafeKdsDenetleyici::degisti, &kds, [&] {
        if (olcuyor)
            uygulamalar.push_back(gecenMs(uygulamaSaati));
    });
    ekran.resize(1400, 860);
    ekran.show();
    if (!QTest::qWaitFor([&] { return kds.durum().liste && !kds.mesgul(); }, 30000) ||
        kds.durum().kartlar().size() < kFis) {
        std::fprintf(stderr, "the kitchen list did not come (%lld cards)\n",
                     static_cast<long long>(kds.durum().kartlar().size()));
        return 1;
    }
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    ekran.repaint();

    // What a tick makes the window paint, painted at once as the next frame would.
    const auto boya = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    };
    std::vector<double> tikler, tamBoyamalar;
    for (int i = 0; i < 200; ++i) {
        saat = saat.addSecs(1);
        QElapsedTimer sure;
        sure.start();
        ekran.saatTiki();
        boya();
        tikler.push_back(gecenMs(sure));
        QCoreApplication::processEvents();
    }
    // The same with everything in the window painted again, as a ceiling.
    for (int i = 0; i < 100; ++i) {
        saat = saat.addSecs(1);
        QElapsedTimer sure;
        sure.start();
        ekran.saatTiki();
        ekran.repaint();
        tamBoyamalar.push_back(gecenMs(sure));
        QCoreApplication::processEvents();
    }

    std::vector<double> boyamalar, toplamlar;
    for (int i = 0; i < 40; ++i) {
        // Another line started each time, so every list differs from the last.
        const qint64 kalem = kalemler.value(i);
        bekle(istemci.kalemDurum(kalem, KafeKalemDurumu::hazirlaniyor, ksIslemIdUret()), 20000);
        olcuyor = true;
        const size_t once = uygulamalar.size();
        bekle(kds.yokla(), 20000);
        olcuyor = false;
        if (uygulamalar.size() != once + 1)
            continue;
        QElapsedTimer sure;
        sure.start();
        boya();
        boyamalar.push_back(gecenMs(sure));
        toplamlar.push_back(uygulamalar.back() + boyamalar.back());
        QCoreApplication::processEvents();
    }

    std::printf("clock tick with the paint it makes: median %.2f ms, 95th percentile %.2f ms, worst %.2f ms "
                "(aim < 5); "
                "with the whole window painted again: median %.2f ms, worst %.2f ms\n",
                ortanca(tikler), p95(tikler), enCok(tikler), ortanca(tamBoyamalar), enCok(tamBoyamalar));
    std::printf("changed list of %d tickets applied: median %.2f ms, worst %.2f ms; painted after it: median "
                "%.2f ms, worst %.2f ms; together median %.2f ms, worst %.2f ms (aim < 16, %zu lists)\n",
                kFis, ortanca(uygulamalar), enCok(uygulamalar), ortanca(boyamalar), enCok(boyamalar),
                ortanca(toplamlar), enCok(toplamlar), toplamlar.size());
    std::printf("olcum fis=%d tik_medyan_ms=%.3f tik_en_kotu_ms=%.3f tam_medyan_ms=%.3f liste_medyan_ms=%.3f "
                "liste_en_kotu_ms=%.3f\n",
                kFis, ortanca(tikler), enCok(tikler), ortanca(tamBoyamalar), ortanca(toplamlar),
                enCok(toplamlar));
    return 0;
}
