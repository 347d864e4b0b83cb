// The quote list against the stand-in started with 20,000 quotes, 100 rows a page, at 1400 × 860.
// It reports, each against a bare QTableView in a window of the same size given the same rows'
// texts in the same run (the aim of the page turn and the search's rows: the median within 1.5×
// the bare table's; of the keystroke: within one frame, 16.7 ms, of it, median and worst):
// - a page turn: from the list's answer coming in (the reply finished, before it is read) until
//   the window's frame with the new rows is painted, the event loop turning without naps;
// - a keystroke in the search box until its frame is painted (the bare window: a QLineEdit over
//   the table), and the search's answer until its rows are painted;
// - the memory the process holds after 1,000 page turns (the pages turned in a ring), against
//   after the first page (the aim: within 10 %) and against after the first 20 turns (the aim:
//   within 2 %: what a turn leaves behind, a page's rows, replies or texts kept, grows in a
//   straight line, where the caches a table fills are full by then); and the stand-in's answer
//   to a page, from the turn to the reply.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
//   teklif_liste_bench [PNG file stem: the list after its last turn, at 1400 × 860 and 1100 × 700]
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/teklif/bench/teklif_bench_ortak.h"
#include "app/ekranlar/teklif/liste/teklif_liste_denetleyici.h"
#include "app/ekranlar/teklif/liste/teklif_liste_ekrani.h"
#include "app/ekranlar/teklif/liste/teklif_zincir_paneli.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/denetimli_depo.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "bench/olcum.h"
#include "bench/ortak/cevap_saati.h"
#include "bench/ortak/kare_olcumu.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <memory>
#include <vector>

using namespace tarvix;
using namespace tarvix::bench;
using namespace tarvix::test;

namespace {

constexpr double kHedefOran = 1.5;
// A working day's turns; the list's pages are turned in a ring, since it has about 220.
constexpr int kCevirme = 1000;
// The turns after which the caches that a table fills are full: the reference of the growth.
constexpr int kIlkCevirme = 20;
constexpr double kBuyumeSiniri = 0.02;
// The memory is also read every so many turns, to show how it goes.
constexpr int kAra = 100;

// The list's median against the bare table's, as a ratio.
bool oranYaz(const char *ad, const std::vector<double> &liste, const std::vector<double> &yalin) {
    const double oran = ortanca(yalin) > 0 ? ortanca(liste) / ortanca(yalin) : 0;
    const bool tamam = oran <= kHedefOran;
    std::printf("%-30s median %6.2f ms, worst %6.2f ms   bare QTableView median %6.2f ms, worst %6.2f ms"
                "   %.2fx [aim: %.1fx] %s\n",
                ad, ortanca(liste), enKotu(liste), ortanca(yalin), enKotu(yalin), oran, kHedefOran,
                tamam ? "met" : "NOT MET");
    std::fflush(stdout);
    return tamam;
}

int olc(Kapsayici &kapsayici, const QString &resim) {
    std::unique_ptr<QWidget> w(ekranUret(kapsayici, QStringLiteral("/teklif/teklifler?boyut=100")));
    auto *e = qobject_cast<TeklifListeEkrani *>(w.get());
    if (!e)
        return 1;
    e->resize(1400, 860);
    e->show();
    TeklifListeDenetleyici &d = *e->denetleyici();
    const auto hazir = [&] {
        return d.guncel() && !d.yukleniyor() && e->kart()->hal() == DpxListeKarti::Hal::liste;
    };
    if (!QTest::qWaitFor(hazir, 60000) || d.satirlar().size() != 100) {
        std::fprintf(stderr, "the first page did not come\n");
        return 1;
    }
    std::printf("stand-in: %d quotes in the list, 100 a page\n", d.sonSayfa()->toplam);
    CevapSaati cevap(kapsayici.al<HttpClient>().findChild<QNetworkAccessManager *>(),
                     QStringLiteral("/teklif/belgeler"));
    KareGozcusu gozcu(e);
    TeklifYalinTablo yalin(e->size(), 8, true);
    const std::vector<QStringList> ilkSayfa = tabloMetinleri(e->kart()->tablo());
    yalin.doldur(ilkSayfa);
    QTest::qWait(200);
    // The bare window's first repaint of changed cells (its first show paints it whole) leaves
    // Qt's raster engine holding the spans of that region's clip, about 2 MiB for its hundreds of
    // cell rectangles, kept and reused by every later repaint. It is the reference's own, once, so
    // it is paid before the baseline rather than counted as the list's growth.
    yalin.cevir(std::vector<QStringList>(ilkSayfa.rbegin(), ilkSayfa.rend()));
    yalin.cevir(ilkSayfa);
    std::vector<double> liste, yalinSure, sunucu, okuma, kareler, ara;
    // Every turn's figures get their room before the baselines: grown as they come, they would
    // count 40 KB and more of the bench's own against the list.
    for (std::vector<double> *v : {&liste, &yalinSure, &sunucu, &okuma, &kareler})
        v->reserve(kCevirme);
    QTest::qWait(200);
    const double once = ayrilanBayt();

    // After the screen's own answer to the controller: the page read and its rows handed over.
    double verildi = -1;
    QObject::connect(&d, &SayfaliListeTemeli::degisti, e, [&] {
        if (verildi < 0 && d.guncel() && !d.yukleniyor())
            verildi = simdi();
    });
    // The test store writes down every read, and the session's token is read for every request:
    // that log is the bench's own, not the list's, and would grow by a line a turn.
    auto *depo = dynamic_cast<DenetimliDepo *>(&kapsayici.al<KorumaliDepo>());
    double ilkTurlar = 0;
    const int sayfaSayisi = std::max(2, (d.sonSayfa()->toplam + 99) / 100);
    for (int i = 0; i < kCevirme; ++i) {
        const int sayfa = 2 + i % (sayfaSayisi - 1);
        if (depo)
            depo->islemler.clear();
        const double bas = simdi();
        const int onceki = gozcu.kareler;
        verildi = -1;
        const double t = yerlesene(
            gozcu, [&] { d.sayfayaGit(sayfa); }, &cevap,
            [&] { return hazir() && d.sonSayfa()->sayfa == sayfa; });
        if (t < 0 || d.sonSayfa()->sayfa != sayfa) {
            std::fprintf(stderr, "page %d was not painted\n", sayfa);
            return 1;
        }
        sunucu.push_back(cevap.an - bas);
        okuma.push_back(verildi - cevap.an);
        kareler.push_back(gozcu.kareler - onceki);
        liste.push_back(t);
        yalinSure.push_back(yalin.cevir(tabloMetinleri(e->kart()->tablo())));
        if ((i + 1) % kIlkCevirme == 0 && i + 1 < kCevirme &&
            ((i + 1) == kIlkCevirme || (i + 1) % kAra == 0)) {
            QTest::qWait(200);
            ara.push_back(ayrilanBayt());
            if (i + 1 == kIlkCevirme)
                ilkTurlar = ara.back();
        }
    }
    QTest::qWait(200);
    const double sonra = ayrilanBayt();
    // What the turns left on the window.
    if (!resim.isEmpty())
        ikiBoydaKaydet(e, resim);

    // Each round a letter typed into the empty box: its frame, then the search's answer until
    // its rows are painted; the box emptied again, the list back on its first page, untimed.
    QLineEdit *kutu = e->findChild<DpxGirdi *>(QStringLiteral("teklif-arama"))->alan();
    kutu->setFocus();
    std::vector<double> tus, yalinTus, arama, yalinArama;
    for (const char harf : QByteArrayLiteral("aeinrlkmstyduob")) {
        if (!harf)
            break;
        const QString aranan = QString(QLatin1Char(harf));
        tus.push_back(yerlesene(gozcu, [&] { QTest::keyClick(kutu, harf); }));
        const double t = yerlesene(
            gozcu, [] {}, &cevap, [&] { return hazir() && d.sorgu().q == aranan && d.guncel(); });
        if (t < 0 || d.sorgu().q != aranan) {
            std::fprintf(stderr, "the search for %c was not painted\n", harf);
            return 1;
        }
        arama.push_back(t);
        yalinTus.push_back(yalin.tus(harf));
        yalinArama.push_back(yalin.cevir(tabloMetinleri(e->kart()->tablo())));
        yalin.temizle();
        QTest::keyClick(kutu, Qt::Key_Backspace);
        if (!QTest::qWaitFor([&] { return hazir() && d.sorgu().q.isEmpty(); }, 20000)) {
            std::fprintf(stderr, "the list did not come back after the search for %c\n", harf);
            return 1;
        }
        QTest::qWait(50);
    }

    bool tamam = oranYaz("page turn, reply to rows", liste, yalinSure);
    std::printf(
        "    of which the reply read and the rows handed to the table %.2f ms (median); %.0f frames a "
        "turn\n",
        ortanca(okuma), ortanca(kareler));
    tamam = kareSatiriYaz("search keystroke's frame", tus, yalinTus, 1, "bare QTableView", 30) && tamam;
    tamam = oranYaz("search, reply to rows", arama, yalinArama) && tamam;
    const bool bellek = sonra <= once * 1.10;
    const bool buyumez = sonra <= ilkTurlar * (1 + kBuyumeSiniri);
    std::printf("memory after %d page turns: %.1f MiB against %.1f MiB after the first page (%+.1f %%)   "
                "[aim: within 10 %%] %s\n",
                kCevirme, sonra / 1048576.0, once / 1048576.0, (sonra / once - 1) * 100,
                bellek ? "met" : "NOT MET");
    std::printf("memory after %d page turns: %.2f MiB against %.2f MiB after the first %d (%+.1f %%)   "
                "[aim: within %.0f %%] %s\n",
                kCevirme, sonra / 1048576.0, ilkTurlar / 1048576.0, kIlkCevirme,
                (sonra / ilkTurlar - 1) * 100, kBuyumeSiniri * 100, buyumez ? "met" : "NOT MET");
    std::printf("    after");
    for (size_t k = 0; k < ara.size(); ++k)
        std::printf(" %zu: %.2f MiB", k == 0 ? size_t(kIlkCevirme) : k * kAra, ara[k] / 1048576.0);
    std::printf(" turns\n");
    std::printf("stand-in's page of 100 from the turn to the reply: median %.1f ms, worst %.1f ms\n",
                ortanca(sunucu), enKotu(sunucu));
    return tamam && bellek && buyumez ? 0 : 2;
}

} // namespace

int main(int argc, char **argv) {
    return teklifBenchiniKos(argc, argv, {QStringLiteral("--teklif-sayisi"), QStringLiteral("20000")}, olc);
}
