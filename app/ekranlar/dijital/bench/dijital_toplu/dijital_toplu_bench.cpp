// The bulk AI wizard at 1400 × 860 over the stand-in in the process, with 120 jobs (30 days × the
// brand's 4 connected accounts). It reports:
// - after each answer, from the job's new state until the window's frame is painted again, as
//   median and worst of the 120 (aim: within one frame, 16.7 ms), the stand-in answering at once;
// - while one job runs for 3.4 s: the paints of the running card's sparkle, of the other cards and
//   of the window, against the animation's frames (aim: one repaint of the card a frame, nothing
//   else painted).
// Runs without a display: QT_QPA_PLATFORM=offscreen.
//   dijital_toplu_bench
#include "app/ekranlar/dijital/dj_bekleyen.h"
#include "app/ekranlar/dijital/dj_parilti.h"
#include "app/ekranlar/dijital/toplu/sihirbaz.h"
#include "app/ekranlar/dijital/toplu/uretim_adimi.h"
#include "app/kit/dpx_duzen.h"
#include "tests/destek/demo_oturumu.h"

#include "demo_sunucu/demo_saat.h"
#include "bench/ortak/gelmeli.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::dijital_toplu;
using namespace tarvix::test;

namespace {

constexpr double kKare = 16.7;

QCoro::Task<bool> evet(int) {
    co_return true;
}

// Counts the paints a widget gets.
struct Sayac : QObject {
    int boya = 0;
    bool eventFilter(QObject *, QEvent *o) override {
        boya += o->type() == QEvent::Paint;
        return false;
    }
};

bool gecikme(DemoOturumu &o, int ms) {
    QNetworkAccessManager ag;
    QNetworkRequest istek(QUrl(o.sunucu.adres().toString() + QStringLiteral("/_demo/dijital")));
    istek.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QNetworkReply *y =
        ag.post(istek, QByteArrayLiteral("{\"toplu_gecikme_ms\":") + QByteArray::number(ms) + '}');
    if (!QTest::qWaitFor([y] { return y->isFinished(); }, 5000))
        return false;
    const bool tamam = y->error() == QNetworkReply::NoError;
    y->deleteLater();
    return tamam;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    DemoOturumu o;
    if (!o.kur(1) || !gecikme(o, 0)) {
        std::fprintf(stderr, "dijital_toplu_bench: oturum açılamadı\n");
        return 1;
    }
    Kancalar k;
    k.simdi = [] {
        return demo::demoSimdi();
    };
    k.olusturmaYetkisi = [] {
        return std::optional<bool>(true);
    };
    k.onay = [](int n) {
        return evet(n);
    };
    k.rastgele = [] {
        return std::make_unique<QRandomGenerator>(5u);
    };
    auto *d = new SihirbazState(dijitalIstemciProvider(*o.oturum), dijitalBekleyenYazmalar(*o.oturum),
                                std::move(k));
    QWidget pencere;
    auto *duzen = dpxDikeyDuzen(&pencere);
    auto *s = new Sihirbaz(*o.oturum, d, &pencere);
    s->yetkiKaynagi([] { return std::optional<bool>(true); });
    duzen->addWidget(s);
    pencere.resize(1400, 860);
    pencere.show();
    d->baslangic(QString(), std::nullopt);
    d->aramaBaslat();
    if (!QTest::qWaitFor([d] { return d->hesaplar && !d->sonuclar.isEmpty(); }, 10000))
        return 1;
    QList<qint64> kendi;
    for (const DjHesap &h : *d->hesaplar)
        if (h.cariId == 0)
            kendi << h.id;
    for (int g = 1; g <= 30; ++g) {
        const QString gun = demo::demoBugun().addDays(g).toString(QStringLiteral("yyyy-MM-dd"));
        d->gunler << gun;
        d->matris[gun] = kendi;
    }
    d->seciliUrunler = d->sonuclar.mid(0, 6);
    d->adim = 3;
    s->ciz();
    std::printf("İş sayısı: %d\n", d->icerikSayisi());

    // After each answer: the queued redraw and the frame.
    std::vector<double> sureler, araSureler, tamSureler;
    QObject::connect(d, &SihirbazState::isDegisti, d, [&](int i) {
        if (!d->isler[i].bitti())
            return;
        QElapsedTimer t;
        t.start();
        // Only the view's own work: the stand-in runs in this process, and its next answer (a
        // picture drawn and compressed) must not count.
        s->ciz();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const double ara = double(t.nsecsElapsed()) / 1e6;
        // The frame: the window's changed parts painted, as the next screen refresh does.
        QCoreApplication::sendPostedEvents(&pencere, QEvent::UpdateRequest);
        sureler.push_back(double(t.nsecsElapsed()) / 1e6);
        QElapsedTimer tam;
        tam.start();
        pencere.repaint();
        tamSureler.push_back(double(tam.nsecsElapsed()) / 1e6);
        araSureler.push_back(ara);
    });
    d->baslat();
    if (!QTest::qWaitFor([d] { return d->bittiMi; }, 120000))
        return 1;
    const auto ortanca = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    const auto enKotu = [](const std::vector<double> &v) {
        return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
    };
    std::printf("Yanıttan sonraki kare (%zu)        ortanca %6.2f ms  en kötü %6.2f ms  %s\n", sureler.size(),
                ortanca(sureler), enKotu(sureler),
                ortanca(sureler) <= kKare ? "(bir karede)" : "(BİR KAREYİ AŞIYOR)");
    std::printf("  görünümün kurulması              ortanca %6.2f ms\n", ortanca(araSureler));
    std::printf("  bütün pencere baştan çizilse     ortanca %6.2f ms  en kötü %6.2f ms\n",
                ortanca(tamSureler), enKotu(tamSureler));
    QList<DjHesap> kendiHesaplar;
    for (const DjHesap &h : *d->hesaplar)
        if (h.cariId == 0)
            kendiHesaplar << h;
    const QList<DjUrun> urunler = d->seciliUrunler;
    delete s; // and its state

    // The sparkle: a second wizard whose one job takes 3.4 s.
    if (!gecikme(o, 3400))
        return 1;
    Kancalar k2;
    k2.simdi = [] {
        return demo::demoSimdi();
    };
    k2.olusturmaYetkisi = [] {
        return std::optional<bool>(true);
    };
    k2.onay = [](int n) {
        return evet(n);
    };
    auto *d2 = new SihirbazState(dijitalIstemciProvider(*o.oturum), dijitalBekleyenYazmalar(*o.oturum),
                                 std::move(k2));
    auto *s2 = new Sihirbaz(*o.oturum, d2, &pencere);
    s2->yetkiKaynagi([] { return std::optional<bool>(true); });
    duzen->addWidget(s2);
    d2->hesaplar = kendiHesaplar;
    for (int g = 40; g < 52; ++g) {
        const QString gun = demo::demoBugun().addDays(g).toString(QStringLiteral("yyyy-MM-dd"));
        d2->gunler << gun;
        d2->matris[gun] = {kendi.first()};
    }
    d2->seciliUrunler = urunler;
    d2->adim = 3;
    s2->ciz();
    d2->baslat();
    if (!QTest::qWaitFor([d2] { return d2->aktifIs == 0; }, 5000)) {
        std::fprintf(stderr, "dijital_toplu_bench: ikinci üretim başlamadı (%d iş, adım %d, %d içerik)\n",
                     int(d2->isler.size()), d2->adim, d2->icerikSayisi());
        return 1;
    }
    QTest::qWait(300);
    UretimAdimi *u = s2->findChild<UretimAdimi *>();
    if (!u || !u->kartlar().value(0) || !u->kartlar()[0]->parilti()) {
        std::fprintf(stderr, "dijital_toplu_bench: parıltı bulunamadı\n");
        return 1;
    }
    Sayac kart, digerleri, pencereSayaci;
    // The content under the overlay is painted once for every repaint of the card's area.
    DjParilti *parilti = u->kartlar()[0]->parilti();
    parilti->icerik()->installEventFilter(&kart);
    for (int i = 1; i < u->kartlar().size(); ++i)
        u->kartlar()[i]->installEventFilter(&digerleri);
    s2->installEventFilter(&pencereSayaci);
    QElapsedTimer t;
    t.start();
    QTest::qWait(2000);
    const double sn = double(t.elapsed()) / 1000.0;
    std::printf(
        "Parıltı: kartın alanı %d kez boyandı (%.0f/s; ekran %.0f kare/s), diğer kartlar %d, pencere %d\n",
        kart.boya, kart.boya / sn, 1000.0 / 16.0, digerleri.boya, pencereSayaci.boya);
    d2->durdur();
    tarvix::bench::gelmeli([d2] { return d2->bittiMi; }, 10000, "durdurulan toplu işin sonu");
    return 0;
}
