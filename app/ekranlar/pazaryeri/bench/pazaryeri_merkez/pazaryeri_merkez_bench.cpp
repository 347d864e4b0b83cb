// The hub screen at 1400 × 860 over the stand-in in the process, with the channel registry and
// every channel's month summary already read (the cached reads the screen watches hold them), so
// only the client's own work is timed, from the change to its painted frame:
// - a route to the painted hub (the screen built for "/trendyol" and painted);
// - a channel switch (the shell builds a fresh screen for the other channel's route);
// - a tab switch (the home to a card and back, the home kept alive, so no rebuild).
// Aim: each within one frame (16.7 ms), median and worst of 30 runs.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/pazaryeri_merkezi_ekrani.h"
#include "app/ekranlar/pazaryeri/pzm_ana_ozet.h"
#include "app/ekranlar/pazaryeri/pzm_saglayicilar.h"
#include "app/ekranlar/pazaryeri/bench/pzm_olcum_uygulamasi.h"
#include "tests/destek/demo_oturumu.h"
#include "bench/olcum.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::bench;
using namespace tarvix::test;

namespace {

constexpr int kTur = 30;

void bekle(int ms) {
    QEventLoop dongu;
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    dongu.exec();
}

void yaz(const char *ad, const std::vector<double> &v) {
    const double o = ortanca(v), e = enKotu(v);
    std::printf("%-28s ortanca %6.2f ms  en kötü %6.2f ms  %s\n", ad, o, e,
                e <= kKare ? "(bir karede)" : "(hedef aşıldı)");
}

// Builds the screen for a route into the window and paints it; the milliseconds it took.
double kurVeCiz(Kapsayici &oturum, QWidget &pencere, const QString &rota) {
    QElapsedTimer t;
    t.start();
    auto *eski = pencere.findChild<PazaryeriMerkeziEkrani *>();
    auto *ekran = new PazaryeriMerkeziEkrani(oturum, *pzmRotaCoz(RotaParcalari::ayristir(rota)), &pencere);
    pencere.layout()->addWidget(ekran);
    if (eski) {
        eski->hide();
        eski->deleteLater();
    }
    const double kuruldu = double(t.nsecsElapsed()) / 1e6;
    ekran->show();
    pencere.layout()->activate();
    const double dizildi = double(t.nsecsElapsed()) / 1e6;
    pencere.repaint();
    if (qEnvironmentVariableIsSet("PZM_AYRINTI"))
        std::printf("  kurma %.1f  dizme %.1f  boyama %.1f\n", kuruldu, dizildi - kuruldu,
                    double(t.nsecsElapsed()) / 1e6 - dizildi);
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv) {
    bench::PzmOlcumUygulamasi uygulama(argc, argv);
    DemoOturumu o(DemoOturumu::ogleAyarlari());
    if (!o.kur(1)) {
        std::fprintf(stderr, "stand-in sign-in failed\n");
        return 1;
    }
    Kapsayici &oturum = *o.oturum;
    // The reads the screen watches, read once and held for the whole run.
    auto kayit = pzmYeteneklerProvider(oturum).izle(0);
    const QDate bugun = QDate::currentDate();
    const QString ay = pzmAyMetni(bugun.year(), bugun.month());
    const QStringList kanallar{QStringLiteral("trendyol"),  QStringLiteral("hepsiburada"),
                               QStringLiteral("n11"),       QStringLiteral("pttavm"),
                               QStringLiteral("trendruum"), QStringLiteral("pazarama")};
    std::vector<PzmAnaOzetSaglayici::Izleme> ozetler;
    for (const QString &k : kanallar)
        ozetler.push_back(pzmAnaOzetProvider(oturum).izle({k, ay}));
    for (int i = 0; i < 200; ++i) {
        bool hazir = kayit.durum().deger.has_value();
        for (const auto &z : ozetler)
            hazir = hazir && z.durum().deger.has_value();
        if (hazir)
            break;
        bekle(50);
    }
    QWidget pencere;
    pencere.resize(1400, 860);
    new QVBoxLayout(&pencere);
    pencere.show();
    kurVeCiz(oturum, pencere, QStringLiteral("/trendyol"));
    bekle(100);

    std::vector<double> rota, kanal, sekme;
    for (int i = 0; i < kTur; ++i) {
        // A route from elsewhere: the screen is new each time.
        delete pencere.findChild<PazaryeriMerkeziEkrani *>();
        rota.push_back(kurVeCiz(oturum, pencere, QStringLiteral("/trendyol")));
        bekle(5);
        kanal.push_back(kurVeCiz(oturum, pencere, u'/' + kanallar.at(1 + i % 5)));
        bekle(5);
        auto *ekran = pencere.findChild<PazaryeriMerkeziEkrani *>();
        QElapsedTimer t;
        t.start();
        ekran->_sekmeSec(QStringLiteral("urunler"));
        pencere.repaint();
        ekran->_sekmeSec(QStringLiteral("anasayfa"));
        pencere.repaint();
        sekme.push_back(double(t.nsecsElapsed()) / 2e6);
        bekle(5);
    }
    yaz("rotadan boyanmış merkeze", rota);
    yaz("kanal değiştirme", kanal);
    yaz("sekme değiştirme", sekme);
    return 0;
}
