// The order-check screen against the stand-in in a process of its own: labels typed into the
// window as a reader types them (the keys, then Enter) while a button has the focus, a cancelled
// order (flash and warning tone) and a valid one in turn. It reports the time from the Enter to the
// verdict painted, the reply on loopback and the tone's start included, and the time the screen's
// application-wide key catch adds to a key meant for another text field. Aims: the median under
// 50 ms, the added time under 0.1 ms a key; the program fails above either. Runs without a
// display: QT_QPA_PLATFORM=offscreen.
#include "app/ekranlar/siparis_kontrol/siparis_kontrol_ekrani.h"
#include "app/ekranlar/siparis_kontrol/sk_istasyon.h"
#include "app/ekranlar/siparis_kontrol/sk_yerel_depo.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/surecli_demo_oturumu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "bench/olcum.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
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

constexpr int kOkutma = 40;
// A reader's next parcel comes after the hand has moved, and after the cancelled one's flash.
constexpr int kAraMs = 1300;
constexpr double kHedefMs = 50;
constexpr double kTusHedefiMs = 0.1;
constexpr int kTus = 20000;

// Key presses and releases of one letter sent to a field, as many as asked; the time per key.
double tuslar(QLineEdit *alan) {
    QElapsedTimer saat;
    saat.start();
    for (int i = 0; i < kTus; ++i) {
        QKeyEvent bas(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QKeyEvent birak(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(alan, &bas);
        QApplication::sendEvent(alan, &birak);
        if (i % 500 == 0)
            alan->clear();
    }
    return gecenMs(saat) / kTus;
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    SurecliDemoOturumu ortam;
    if (!ortam.kur({}, 60000))
        return 1;
    AuthOrtami &auth = *ortam.auth;
    GeciciVeriKlasoru &gecici = ortam.gecici;
    Kapsayici oturum(auth.kapsayici, nullptr);

    QWidget pencere;
    auto *d = new QVBoxLayout(&pencere);
    auto *ekran = new SiparisKontrolEkrani(
        oturum, SkYerelDepo(QDir(gecici.veriKlasoru()).filePath(QStringLiteral("siparis_kontrol.json"))),
        SkYetki{.goruntule = true, .duzenle = true}, &pencere);
    d->addWidget(ekran);
    pencere.resize(1400, 860);
    pencere.show();
    if (!QTest::qWaitForWindowExposed(&pencere))
        return 1;
    pencere.activateWindow();
    uyanikBekle([&] { return ekran->taramaAlani()->hasFocus(); }, 3000);
    QWidget *dugme = ekran->findChild<QWidget *>(QStringLiteral("skPaketleme"));
    if (!dugme) {
        std::fprintf(stderr, "the screen has no \"Paketleme\" button\n");
        return 1;
    }

    const QString etiketler[] = {QStringLiteral("N11YK208834551"), QStringLiteral("TYE7330012458821")};
    const QString basliklar[] = {QStringLiteral("İPTAL EDİLDİ — KARGOYA VERMEYİN"),
                                 QStringLiteral("SİPARİŞ GEÇERLİ")};
    std::vector<double> sureler;
    for (int n = 0; n < kOkutma; ++n) {
        const QString &kod = etiketler[n % 2];
        dugme->setFocus();
        const auto odak = [dugme] {
            return QApplication::focusWidget() ? QApplication::focusWidget() : dugme;
        };
        for (const QChar c : kod)
            QTest::keyClick(odak(), c.toLatin1());
        QElapsedTimer saat;
        saat.start();
        QTest::keyClick(odak(), Qt::Key_Return);
        double cevapMs = -1;
        const bool oldu = uyanikBekle(
            [&] {
                const std::optional<SkGecmisKaydi> g = ekran->istasyon().gosterilen();
                if (cevapMs < 0 && g && g->sonuc && g->barkod == kod)
                    cevapMs = gecenMs(saat);
                if (!g || !g->sonuc || g->barkod != kod)
                    return false;
                for (QLabel *l : ekran->findChildren<QLabel *>(QStringLiteral("skBaslik")))
                    if (l->isVisible() && l->text() == basliklar[n % 2])
                        return true;
                return false;
            },
            10000);
        pencere.repaint();
        if (!oldu) {
            std::fprintf(stderr, "scan %d (%s) not shown\n", n, qPrintable(kod));
            return 1;
        }
        sureler.push_back(gecenMs(saat));
        if (qEnvironmentVariableIsSet("SK_BENCH_AYRINTI"))
            std::printf("%d answer %.1f painted %.1f\n", n, cevapMs, sureler.back());
        uyanikBekle([] { return false; }, kAraMs);
    }
    const double orta = yuzdelik(sureler, 0.5);
    std::printf("%-52s median %6.3f ms, p99 %6.3f ms, worst %6.3f ms (%zu)\n",
                "scan: Enter to the verdict painted", orta, yuzdelik(sureler, 0.99), yuzdelik(sureler, 1.0),
                sureler.size());

    // A key for another text field: with the screen's catch in place and without it.
    QLineEdit baska;
    baska.show();
    baska.setFocus();
    tuslar(&baska); // warm
    const double ile = tuslar(&baska);
    delete ekran;
    tuslar(&baska);
    const double olmadan = tuslar(&baska);
    const double fark = std::max(0.0, ile - olmadan);
    std::printf("%-52s %8.5f ms a key (%.5f with, %.5f without)\n", "key catch on an ignored key", fark, ile,
                olmadan);

    bool iyi = true;
    if (orta > kHedefMs) {
        std::printf("FAIL: median above %.0f ms\n", kHedefMs);
        iyi = false;
    }
    if (fark > kTusHedefiMs) {
        std::printf("FAIL: the key catch adds more than %.1f ms a key\n", kTusHedefiMs);
        iyi = false;
    }
    return iyi ? 0 : 1;
}
