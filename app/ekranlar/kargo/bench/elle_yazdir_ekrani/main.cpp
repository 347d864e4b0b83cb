// The manual label screen's benchmark: the stand-in in the process with six channels of 100 new
// orders each and 200 printed reports in the history, the demo owner signed in, the screen at
// 1400×860. Prints, one line each: the time from the last reply the screen waited for to its
// first complete frame (100 ms at most), and the time a search keystroke takes to its repaint
// (one frame, 16 ms at most; the median of 20). Exits non-zero when a limit is missed.
//
//   build/bench/elle_yazdir_ekrani_bench     (the shipped -O2 build: build-olcum/bench/…)
#include "app/ekranlar/kargo/elle_yazdir_denetleyici.h"
#include "app/ekranlar/kargo/elle_yazdir_ekrani.h"
#include "app/ekranlar/kargo/etiket/kargo_etiket_istemci.h"
#include "app/kit/dpx_girdi.h"
#include "tests/destek/boyama_sayaci.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;

namespace {

const char *const kKanallar[] = {"trendyol", "hepsiburada", "n11", "pttavm", "trendruum", "pazarama"};

// Runs the event loop until the watched widget painted again; the time it took.
double boyanana(BoyamaSayaci &s, QElapsedTimer &t) {
    const int once = s.boyamalar;
    while (s.boyamalar == once)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    DemoOturumu o;
    if (!o.kur())
        return 1;
    demo::DemoEtiketSiparisleri *ortak = o.sunucu.etiketSiparisleri();
    QList<SiparisAnahtari> basilan;
    for (const char *kanal : kKanallar)
        for (int i = 0; i < 100; ++i) {
            const std::string no = std::to_string(40000000 + i);
            ortak->ekle(Json{{"kanal", kanal},
                             {"siparis_no", no},
                             {"alici", "Alıcı " + std::to_string(i)},
                             {"takip_no", std::to_string(7330080000000LL + i)},
                             {"tarih", "-" + std::to_string(i + 1) + "d"},
                             {"etiket", Json{{"ad_soyad", "Alıcı"}, {"adres", "Moda Cad. No: 1"}}}});
            if (basilan.size() < 200 && i >= 60)
                basilan << SiparisAnahtari{QString::fromLatin1(kanal), QString::fromStdString(no)};
        }
    // 200 reports in the history (never printed again: the lists keep their 100 rows each).
    KargoEtiketIstemci istemci(*o.auth->client);
    bekle(istemci.basildi(basilan), 20000);

    QWidget pencere;
    pencere.resize(1400, 860);
    pencere.show();
    auto *ekran = new ElleYazdirEkrani(*o.oturum, QStringLiteral("trendyol"), &pencere);
    ekran->resize(pencere.size());
    BoyamaSayaci sayac;
    ekran->installEventFilter(&sayac);
    ElleYazdirDenetleyici *d = ekran->denetleyici();
    const auto okundu = [d] {
        if (d->herhangiYukleniyor() || !d->liste() || !d->gecmis() || !d->gecmis()->deger)
            return false;
        for (const auto &k : d->kanallar())
            if (d->rozet(k.first).yukleniyor)
                return false;
        return true;
    };
    // The clock starts with the change that completes the reads (the screen draws its parts in
    // the same turn, before this handler).
    QElapsedTimer ilk;
    bool bitti = false;
    QObject::connect(d, &ElleYazdirDenetleyici::degisti, d, [&] {
        if (!bitti && okundu()) {
            bitti = true;
            ilk.start();
        }
    });
    ekran->show();
    QElapsedTimer sinir;
    sinir.start();
    while (!bitti && sinir.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!bitti)
        return 2;
    const double ilkKare = boyanana(sayac, ilk);

    QList<double> tuslar;
    const QString arama = QStringLiteral("alıcı 1");
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        ekran->aramaAlani()->alan()->setText(arama.left(i % arama.size() + 1));
        d->aramaAyarla(ekran->aramaAlani()->alan()->text());
        tuslar << boyanana(sayac, t);
    }
    std::sort(tuslar.begin(), tuslar.end());
    const double medyan = tuslar[tuslar.size() / 2];
    std::printf("ilk tam kare, son yanıttan sonra: %.1f ms (sınır 100 ms)\n", ilkKare);
    std::printf("arama tuşu: medyan %.1f ms, en yavaş %.1f ms (sınır 16 ms)\n", medyan, tuslar.last());
    delete ekran;
    return ilkKare <= 100 && medyan <= 16 ? 0 : 3;
}
