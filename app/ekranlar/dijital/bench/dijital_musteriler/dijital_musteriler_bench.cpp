// The agency's client list against the stand-in started with 200 clients (30 a page), at
// 1400 × 860, the stand-in in the process. It reports, each against a bare QTableView in a window
// of the same size given the same rows' texts in the same run (the aim: within one frame, 16.7 ms,
// of it, median and worst):
// - the first page: from the list's answer coming in (the reply finished, before it is read) until
//   the window's frame with the rows is painted;
// - each "Daha fazla" (up to ten, while there is more): from its answer until the frame with the
//   appended rows is painted; the bare table gets the new rows appended;
// - the memory the process holds after the last append against after the first (aim: within 10 %).
// Runs without a display: QT_QPA_PLATFORM=offscreen.
//   dijital_musteriler_bench
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/dijital/dijital_musteriler_ekrani.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/demo_oturumu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <memory>
#include <vector>

using namespace tarvix;
using namespace tarvix::test;

namespace {

constexpr double kKare = 16.7;
QElapsedTimer saat;

double simdi() {
    return double(saat.nsecsElapsed()) / 1e6;
}

double ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double enKotu(const std::vector<double> &v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

double ayrilanBayt() {
    malloc_trim(0);
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks) + double(m.hblkhd);
}

// Notes when the window it watches has finished painting a frame.
class KareGozcusu : public QObject {
public:
    explicit KareGozcusu(QWidget *pencere) : pencere_(pencere) { pencere->installEventFilter(this); }
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (nesne == pencere_ && olay->type() == QEvent::UpdateRequest && !icinde_) {
            icinde_ = true;
            const bool sonuc = QCoreApplication::instance()->notify(nesne, olay);
            icinde_ = false;
            sonKare = simdi();
            return sonuc;
        }
        return false;
    }
    double sonKare = -1;

private:
    QWidget *pencere_;
    bool icinde_ = false;
};

// The moment the last reply of the client list finished, before the client reads it.
class CevapSaati : public QObject {
public:
    explicit CevapSaati(QNetworkAccessManager *ag) {
        connect(ag, &QNetworkAccessManager::finished, this, [this](QNetworkReply *r) {
            if (r->url().path().endsWith(QLatin1String("/dijital/musteriler")))
                an = simdi();
        });
    }
    double an = -1;
};

// Runs the event loop after the change until the frames have settled (none for 30 ms) and hazir
// holds; the time from the reply (when one is awaited) or the start until the last frame.
double yerlesene(KareGozcusu &gozcu, const std::function<void()> &degistir, CevapSaati *cevap = nullptr,
                 const std::function<bool()> &hazir = {}) {
    if (cevap)
        cevap->an = -1;
    const double bas = simdi();
    degistir();
    if (cevap) {
        QElapsedTimer bekleme;
        bekleme.start();
        while (cevap->an < 0 && bekleme.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        if (cevap->an < 0)
            return -1;
    }
    const double kok = cevap ? cevap->an : bas;
    while (simdi() - kok < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (gozcu.sonKare > kok && simdi() - gozcu.sonKare > 30 && (!hazir || hazir()))
            break;
    }
    return gozcu.sonKare > kok ? gozcu.sonKare - kok : -1;
}

// The bare reference: a QTableView in a window of the given size.
class YalinTablo {
public:
    YalinTablo(QSize boyut, int sutunlar) : model_(0, sutunlar) {
        auto *duzen = new QVBoxLayout(&pencere_);
        duzen->setContentsMargins(0, 0, 0, 0);
        gorunum_.setModel(&model_);
        gorunum_.verticalHeader()->hide();
        gorunum_.horizontalHeader()->setStretchLastSection(true);
        duzen->addWidget(&gorunum_);
        pencere_.resize(boyut);
        pencere_.show();
        gozcu_ = std::make_unique<KareGozcusu>(&pencere_);
    }
    // The rows from ilk on are set (appended when the table had fewer).
    double doldur(const std::vector<QStringList> &satirlar, int ilk = 0) {
        return yerlesene(*gozcu_, [&] {
            model_.setRowCount(int(satirlar.size()));
            for (int r = ilk; r < int(satirlar.size()); ++r)
                for (int c = 0; c < satirlar[size_t(r)].size() && c < model_.columnCount(); ++c)
                    model_.setData(model_.index(r, c), satirlar[size_t(r)][c]);
        });
    }

private:
    QWidget pencere_;
    QTableView gorunum_;
    QStandardItemModel model_;
    std::unique_ptr<KareGozcusu> gozcu_;
};

std::vector<QStringList> tabloMetinleri(DpxTablo *tablo) {
    const DpxTabloModeli *m = tablo->tabloModeli();
    std::vector<QStringList> satirlar;
    for (int r = 0; r < m->veriSatiriSayisi(); ++r) {
        QStringList hucreler;
        for (int c = 0; c < m->columnCount(); ++c)
            hucreler << m->hucre(r, c).metinHali();
        satirlar.push_back(hucreler);
    }
    return satirlar;
}

bool satirYaz(const char *ad, const std::vector<double> &liste, const std::vector<double> &yalin) {
    const bool tamam = ortanca(liste) - ortanca(yalin) <= kKare && enKotu(liste) - enKotu(yalin) <= kKare;
    std::printf("%-28s median %6.2f ms, worst %6.2f ms   bare QTableView median %6.2f ms, worst %6.2f ms"
                "   [aim: within %.1f ms] %s\n",
                ad, ortanca(liste), enKotu(liste), ortanca(yalin), enKotu(yalin), kKare,
                tamam ? "met" : "NOT MET");
    std::fflush(stdout);
    return tamam;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    YerelAyar::instance().yukle();
    saat.start();
    demo::DemoSunucuAyarlari ayar = DemoOturumu::sessizAyarlar();
    ayar.dijitalBuyuk = true;
    DemoOturumu o(ayar);
    if (!o.kur(1)) {
        std::fprintf(stderr, "the stand-in did not start\n");
        return 1;
    }
    CevapSaati cevap(o.oturum->al<HttpClient>().findChild<QNetworkAccessManager *>());

    std::vector<double> ilk, yalinIlk, ekleme, yalinEkleme;
    double once = 0, sonra = 0;
    for (int tur = 0; tur < 5; ++tur) {
        QWidget pencere;
        pencere.resize(1400, 860);
        auto *e = new DijitalMusterilerEkrani(*o.oturum, QString(), &pencere);
        e->resize(pencere.size());
        KareGozcusu gozcu(&pencere);
        DijitalMusterilerDenetleyici &d = e->denetleyici();
        const auto liste = [&] {
            return e->kart()->hal() == DpxListeKarti::Hal::liste && !d.yukleniyor();
        };
        const double t = yerlesene(
            gozcu, [&] { pencere.show(); }, &cevap, liste);
        if (t < 0) {
            std::fprintf(stderr, "the first page was not painted\n");
            return 1;
        }
        ilk.push_back(t);
        YalinTablo yalin(pencere.size(), 9);
        std::vector<QStringList> metinler = tabloMetinleri(e->kart()->tablo());
        yalinIlk.push_back(yalin.doldur(metinler));
        if (tur < 4)
            continue;
        // The last round goes on with "Daha fazla".
        QTest::qWait(100);
        once = ayrilanBayt();
        for (int i = 0; i < 10 && e->dahaDugmesi()->isVisibleTo(e); ++i) {
            const int onceki = int(metinler.size());
            const double a = yerlesene(
                gozcu, [&] { e->dahaDugmesi()->click(); }, &cevap,
                [&] {
                    return !d.dahaYukleniyor() &&
                           e->kart()->tablo()->tabloModeli()->veriSatiriSayisi() > onceki;
                });
            if (a < 0) {
                std::fprintf(stderr, "append %d was not painted\n", i + 1);
                return 1;
            }
            ekleme.push_back(a);
            metinler = tabloMetinleri(e->kart()->tablo());
            yalinEkleme.push_back(yalin.doldur(metinler, onceki));
        }
        QTest::qWait(100);
        sonra = ayrilanBayt();
        std::printf("stand-in: %lld clients, %d rows on screen after %zu appends\n", qlonglong(d.toplam()),
                    int(metinler.size()), ekleme.size());
    }
    bool tamam = satirYaz("first page, reply to rows", ilk, yalinIlk);
    tamam = satirYaz("Daha fazla, reply to rows", ekleme, yalinEkleme) && tamam;
    const bool bellek = sonra <= once * 1.10;
    std::printf("memory after the appends: %.1f MiB against %.1f MiB after the first page (%+.1f %%)   "
                "[aim: within 10 %%] %s\n",
                sonra / 1048576.0, once / 1048576.0, (sonra / once - 1) * 100, bellek ? "met" : "NOT MET");
    return tamam && bellek ? 0 : 2;
}
