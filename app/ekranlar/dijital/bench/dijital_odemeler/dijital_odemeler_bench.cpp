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
        const double t = cevaptanYerlesene(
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
            const double c = cevaptanYerlesene(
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
        auto *duzen = dpxDikeyDuzen(&pencere);
        auto *g = new DijitalGenelBakisEkrani(*o->oturum);
        duzen->addWidget(g);
        KareGozcusu gozcu(&pencere);
        const double t = cevaptanYerlesene(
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
    bool tamam = kareSatiriYaz("payments, first page", ilk, yalinIlk, 1);
    tamam = kareSatiriYaz("payments, page turned", cevirme, yalinCevirme, 1) && tamam;
    tamam = kareSatiriYaz("overview with client rows", ozet, yalinOzet, 2) && tamam;
    return tamam ? 0 : 2;
}
