// The login screen's animated look at 1400 × 860 without a display: background, ambient light
// and brand panel (with the stand-in server's slides) shown for a few seconds. Reports the CPU
// time the process used per wall-clock second and the time of each repaint, first while only
// the slow ambient animations run, then while the slides change every second.
//   giris_animasyon_bench [seconds per phase, default 4] [PNG file to save one frame to]
#include "app/core/tokensiz_istemci.h"
#include "app/core/yerel_ayar.h"
#include "app/giris/auth_ortam_isigi.h"
#include "app/giris/dil_notifier.h"
#include "app/giris/giris_arka_plan.h"
#include "app/giris/giris_marka_paneli.h"
#include "app/giris/giris_senaryolari.h"
#include "app/giris/senaryo_kaydirici.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "demo_sunucu/demo_sunucu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace tarvix;

namespace {

double islemciSaniyesi() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The window times every repaint it does (one per frame that has anything to show).
class OlcenPencere : public QWidget {
public:
    std::vector<double> kareler;
    bool olc = false;

protected:
    bool event(QEvent *olay) override {
        if (olay->type() != QEvent::UpdateRequest || !olc)
            return QWidget::event(olay);
        QElapsedTimer saat;
        saat.start();
        const bool sonuc = QWidget::event(olay);
        kareler.push_back(double(saat.nsecsElapsed()) / 1e6);
        return sonuc;
    }
};

void bekle(int ms) {
    QEventLoop dongu;
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    dongu.exec();
}

void raporla(const char *ad, OlcenPencere &pencere, int ms, const std::function<void()> &sirasinda = {}) {
    pencere.kareler.clear();
    pencere.olc = true;
    const double islemci0 = islemciSaniyesi();
    QElapsedTimer duvar;
    duvar.start();
    if (sirasinda) {
        QTimer tetik;
        QObject::connect(&tetik, &QTimer::timeout, sirasinda);
        tetik.start(1000);
        bekle(ms);
    } else {
        bekle(ms);
    }
    const double gecen = double(duvar.nsecsElapsed()) / 1e9;
    const double islemci = islemciSaniyesi() - islemci0;
    pencere.olc = false;
    std::vector<double> k = pencere.kareler;
    std::sort(k.begin(), k.end());
    double toplam = 0;
    for (double s : k)
        toplam += s;
    const auto yuzde = [&](double p) {
        return k.empty() ? 0.0 : k[std::min(k.size() - 1, size_t(p * double(k.size())))];
    };
    std::printf(
        "%-28s CPU %5.1f ms/s (%4.1f %% of a core)  repaints %5.1f/s  repaint ms: avg %.2f  p50 %.2f  "
        "p95 %.2f  max %.2f\n",
        ad, islemci / gecen * 1000, islemci / gecen * 100, double(k.size()) / gecen,
        k.empty() ? 0.0 : toplam / double(k.size()), yuzde(0.5), yuzde(0.95), k.empty() ? 0.0 : k.back());
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    const int saniye = argc > 1 ? std::max(2, atoi(argv[1])) : 4;

    demo::DemoSunucuAyarlari ayarlar;
    ayarlar.gunluk = false;
    demo::DemoSunucu sunucu(ayarlar);
    QString hata;
    if (!sunucu.baslat(0, &hata)) {
        std::fprintf(stderr, "demo sunucu: %s\n", qPrintable(hata));
        return 1;
    }

    QTemporaryDir klasor;
    YerelAyar ayar(klasor.path());
    ayar.yukle();
    Kapsayici kapsayici;
    DilNotifier &dil = kapsayici.koy(std::make_unique<DilNotifier>(ayar));
    kapsayici.koy(
        std::make_unique<GirisSenaryolari>(dil, tokensizIstemciProvider(kapsayici), sunucu.apiAdresi()));

    OlcenPencere pencere;
    pencere.resize(1400, 860);
    auto *icerik = new QWidget;
    auto *panel = new GirisMarkaPaneli(kapsayici, icerik);
    panel->setGeometry(0, 0, int(1400 * 0.46), 860);
    auto *isik = new AuthOrtamIsigi(icerik);
    isik->setGeometry(int(1400 * 0.46), 0, 1400 - int(1400 * 0.46), 860);
    auto *zemin = new GirisArkaPlan(icerik, &pencere);
    zemin->setGeometry(pencere.rect());
    pencere.show();

    bekle(2000); // slides arrive, the ambient light fades in
    if (!panel->kaydirici()) {
        std::fprintf(stderr, "slaytlar gelmedi\n");
        return 1;
    }
    if (argc > 2) // a picture of the frame, to look at
        pencere.grab().save(QString::fromLocal8Bit(argv[2]));
    std::printf("giris_animasyon: 1400x860 offscreen, %d slides, %d s per phase\n",
                panel->kaydirici()->adet(), saniye);
    raporla("ambient only (auto-advance)", pencere, saniye * 1000);
    raporla("slide change every 1 s", pencere, saniye * 1000,
            [panel] { panel->kaydirici()->git(panel->kaydirici()->indeks() + 1); });
    pencere.hide();
    raporla("hidden", pencere, 1000);
    return 0;
}
