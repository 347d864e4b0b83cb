// The agency's payments and overview against the stand-in started with its big run (5,000
// payments, 200 clients), at 1400 × 860, the stand-in in the process. It reports, each against a
// bare QTableView in a window of the same size given the same rows' texts in the same run:
// - a page of payments (the server's page size, the largest there is): from the page's answer
//   coming in until the window's frame with the rows is painted, for the first page and for each
//   of the next five pages turned (aim: within one frame, 16.7 ms, median and worst);
// - the overview with a row per active client (200): from the overview's answer until its frame
//   with the client rows is painted (aim: within two frames).
// Runs without a display: QT_QPA_PLATFORM=offscreen.
//   dijital_odemeler_bench
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/dijital/genel/dijital_genel_bakis_ekrani.h"
#include "app/ekranlar/dijital/odeme/dijital_odemeler_ekrani.h"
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
    CevapSaati(QNetworkAccessManager *ag, QString yol) : yol_(std::move(yol)) {
        connect(ag, &QNetworkAccessManager::finished, this, [this](QNetworkReply *r) {
            if (r->url().path().endsWith(yol_))
                an = simdi();
        });
    }
    double an = -1;

private:
    QString yol_;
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

bool satirYaz(const char *ad, const std::vector<double> &liste, const std::vector<double> &yalin,
              int kareler) {
    const double pay = kKare * kareler;
    const bool tamam = ortanca(liste) - ortanca(yalin) <= pay && enKotu(liste) - enKotu(yalin) <= pay;
    std::printf("%-28s median %6.2f ms, worst %6.2f ms   bare QTableView median %6.2f ms, worst %6.2f ms"
                "   [aim: within %.1f ms] %s\n",
                ad, ortanca(liste), enKotu(liste), ortanca(yalin), enKotu(yalin), pay,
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
    QNetworkAccessManager *ag = o.oturum->al<HttpClient>().findChild<QNetworkAccessManager *>();
    CevapSaati odemeCevabi(ag, QStringLiteral("/dijital/odemeler"));
    CevapSaati ozetCevabi(ag, QStringLiteral("/dijital/dashboard"));

    std::vector<double> ilk, yalinIlk, cevirme, yalinCevirme, ozet, yalinOzet;
    qint64 kayit = 0;
    int satir = 0, kart = 0;
    for (int tur = 0; tur < 5; ++tur) {
        // The last round's cached reads go at the next turn: each round reads anew.
        QTest::qWait(50);
        QWidget pencere;
        pencere.resize(1400, 860);
        auto *duzen = new QVBoxLayout(&pencere);
        duzen->setContentsMargins(0, 0, 0, 0);
        auto *e = new DijitalOdemelerEkrani(*o.oturum, QString(), 0);
        duzen->addWidget(e);
        KareGozcusu gozcu(&pencere);
        DijitalOdemelerDenetleyici &d = e->denetleyici();
        // The page's answer as the list takes it in: the moment the current query's page arrives.
        QObject::connect(&d, &DijitalOdemelerDenetleyici::degisti, &d, [&d, &odemeCevabi] {
            if (d.guncel() && !d.yukleniyor() && odemeCevabi.an < 0)
                odemeCevabi.an = simdi();
        });
        const auto hazir = [&] {
            return e->kart()->hal() == DpxListeKarti::Hal::liste && d.guncel() && !d.yukleniyor();
        };
        const double t = yerlesene(
            gozcu, [&] { pencere.show(); }, &odemeCevabi, hazir);
        if (t < 0) {
            std::fprintf(stderr,
                         "the first page was not painted (reply %.1f, frame %.1f, hal %d, guncel %d)\n",
                         odemeCevabi.an, gozcu.sonKare, int(e->kart()->hal()), int(d.guncel()));
            return 1;
        }
        ilk.push_back(t);
        YalinTablo yalin(pencere.size(), 8);
        yalinIlk.push_back(yalin.doldur(tabloMetinleri(e->kart()->tablo())));
        kayit = d.sonSayfa()->kayitSayisi;
        satir = e->kart()->tablo()->tabloModeli()->veriSatiriSayisi();
        if (tur < 4)
            continue;
        for (int s = 2; s <= 6; ++s) {
            const double c = yerlesene(
                gozcu, [&] { d.sayfayaGit(s); }, &odemeCevabi, hazir);
            if (c < 0) {
                std::fprintf(stderr, "page %d was not painted\n", s);
                return 1;
            }
            cevirme.push_back(c);
            yalinCevirme.push_back(yalin.doldur(tabloMetinleri(e->kart()->tablo())));
        }
    }
    for (int tur = 0; tur < 5; ++tur) {
        // The last round's cached reads go at the next turn: each round reads anew.
        QTest::qWait(50);
        QWidget pencere;
        pencere.resize(1400, 860);
        auto *duzen = new QVBoxLayout(&pencere);
        duzen->setContentsMargins(0, 0, 0, 0);
        auto *g = new DijitalGenelBakisEkrani(*o.oturum);
        duzen->addWidget(g);
        KareGozcusu gozcu(&pencere);
        const double t = yerlesene(
            gozcu, [&] { pencere.show(); }, &ozetCevabi, [&] { return g->musteriTablo() != nullptr; });
        if (t < 0) {
            std::fprintf(stderr, "the overview was not painted\n");
            return 1;
        }
        ozet.push_back(t);
        YalinTablo yalin(pencere.size(), 4);
        yalinOzet.push_back(yalin.doldur(tabloMetinleri(g->musteriTablo())));
        kart = g->musteriTablo()->tabloModeli()->veriSatiriSayisi();
    }
    std::printf("stand-in: %lld payments, %d rows a page; %d client rows on the overview\n", qlonglong(kayit),
                satir, kart);
    bool tamam = satirYaz("payments, first page", ilk, yalinIlk, 1);
    tamam = satirYaz("payments, page turned", cevirme, yalinCevirme, 1) && tamam;
    tamam = satirYaz("overview with client rows", ozet, yalinOzet, 2) && tamam;
    return tamam ? 0 : 2;
}
