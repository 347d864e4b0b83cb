// The post composer at 1400 × 860 with a 2,200-character caption (hashtags and mentions in it)
// and 10 ready media, the stand-in in the process. It reports, as median and worst of 60 tries:
// - a keystroke in the caption: from the key until the window's frame with the new counter and
//   preview is painted (aim: within one frame, 16.7 ms);
// - a switch of the preview's platform, and of the medium shown, until the frame is painted
//   (aim: within one frame).
// Runs without a display: QT_QPA_PLATFORM=offscreen.
//   dijital_onizleme_bench
#include "app/ekranlar/dijital/gonderi/dijital_gonderi_hazirla_ekrani.h"
#include "app/ekranlar/dijital/gonderi/dijital_onizleme.h"
#include "app/kit/dpx_duzen.h"
#include "tests/destek/demo_oturumu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tarvix;
using namespace tarvix::test;

namespace {

constexpr double kKare = 16.7;

struct Olcum {
    std::vector<double> ms;
    double ortanca() const {
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    }
    double enKotu() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

Olcum olc(QWidget *pencere, int kez, const std::function<void(int)> &adim) {
    Olcum o;
    for (int i = 0; i < kez; ++i) {
        QElapsedTimer t;
        t.start();
        adim(i);
        QCoreApplication::sendPostedEvents();
        pencere->repaint();
        o.ms.push_back(double(t.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
    }
    return o;
}

void yaz(const char *ad, const Olcum &o) {
    std::printf("%-34s ortanca %6.2f ms  en kötü %6.2f ms  %s\n", ad, o.ortanca(), o.enKotu(),
                o.ortanca() <= kKare ? "(bir karede)" : "(BİR KAREYİ AŞIYOR)");
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    DemoOturumu o;
    if (!o.kur(1)) {
        std::fprintf(stderr, "dijital_onizleme_bench: oturum açılamadı\n");
        return 1;
    }
    QWidget pencere;
    auto *d = dpxDikeyDuzen(&pencere);
    auto *ekran = new DijitalGonderiHazirlaEkrani(*o.oturum, 0, {}, 0, &pencere);
    d->addWidget(ekran);
    pencere.resize(1400, 860);
    pencere.show();
    QTest::qWait(1500);
    DjGonderiDurumu &durum = ekran->durum();
    for (int i = 0; i < 10; ++i) {
        quint64 a = 0;
        durum.medyaEkle(QStringLiteral("/yok/medya%1.png").arg(i), &a);
        durum.medyaBul(a)->medya =
            DjMedya{QStringLiteral("http://127.0.0.1:1/m%1.png").arg(i), {}, QStringLiteral("image")};
    }
    QString metin;
    while (metin.size() < 2190)
        metin += QStringLiteral("Yeni sezon #kahve @komsukafe ile ");
    ekran->metinAlani()->setPlainText(metin.left(2190));
    ekran->ciz();
    QTest::qWait(300);
    yaz("yalın yeniden çizim (ölçü tabanı)", olc(&pencere, 60, [](int) {}));
    yaz("tuş (2.200 karakter, 10 medya)", olc(&pencere, 60, [&](int) {
            QTest::keyClick(ekran->metinAlani(), Qt::Key_A);
            if (ekran->metinAlani()->toPlainText().size() > 2200)
                QTest::keyClick(ekran->metinAlani(), Qt::Key_Backspace);
        }));
    const QStringList sekmeler{QStringLiteral("facebook"), QStringLiteral("linkedin"),
                               QStringLiteral("instagram")};
    yaz("platform değişimi", olc(&pencere, 60, [&](int i) { ekran->onizleme()->sekmeSec(sekmeler[i % 3]); }));
    yaz("medya değişimi", olc(&pencere, 60, [&](int i) { ekran->onizleme()->medyaGoster(i % 10); }));
    return 0;
}
