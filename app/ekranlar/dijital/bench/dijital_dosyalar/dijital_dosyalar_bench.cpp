// The file archive against the stand-in started with its big run (2,000 records), at 1400 × 860,
// the stand-in in the process. It reports the list read again (F5), from its answer until the
// window's frame with the cards is painted, against 2,000 bare QLabels with the cards' names
// in a grid of the same window (aim: within one frame, 16.7 ms, of the bare labels); the
// thumbnails are asked for only as cards are painted.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
//   dijital_dosyalar_bench
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dosya/dijital_dosyalar_ekrani.h"
#include "app/ekranlar/dijital/dosya/dj_dosya_verisi.h"
#include "app/kit/dpx_duzen.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "bench/ortak/gelmeli.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::test;

namespace {

double ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double ms(const QElapsedTimer &s) {
    return double(s.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv) {
    QApplication uygulama(argc, argv);
    demo::DemoSunucuAyarlari ayar = DemoOturumu::sessizAyarlar();
    ayar.dijitalBuyuk = true;
    DemoOturumu o(ayar);
    if (!o.kur(1)) {
        std::fprintf(stderr, "stand-in oturumu açılamadı\n");
        return 1;
    }
    const DijitalIstemci c = dijitalIstemciProvider(*o.oturum);
    std::vector<double> okuma;
    int kayit = 0;
    for (int n = 0; n < 5; ++n) {
        QElapsedTimer s;
        s.start();
        const DjDosyaVerisi v = bekle(dosyaVerisi(c, 0, QString()));
        okuma.push_back(ms(s));
        kayit = int(v.liste.dosyalar.size());
    }
    // Watched before the screen, so this hears the answer first: the time the screen starts.
    DijitalDosyaSaglayici::Izleme iz = dijitalDosyaProvider(*o.oturum).izle({0, QString()});
    QElapsedTimer geldi;
    QObject::connect(&iz.sinyal(), &SaglayiciSinyali::degisti, &uygulama, [&] {
        if (!iz.durum().yukleniyor && iz.durum().deger)
            geldi.start();
    });
    QWidget pencere;
    auto *d = dpxDikeyDuzen(&pencere);
    auto *e = new DijitalDosyalarEkrani(*o.oturum, 0, &pencere);
    d->addWidget(e);
    pencere.resize(1400, 860);
    pencere.show();
    tarvix::bench::gelmeli([&] { return e->kendiVerisi(); }, 30000, "dosyaların ilk okuması");
    QTest::qWait(300);
    std::vector<double> ekran;
    for (int n = 0; n < 5; ++n) {
        geldi.invalidate();
        e->tazele();
        tarvix::bench::gelmeli([&] { return geldi.isValid(); }, 30000, "tazelemenin cevabı");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        pencere.repaint();
        ekran.push_back(ms(geldi));
        QTest::qWait(50);
    }

    QWidget cipilak;
    auto *dd = new QVBoxLayout(&cipilak);
    auto *kaydirma = new QScrollArea(&cipilak);
    kaydirma->setWidgetResizable(true);
    dd->addWidget(kaydirma);
    cipilak.resize(1400, 860);
    cipilak.show();
    std::vector<double> bare;
    for (int n = 0; n < 5; ++n) {
        QElapsedTimer s;
        s.start();
        auto *ic = new QWidget;
        auto *g = new QGridLayout(ic);
        for (int i = 0; i < kayit; ++i)
            g->addWidget(new QLabel(QStringLiteral("dosya-%1.png\nGörsel · Müşteri").arg(i)), i / 5, i % 5);
        delete kaydirma->takeWidget();
        kaydirma->setWidget(ic);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        cipilak.repaint();
        bare.push_back(ms(s));
    }
    std::printf("arşiv: %d kayıt, okuma %.1f ms\n", kayit, ortanca(okuma));
    std::printf("kartlar: ortanca %.1f ms (yanıttan boyanmaya), çıplak QLabel %.1f ms (fark %.1f ms, hedef "
                "<= 16.7)\n",
                ortanca(ekran), ortanca(bare), ortanca(ekran) - ortanca(bare));
    return 0;
}
