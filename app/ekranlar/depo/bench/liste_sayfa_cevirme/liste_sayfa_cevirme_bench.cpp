// A page turn of a list on the paged-list frame, as the user waits for it once the page is at
// hand (the request is the stand-in's, timed by app/ekranlar/depo/bench/depo_urunler and
// bench/demo_sunucu_sayfalari): from the turn until the window's frame with the new rows is
// painted, the event loop turning without naps. For each list, a bare QTableView over a
// QStandardItemModel in a window of the same size is given the same rows' texts in the same run,
// and the ratio is printed beside its aim.
//   - the warehouse product list at 1400 × 860 against the stand-in's 50,000 cards, 25 and 100
//     rows a page, the pages read once and watched, so a turn finds its page cached;
//   - the kit table alone (DpxTablo with its rows made when shown), the frame every list draws on,
//     in a scroll area as a screen's page holds it.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
//   liste_sayfa_cevirme_bench [PNG file to save the product list to after its last turn]
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/depo/urunler/depo_urunler_ekrani.h"
#include "app/ekranlar/depo/urunler/urun_saglayicilar.h"
#include "app/ekranlar/depo/urunler/urunler_denetleyici.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "bench/ortak/kare_olcumu.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace tarvix {
ModulKaydi depoKaydi();
}

using namespace tarvix;
using namespace tarvix::test;
using namespace tarvix::bench;

namespace {

constexpr double kHedefOran = 1.5;
constexpr int kCevirme = 40;

QString sayi(double v) {
    return QString::number(v, 'f', 2);
}

// The texts a product row shows, cell by cell.
QStringList urunMetinleri(const UrunSatiri &u) {
    QString depolar;
    for (const KartDepoBakiyesi &b : u.depolar)
        depolar += b.depoAd + QLatin1Char(' ') + sayi(b.miktar) + QLatin1Char('\n');
    return {u.ad + QLatin1Char('\n') + u.kod,
            u.barkod,
            u.kategori,
            u.marka,
            sayi(u.mevcutMiktar) + u.birim,
            sayi(u.minStok),
            sayi(u.birimMaliyet),
            depolar.trimmed(),
            u.pasif ? QStringLiteral("Pasif") : QStringLiteral("Aktif")};
}

void satirYaz(const char *ad, double liste, double yalin) {
    const double oran = yalin > 0 ? liste / yalin : 0;
    std::printf("%-34s %7.2f ms   bare QTableView %6.2f ms   ratio %.2f  [aim <= %.1f] %s\n", ad, liste,
                yalin, oran, kHedefOran, oran <= kHedefOran ? "met" : "NOT MET");
    std::fflush(stdout);
}

int urunListesi(Kapsayici &kapsayici, const QString &resim) {
    for (int boyut : {25, 100}) {
        const QString rota = QStringLiteral("/depo/urunler?adet=") + QString::number(boyut);
        std::unique_ptr<QWidget> w(ekranUret(kapsayici, rota));
        auto *e = qobject_cast<DepoUrunlerEkrani *>(w.get());
        if (!e)
            return 1;
        e->resize(1400, 860);
        e->show();
        UrunlerDenetleyici &d = e->denetleyici();
        if (!QTest::qWaitFor([&] { return d.sonListe() && !d.yukleniyor() && d.baslik(); }, 20000))
            return 1;
        // Six pages read once and watched, so that every turn finds its page at hand.
        std::vector<UrunListesiSaglayici::Izleme> izlemeler;
        std::vector<UrunSorgusu> sorgular;
        for (int s = 1; s <= 6; ++s) {
            sorgular.push_back(d.sorgu().kopya({.sayfa = s}));
            izlemeler.push_back(urunListesiProvider(kapsayici).izle(sorgular.back()));
        }
        if (!QTest::qWaitFor(
                [&] {
                    return std::all_of(izlemeler.begin(), izlemeler.end(),
                                       [](const auto &i) { return i.durum().deger.has_value(); });
                },
                20000))
            return 1;
        std::vector<std::vector<QStringList>> metinler;
        for (const auto &i : izlemeler) {
            metinler.emplace_back();
            for (const UrunSatiri &u : i.durum().deger->items)
                metinler.back().push_back(urunMetinleri(u));
        }

        KareGozcusu gozcu(e);
        YalinTablo yalin(e->size(), int(metinler.front().front().size()));
        std::vector<double> liste, yalinSure, cagri, kareler;
        for (int i = 0; i < kCevirme; ++i) {
            const size_t s = size_t(1 + i % 5);
            const int once = gozcu.kareler;
            liste.push_back(yerlesene(gozcu, [&] {
                QElapsedTimer saat;
                saat.start();
                d.filtrele(sorgular[s]);
                cagri.push_back(double(saat.nsecsElapsed()) / 1e6);
            }));
            kareler.push_back(double(gozcu.kareler - once));
            yalinSure.push_back(yalin.cevir(metinler[s]));
        }
        char ad[64];
        if (!resim.isEmpty() && boyut == 25)
            e->grab().save(resim);
        std::snprintf(ad, sizeof ad, "product list, %d rows a page", boyut);
        satirYaz(ad, ortanca(liste), ortanca(yalinSure));
        std::printf("    of which the turn's own call (rows made, before layout and paint) %.2f ms; %.0f "
                    "frames a turn\n",
                    ortanca(cagri), ortanca(kareler));
    }
    return 0;
}

// The kit table alone: nine columns of texts, the page's rows set as cells, in a scroll area
// of the window's size.
void kitTablosu(int boyut) {
    QList<DpxSutun> sutunlar;
    for (int c = 0; c < 9; ++c)
        sutunlar << (c == 0 ? DpxSutun::esnek(QStringLiteral("Ürün"), 30)
                            : DpxSutun::esnek(QStringLiteral("Sütun %1").arg(c), 10));
    QWidget pencere;
    auto *duzen = new QVBoxLayout(&pencere);
    duzen->setContentsMargins(0, 0, 0, 0);
    // The table does not scroll itself: a screen's page scrolls it, as here. Left bare in the
    // window, 100 rows would grow the window to 3,700 px and every row would be painted.
    auto *kaydirma = new QScrollArea;
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setWidgetResizable(true);
    auto *tablo = new DpxTablo(sutunlar, 1080);
    kaydirma->setWidget(tablo);
    duzen->addWidget(kaydirma);
    pencere.resize(1400, 860);
    pencere.show();
    KareGozcusu gozcu(&pencere);
    std::vector<std::vector<QStringList>> sayfalar(6);
    for (int s = 0; s < 6; ++s)
        for (int r = 0; r < boyut; ++r) {
            QStringList hucreler{QStringLiteral("Ürün %1 uzunca bir ürün adı").arg(s * boyut + r)};
            for (int c = 1; c < 9; ++c)
                hucreler << QStringLiteral("%1-%2").arg(s * boyut + r).arg(c);
            sayfalar[size_t(s)].push_back(hucreler);
        }
    YalinTablo yalin(pencere.size(), 9);
    std::vector<double> kit, yalinSure;
    for (int i = 0; i < kCevirme; ++i) {
        const auto &sayfa = sayfalar[size_t(i % 6)];
        kit.push_back(yerlesene(gozcu, [&] {
            QList<DpxSatir> satirlar;
            satirlar.reserve(qsizetype(sayfa.size()));
            for (const QStringList &h : sayfa) {
                DpxSatir s;
                for (const QString &m : h)
                    s << DpxHucre(m);
                satirlar << std::move(s);
            }
            tablo->satirlariAyarla(std::move(satirlar));
        }));
        yalinSure.push_back(yalin.cevir(sayfa));
    }
    char ad[64];
    std::snprintf(ad, sizeof ad, "kit table, %d rows a page", boyut);
    satirYaz(ad, ortanca(kit), ortanca(yalinSure));
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    GeciciVeriKlasoru gecici;
    std::printf("liste_sayfa_cevirme: a page turn until its frame is painted, median of %d, %s\n", kCevirme,
                qPrintable(QGuiApplication::platformName()));
    kitTablosu(25);
    kitTablosu(100);

    DemoSunucuSureci sunucu;
    if (!sunucu.baslat({QStringLiteral("--depo-urun-sayisi"), QStringLiteral("50000")}, 60000)) {
        std::fprintf(stderr, "stand-in did not start: %s\n", qPrintable(sunucu.hata()));
        return 1;
    }
    AuthOrtami auth(sunucu.apiAdresi());
    modulListesiniKoy(auth.kapsayici, {depoKaydi()});
    if (!bekle(auth.notifier().login(QStringLiteral("demo@tarvix.local"), QStringLiteral("Demo1234!")),
               20000)) {
        std::fprintf(stderr, "sign-in failed\n");
        return 1;
    }
    YerelAyar::instance().yukle();
    return urunListesi(auth.kapsayici, argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
}
