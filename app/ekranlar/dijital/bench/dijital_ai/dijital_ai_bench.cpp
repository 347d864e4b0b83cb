// The AI writer's display costs. It reports:
// - the generation scene over 5 s of a hand-driven clock in 16 ms frames: the canvas's paints
//   against the frames (aim: at most one a frame) and the paints of the rest of the scene (aim:
//   only at the timers' ticks and the line's cross-fade; the turning marks keep their own clock);
// - the approval band built, shown and painted with 200 waiting posts against 6, as median of 15
//   (aim: within two frames of the small one).
// Runs without a display: QT_QPA_PLATFORM=offscreen.
//   dijital_ai_bench
#include "app/ekranlar/dijital/dijital_ai_onay_bandi.h"
#include "app/ekranlar/dijital/dijital_ai_uretim_sahnesi.h"
#include "app/kit/dpx_donen_simge.h"
#include "tests/destek/demo_oturumu.h"
#include "bench/ortak/gelmeli.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::test;

namespace {

constexpr double kKare = 16.7;

class BoyamaSayaci : public QObject {
public:
    QHash<QObject *, int> sayi;
    bool eventFilter(QObject *n, QEvent *o) override {
        if (o->type() == QEvent::Paint)
            ++sayi[n];
        return false;
    }
};

QList<DjTakvimOgesi> ogeler(int n) {
    QList<DjTakvimOgesi> l;
    const QDateTime bas = QDateTime::currentDateTime().addDays(2);
    for (int k = 0; k < n; ++k) {
        DjTakvimOgesi o;
        o.kaynak = QStringLiteral("gonderi");
        o.id = k + 1;
        o.durum = QStringLiteral("ai_onay_bekliyor");
        o.planlananZaman = bas.addSecs(k * 1800).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        o.kullaniciAdi = QStringLiteral("hesap%1").arg(k % 7);
        o.cariAdi = QStringLiteral("Müşteri %1").arg(k % 11);
        l << o;
    }
    return l;
}

double bantSuresi(Kapsayici &oturum, int n) {
    std::vector<double> v;
    const QList<DjTakvimOgesi> l = ogeler(n);
    for (int k = 0; k < 15; ++k) {
        QElapsedTimer t;
        t.start();
        {
            DijitalAiOnayBandi b(oturum, l, [] {});
            b.resize(1360, 140);
            b.show();
            QCoreApplication::sendPostedEvents();
            b.repaint();
            v.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        QCoreApplication::processEvents();
    }
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    {
        DjElleSaat saat;
        DijitalAiUretimSahnesi s({.adim = DjUretimAdimi::gorsel,
                                  .metinSatiri = true,
                                  .gorselSatiri = true,
                                  .metinBitti = true,
                                  .oran = 1.0},
                                 &saat);
        s.resize(520, 520);
        s.show();
        tarvix::bench::gorunmeli(&s, "sohbet penceresi");
        QCoreApplication::processEvents();
        BoyamaSayaci sayac;
        QList<QWidget *> hepsi = s.findChildren<QWidget *>();
        hepsi << &s;
        for (QWidget *w : hepsi)
            w->installEventFilter(&sayac);
        int kare = 0;
        for (int t = 0; t < 5000; t += 16) {
            saat.ilerle(16, 16);
            QCoreApplication::processEvents();
            ++kare;
        }
        int tuval = sayac.sayi.value(s.tuval()), donen = 0, diger = 0;
        for (auto it = sayac.sayi.cbegin(); it != sayac.sayi.cend(); ++it) {
            if (it.key() == s.tuval())
                continue;
            if (qobject_cast<DpxDonenSimge *>(it.key()))
                donen += it.value();
            else
                diger += it.value();
        }
        std::printf("sahne: %d kare, tuval %d boyama (%s), geri kalan %d boyama (%d saniye ve satır tıkı), "
                    "dönen işaret %d\n",
                    kare, tuval, tuval <= kare ? "karede en çok bir" : "KAREDE BİRDEN FAZLA", diger, 5 + 1,
                    donen);
    }
    DemoOturumu o;
    if (!o.kur(1)) {
        std::fprintf(stderr, "dijital_ai_bench: oturum açılamadı\n");
        return 1;
    }
    const double az = bantSuresi(*o.oturum, 6), cok = bantSuresi(*o.oturum, 200);
    std::printf("bant: 6 içerik %6.2f ms, 200 içerik %6.2f ms (fark %6.2f ms, %s)\n", az, cok, cok - az,
                cok - az <= 2 * kKare ? "iki karede" : "İKİ KAREYİ AŞIYOR");
    return 0;
}
