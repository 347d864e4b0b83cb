// The packing station against the stand-in in a process of its own, the recording driver's camera
// filming each package and its preview shown: packages opened by their label, their products
// scanned as a reader types them (the code, then Enter) and finished by the label again. It
// reports, over every product scan, the time from the Enter to the line counter painted, the reply
// on loopback included. Aim: the median under 50 ms; the program fails above it. Runs without a
// display: QT_QPA_PLATFORM=offscreen.
#include "app/ekranlar/paketleme/istasyon_denetcisi.h"
#include "app/ekranlar/paketleme/istasyon_paneli.h"
#include "app/ekranlar/paketleme/istasyon_sahibi.h"
#include "app/ekranlar/paketleme/kamera_kaydi.h"
#include "app/ekranlar/paketleme/kamera_yoneticisi.h"
#include "app/ekranlar/paketleme/kayitli_kamera/kayitli_kamera_surucusu.h"
#include "app/ekranlar/paketleme/paketleme_istemci.h"
#include "app/ekranlar/paketleme/pk_klasor.h"
#include "app/ekranlar/paketleme/video_yukleyici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/surecli_demo_oturumu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "bench/olcum.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::bench;
using namespace tarvix::test;

namespace {

// Each package gives three product scans, so a full run yields 60 × 3 = 180 samples.
constexpr int kPaket = 60;
// Compared with a strict greater-than at the end, so a median of exactly 50 ms still passes.
constexpr double kHedefMs = 50;

// A host that confirms everything and shows nothing.
struct SessizSahip : IstasyonSahibi {
    void bildir(QString, BildirimStili, QString, std::optional<int>) override {}
    // Answers without suspending, so a question from the controller adds no waiting time to a
    // scan.
    QCoro::Task<bool> onay(QString, QString, QString, bool, QString) override { co_return true; }
    void yurtDisiUcus(QString) override {}
    void hediyeKonfeti() override {}
    QCoro::Task<IptalKarari> iptalEkrani(PaketlemeSiparis) override { co_return IptalKarari::rafaKoy; }
    QCoro::Task<std::optional<SorunNedeni>> sorunSor() override { co_return std::nullopt; }
};

// Sends the keys directly to the given input, one event per character, and the Return at the end
// is what submits the code.
void okut(QLineEdit *alan, const QString &kod) {
    QTest::keyClicks(alan, kod);
    QTest::keyClick(alan, Qt::Key_Return);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    SurecliDemoOturumu ortam;
    // Nothing below works without the session, so a failed start ends the run with the same exit
    // code as a missed target.
    if (!ortam.kur({}, 60000))
        return 1;
    AuthOrtami &auth = *ortam.auth;
    PaketlemeIstemci istemci(*auth.client);
    VideoYukleyici yukleyici(istemci, varsayilanVideoKlasoru());
    bekle(yukleyici.yukle());
    yukleyici.firmaAyarla(1);
    auto surucu = std::make_shared<KayitliKameraSurucusu>();
    KameraYoneticisi kamera(surucu);
    bekle(kamera.hazirla({}, {}));
    // The callbacks return fixed answers: company 1, user 1, filming allowed and default limits.
    // Recording therefore depends on nothing a user would have to set.
    KameraKaydi kayit(kamera, yukleyici, istemci,
                      KameraKaydiBaglami{.firmaId = [] { return qint64(1); },
                                         .kullaniciId = [] { return qint64(1); },
                                         .filmeAlabilir = [] { return true; },
                                         .sinirlar = [] { return VideoSinirlari(); },
                                         .degisti =
                                             [] {
                                             }});
    SessizSahip sahip;
    IstasyonDenetcisi denetci(sahip, istemci, kayit, IstasyonBaglami{});
    bekle(denetci.yenile());
    // The measurement relies on the line counter rising with each product scan. With product
    // checking off that would not happen, so the run stops early with a clear message.
    if (!denetci.urunDogrulama()) {
        std::fprintf(stderr, "the stand-in's company does not check products\n");
        return 1;
    }

    QWidget pencere;
    auto *d = new QVBoxLayout(&pencere);
    auto *panel = new IstasyonPaneli(
        auth.kapsayici, denetci, kamera, kayit,
        {.klavye = [] { return KlavyeDuzeni::bilinmiyor; },
         .kuyruk = [] {},
         .ayarlar = {},
         .yanGirdisi = [] { return SagSutunGirdisi{.firmaKaydi = true, .istasyonKamerasi = true}; },
         .gorseller = nullptr,
         .saat = {}},
        &pencere);
    d->addWidget(panel);
    pencere.resize(1400, 860);
    pencere.show();
    QLineEdit *alan = panel->taramaAlani();

    const QString etiket = QStringLiteral("TYE7330012458821");
    // The first code appears twice on purpose: three scans cover two different products, so the
    // counter has to go through 1/3, 2/3 and 3/3.
    const QStringList urunler{QStringLiteral("8690001000011"), QStringLiteral("8690001000011"),
                              QStringLiteral("8690001000028")};
    std::vector<double> sureler;
    for (int p = 0; p < kPaket; ++p) {
        okut(alan, etiket);
        // Products are typed only when the package is open and no work is pending, so opening time
        // stays out of the samples.
        if (!uyanikBekle([&] { return denetci.aktif() && !denetci.isleniyor(); }, 10000)) {
            std::fprintf(stderr, "package %d did not open\n", p);
            return 1;
        }
        for (int u = 0; u < urunler.size(); ++u) {
            // Scan index 0 waits for "1/3" and index 2 for "3/3"; the 3 is fixed and must match
            // the length of urunler.
            const QString beklenen = QStringLiteral("%1/3").arg(u + 1);
            QElapsedTimer saat;
            // Started before the code is typed, so a sample covers the key events of the code as
            // well as the Enter.
            saat.start();
            okut(alan, urunler[u]);
            const bool oldu = uyanikBekle(
                [&] {
                    // Looked up again on every poll, so a label that is created late or replaced
                    // during the wait is still found.
                    const QLabel *sayac = panel->findChild<QLabel *>(QStringLiteral("pkOkutulan"));
                    return sayac && sayac->text() == beklenen && !denetci.isleniyor();
                },
                10000);
            // repaint draws at once instead of queueing, which puts the painting inside the
            // measured time. A scan that timed out is rejected just after and adds no sample.
            pencere.repaint();
            if (!oldu) {
                std::fprintf(stderr, "scan %d of package %d not counted\n", u, p);
                return 1;
            }
            sureler.push_back(gecenMs(saat));
        }
        okut(alan, etiket);
        // Waits until the package is closed and idle, because the next round types the same label
        // again and it must then open a package, not finish one.
        if (!uyanikBekle([&] { return !denetci.aktif() && !denetci.isleniyor(); }, 10000)) {
            std::fprintf(stderr, "package %d did not finish\n", p);
            return 1;
        }
    }
    // The same samples feed all three figures: 0.5 gives the median, 0.99 the p99 and 1.0 the
    // slowest scan. Only the median decides the exit code.
    const double orta = yuzdelik(sureler, 0.5);
    std::printf("%-52s median %6.3f ms, p99 %6.3f ms, worst %6.3f ms (%zu)\n",
                "product scan: Enter to the counter painted", orta, yuzdelik(sureler, 0.99),
                yuzdelik(sureler, 1.0), sureler.size());
    // Waited for while the controller, camera and client on this stack still exist, and before
    // either return below, so a missed target also shuts the station down in order.
    bekle(denetci.birak());
    if (orta > kHedefMs) {
        std::printf("FAIL: median above %.0f ms\n", kHedefMs);
        return 1;
    }
    return 0;
}
