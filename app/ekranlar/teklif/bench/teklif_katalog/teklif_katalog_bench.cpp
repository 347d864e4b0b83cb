// The quote catalogue against the stand-in started with 20,000 products, at 1400 × 860. It
// reports, each against a bare QTableView in a window of the same size given the same rows'
// texts in the same run:
// - the products tab's 500 rows: from the answer coming in (the reply finished, before it is
//   read) until the window's frame with the rows is painted, the event loop turning without naps
//   (aim: the median and the worst within one frame, 16.7 ms, of the bare table's);
// - the stand-in's search answer over the 20,000 products, from the search until the reply is in
//   (aim: median at most 20 ms);
// - a tab switched to brands and back to products: from each answer until its rows are painted
//   (aim: within two frames, 33.4 ms, median and worst).
// Runs without a display: QT_QPA_PLATFORM=offscreen.
//   teklif_katalog_bench [PNG file stem: the products tab at 1400 × 860 and 1100 × 700]
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/teklif/bench/teklif_bench_ortak.h"
#include "app/ekranlar/teklif/ek/katalog_ekrani.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "bench/olcum.h"
#include "bench/ortak/cevap_saati.h"
#include "bench/ortak/kare_olcumu.h"

#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <memory>
#include <vector>

using namespace tarvix;
using namespace tarvix::bench;
using namespace tarvix::test;

namespace {

constexpr double kAramaHedefi = 20;
constexpr int kTur = 20;

int olc(Kapsayici &kapsayici, const QString &resim) {
    std::unique_ptr<QWidget> w(ekranUret(kapsayici, QStringLiteral("/teklif/katalog")));
    auto *e = qobject_cast<TeklifKatalogEkrani *>(w.get());
    if (!e)
        return 1;
    e->resize(1400, 860);
    e->show();
    SzAkis &a = *e->akis();
    const auto hazir = [&](const char *sekme) {
        return !a.yukleniyor() && !a.mesgul() && a.veri() && e->sekme() == QLatin1String(sekme) &&
               e->tablo() && e->tablo()->isVisible();
    };
    if (!QTest::qWaitFor([&] { return hazir("urunler"); }, 60000) || e->satirlar().size() != 500) {
        std::fprintf(stderr, "the products did not come (%lld rows)\n", qlonglong(e->satirlar().size()));
        return 1;
    }
    CevapSaati cevap(kapsayici.al<HttpClient>().findChild<QNetworkAccessManager *>(),
                     QStringLiteral("/teklif-ek/katalog"));
    KareGozcusu gozcu(e);
    TeklifYalinTablo yalin(e->size(), e->tablo()->tabloModeli()->columnCount(), false);
    QTest::qWait(200);

    // The products read again as they stand (the 500 rows), then searched by one letter, each
    // answer timed to its painted rows and the bare table given the same rows.
    std::vector<double> satirlar, yalinSatirlar, arama;
    QLineEdit *kutu = e->aramaGirdisi()->alan();
    const char harfler[] = "aeinrlkmstyduobcgphz";
    for (int i = 0; i < kTur; ++i) {
        const QString metin = i % 2 ? QString(QLatin1Char(harfler[i])) : QString();
        kutu->setText(metin);
        const double bas = simdi();
        const double t = yerlesene(
            gozcu, [&] { e->ara(); }, &cevap, [&] { return hazir("urunler"); });
        if (t < 0) {
            std::fprintf(stderr, "the products for \"%s\" were not painted\n", qPrintable(metin));
            return 1;
        }
        if (!metin.isEmpty())
            arama.push_back(cevap.an - bas);
        satirlar.push_back(t);
        yalinSatirlar.push_back(yalin.cevir(tabloMetinleri(e->tablo()), true));
    }
    kutu->clear();
    if (!resim.isEmpty())
        ikiBoydaKaydet(e, resim);

    // Away to the brands and back, each answer to its painted rows.
    std::vector<double> sekmeler;
    for (int i = 0; i < kTur / 2; ++i)
        for (const char *s : {"markalar", "urunler"}) {
            const double t = yerlesene(
                gozcu, [&] { e->sekmeSec(QLatin1String(s)); }, &cevap, [&] { return hazir(s); });
            if (t < 0) {
                std::fprintf(stderr, "the tab %s was not painted\n", s);
                return 1;
            }
            sekmeler.push_back(t);
        }

    bool tamam =
        kareSatiriYaz("500 products, answer to rows", satirlar, yalinSatirlar, 1, "bare QTableView", 34);
    const bool aramaTamam = ortanca(arama) <= kAramaHedefi;
    std::printf("%-34s median %6.2f ms, worst %6.2f ms   [aim: median at most %.0f ms] %s\n",
                "stand-in's search, to the reply", ortanca(arama), enKotu(arama), kAramaHedefi,
                aramaTamam ? "met" : "NOT MET");
    const bool sekmeTamam = ortanca(sekmeler) <= 2 * kKare && enKotu(sekmeler) <= 2 * kKare;
    std::printf("%-34s median %6.2f ms, worst %6.2f ms   [aim: within two frames, %.1f ms] %s\n",
                "tab away and back, answer to rows", ortanca(sekmeler), enKotu(sekmeler), 2 * kKare,
                sekmeTamam ? "met" : "NOT MET");
    tamam = tamam && aramaTamam && sekmeTamam;
    return tamam ? 0 : 2;
}

} // namespace

int main(int argc, char **argv) {
    return teklifBenchiniKos(argc, argv, {QStringLiteral("--teklif-katalog"), QStringLiteral("20000")}, olc);
}
