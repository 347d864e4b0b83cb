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
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/teklif/ek/katalog_ekrani.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/surecli_demo_oturumu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "bench/olcum.h"
#include "bench/ortak/cevap_saati.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>
#include <vector>

namespace tarvix {
ModulKaydi teklifKaydi();
}

using namespace tarvix;
using namespace tarvix::bench;
using namespace tarvix::test;

namespace {

constexpr double kAramaHedefi = 20;
constexpr int kTur = 20;

// The bare reference: a QTableView in a window of the given size; a turn sets every cell's text.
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
    double cevir(const std::vector<QStringList> &satirlar) {
        return yerlesene(*gozcu_, [&] {
            model_.setRowCount(0);
            model_.setRowCount(int(satirlar.size()));
            for (int r = 0; r < int(satirlar.size()); ++r)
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
    std::vector<QStringList> satirlar;
    if (!tablo)
        return satirlar;
    const DpxTabloModeli *m = tablo->tabloModeli();
    for (int r = 0; r < m->veriSatiriSayisi(); ++r) {
        QStringList hucreler;
        for (int c = 0; c < m->columnCount(); ++c)
            hucreler << m->hucre(r, c).metinHali();
        satirlar.push_back(hucreler);
    }
    return satirlar;
}

bool farkYaz(const char *ad, const std::vector<double> &liste, const std::vector<double> &yalin, double pay) {
    const bool tamam = ortanca(liste) - ortanca(yalin) <= pay && enKotu(liste) - enKotu(yalin) <= pay;
    std::printf("%-34s median %6.2f ms, worst %6.2f ms   bare QTableView median %6.2f ms, worst %6.2f ms"
                "   [aim: within %.1f ms] %s\n",
                ad, ortanca(liste), enKotu(liste), ortanca(yalin), enKotu(yalin), pay,
                tamam ? "met" : "NOT MET");
    std::fflush(stdout);
    return tamam;
}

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
    YalinTablo yalin(e->size(), e->tablo()->tabloModeli()->columnCount());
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
        yalinSatirlar.push_back(yalin.cevir(tabloMetinleri(e->tablo())));
    }
    kutu->clear();
    if (!resim.isEmpty()) {
        const auto kaydet = [e](const QString &ad) {
            e->screen()->grabWindow(e->winId()).copy(QRect(QPoint(0, 0), e->size())).save(ad);
        };
        kaydet(resim + QStringLiteral("-1400.png"));
        e->resize(1100, 700);
        QTest::qWait(300);
        kaydet(resim + QStringLiteral("-1100.png"));
        e->resize(1400, 860);
        QTest::qWait(300);
    }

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

    bool tamam = farkYaz("500 products, answer to rows", satirlar, yalinSatirlar, kKare);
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    // No blinking cursor in the search box: its frames would land in the measured ones.
    QApplication::setCursorFlashTime(0);
    SurecliDemoOturumu ortam;
    if (!ortam.kur({QStringLiteral("--teklif-katalog"), QStringLiteral("20000")}, 60000,
                   [](Kapsayici &k) { modulListesiniKoy(k, {teklifKaydi()}); }))
        return 1;
    AuthOrtami &auth = *ortam.auth;
    YerelAyar::instance().yukle();
    return olc(auth.kapsayici, argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
}
