// The agency's payments and overview against the stand-in started with its big run (5,000
// payments, 200 clients), at 1400 × 860, the stand-in in the process. It reports, each against a
// bare QTableView in a window of the same size given the same rows' texts in the same run:
// - a page of payments (the server's page size, the largest there is): from the page's answer
//   coming in until the window's frame with the rows is painted, for the first page (aim: within
//   one frame, 16.7 ms, median and worst) and for each of the next five pages turned (aim: the
//   median within 1.5 times the bare table's, no pass of the event loop over 16 ms);
// - the overview with a row per active client (200): from the overview's answer until its frame
//   with the client rows is painted (aim: within two frames).
// Each path and each bare reference is shown to paint; one that paints nothing fails the run.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
//   dijital_odemeler_bench
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/dijital/genel/dijital_genel_bakis_ekrani.h"
#include "app/ekranlar/dijital/odeme/dijital_odemeler_ekrani.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "bench/ortak/kare_olcumu.h"
#include "bench/ortak/olcum_oturumu.h"
#include "tests/destek/demo_oturumu.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::test;
using namespace tarvix::bench;

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    const auto o = olcumOturumu([](demo::DemoSunucuAyarlari &a) { a.dijitalBuyuk = true; });
    if (!o)
        return 1;
    QNetworkAccessManager *ag = o->oturum->al<HttpClient>().findChild<QNetworkAccessManager *>();
    CevapSaati odemeCevabi(ag, QStringLiteral("/dijital/odemeler"));
    CevapSaati ozetCevabi(ag, QStringLiteral("/dijital/dashboard"));

    std::vector<double> ilk, yalinIlk, cevirme, yalinCevirme, ozet, yalinOzet;
    qint64 kayit = 0;
    int satir = 0, kart = 0;
    // The paints each path and its bare reference received while timed.
    int boyama = 0, yalinBoyama = 0, ozetBoyama = 0, yalinOzetBoyama = 0;
    // The longest the UI thread was held while a page was turned.
    double cevirmeDuragi = 0;
    for (int tur = 0; tur < 5; ++tur) {
        // The last round's cached reads go at the next turn: each round reads anew.
        QTest::qWait(50);
        QWidget pencere;
        pencere.resize(1400, 860);
        auto *duzen = dpxDikeyDuzen(&pencere);
        auto *e = new DijitalOdemelerEkrani(*o->oturum, QString(), 0);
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
        const int b0 = gozcu.boyamalar;
        const double t = cevaptanYerlesene(
            gozcu, [&] { pencere.show(); }, &odemeCevabi, hazir);
        boyama += gozcu.boyamalar - b0;
        if (t < 0) {
            std::fprintf(stderr,
                         "the first page was not painted (reply %.1f, frame %.1f, hal %d, guncel %d)\n",
                         odemeCevabi.an, gozcu.sonKare, int(e->kart()->hal()), int(d.guncel()));
            return 1;
        }
        ilk.push_back(t);
        YalinTablo yalin(pencere.size(), 8);
        int y0 = yalin.boyamalar();
        yalinIlk.push_back(yalin.doldur(tabloMetinleri(e->kart()->tablo())));
        yalinBoyama += yalin.boyamalar() - y0;
        kayit = d.sonSayfa()->kayitSayisi;
        satir = e->kart()->tablo()->tabloModeli()->veriSatiriSayisi();
        if (tur < 4)
            continue;
        for (int s = 2; s <= 6; ++s) {
            const int c0 = gozcu.boyamalar;
            const double c = duraginiTut(cevirmeDuragi, [&] {
                return cevaptanYerlesene(
                    gozcu, [&] { d.sayfayaGit(s); }, &odemeCevabi, hazir);
            });
            boyama += gozcu.boyamalar - c0;
            if (c < 0) {
                std::fprintf(stderr, "page %d was not painted\n", s);
                return 1;
            }
            cevirme.push_back(c);
            y0 = yalin.boyamalar();
            yalinCevirme.push_back(yalin.doldur(tabloMetinleri(e->kart()->tablo())));
            yalinBoyama += yalin.boyamalar() - y0;
        }
    }
    for (int tur = 0; tur < 5; ++tur) {
        // The last round's cached reads go at the next turn: each round reads anew.
        QTest::qWait(50);
        QWidget pencere;
        pencere.resize(1400, 860);
        auto *duzen = dpxDikeyDuzen(&pencere);
        auto *g = new DijitalGenelBakisEkrani(*o->oturum);
        duzen->addWidget(g);
        KareGozcusu gozcu(&pencere);
        const int b0 = gozcu.boyamalar;
        const double t = cevaptanYerlesene(
            gozcu, [&] { pencere.show(); }, &ozetCevabi, [&] { return g->musteriTablo() != nullptr; });
        ozetBoyama += gozcu.boyamalar - b0;
        if (t < 0) {
            std::fprintf(stderr, "the overview was not painted\n");
            return 1;
        }
        ozet.push_back(t);
        YalinTablo yalin(pencere.size(), 4);
        const int y0 = yalin.boyamalar();
        yalinOzet.push_back(yalin.doldur(tabloMetinleri(g->musteriTablo())));
        yalinOzetBoyama += yalin.boyamalar() - y0;
        kart = g->musteriTablo()->tabloModeli()->veriSatiriSayisi();
    }
    std::printf("stand-in: %lld payments, %d rows a page; %d client rows on the overview\n", qlonglong(kayit),
                satir, kart);
    // A bare turn that painted nothing timed -1; each series must hold painted turns only.
    const auto boyandi = [](const std::vector<double> &v) {
        return std::none_of(v.begin(), v.end(), [](double t) { return t < 0; });
    };
    bool tamam = boyamaSatiriYaz("payments", boyama);
    tamam = boyamaSatiriYaz("payments, bare", yalinBoyama) && tamam;
    tamam = boyamaSatiriYaz("overview", ozetBoyama) && tamam;
    tamam = boyamaSatiriYaz("overview, bare", yalinOzetBoyama) && tamam;
    tamam = boyandi(yalinIlk) && boyandi(yalinCevirme) && boyandi(yalinOzet) && tamam;
    tamam = kareSatiriYaz("payments, first page", ilk, yalinIlk, 1) && tamam;
    tamam = oranSatiriYaz("payments, page turned", cevirme, yalinCevirme, cevirmeDuragi) && tamam;
    tamam = kareSatiriYaz("overview with client rows", ozet, yalinOzet, 2) && tamam;
    return tamam ? 0 : 2;
}
