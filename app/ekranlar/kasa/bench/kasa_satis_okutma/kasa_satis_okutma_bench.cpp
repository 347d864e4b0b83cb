// The whole sale screen against the stand-in started with a generated catalogue
// (--kasa-urun-sayisi N, default 100,000), signed in as the demo owner, in a 1400x860 window:
// - how long the catalogue takes to load from the stand-in into the till's copy, the memory the
//   process holds once it has settled, the catalogue file written (bench/kasa_satis_okutma.sh
//   compares it with the demo's small catalogue), and its peak from the screen's making to then;
// - the first scan after loading, then scans from the Enter that ends a 13-digit burst in the
//   reader field to the basket line painted (median, 99th percentile, worst); half add a new
//   line, half add to a line the basket holds;
// - search as you type: each key of Turkish queries to the painted grid, the first key typed
//   after the catalogue loaded and the first key of each new query apart;
// - scans while a full refresh of the catalogue runs, and the memory's peak meanwhile;
// - the longest the UI thread kept its event loop from turning while the catalogue loaded and
//   settled, and during the refresh (a timer due every millisecond);
// - the same scans and keys in a bare Qt window of the same run, the yardstick of the ratios; the
//   search on the two in turn, query by query.
// Prints a human line per measure and one "olcum" line with every figure for the script.
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_okuyucu_seridi.h"
#include "app/ekranlar/kasa/kasa_satis_ekrani.h"
#include "app/ekranlar/kasa/kasa_sepet_paneli.h"
#include "app/ekranlar/kasa/kasa_urun_izgarasi.h"
#include "app/ekranlar/kasa/kasa_urun_onbellegi.h"
#include "app/kit/dpx_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/boyama_sayaci.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "bench/olcum.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHBoxLayout>
#include <QHash>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QRandomGenerator>
#include <QStringListModel>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tarvix;
using namespace tarvix::bench;
using namespace tarvix::test;

namespace {

// Resident and peak resident size in KiB.
std::pair<qint64, qint64> bellek() {
    QFile f(QStringLiteral("/proc/self/status"));
    qint64 rss = 0, tepe = 0;
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &satir : f.readAll().split('\n')) {
            if (satir.startsWith("VmRSS:"))
                rss = satir.mid(6).trimmed().split(' ').first().toLongLong();
            else if (satir.startsWith("VmHWM:"))
                tepe = satir.mid(6).trimmed().split(' ').first().toLongLong();
        }
    return {rss, tepe};
}

// The longest the UI thread kept the event loop from turning: a timer due every millisecond,
// and the longest gap between two of its ticks (a load's or a refresh's work on the UI thread).
class Nabiz : public QObject {
public:
    Nabiz() {
        zamanlayici_.setTimerType(Qt::PreciseTimer);
        zamanlayici_.setInterval(1);
        connect(&zamanlayici_, &QTimer::timeout, this, [this] {
            enUzun_ = std::max(enUzun_, gecenMs(son_));
            son_.start();
        });
    }
    void baslat() {
        enUzun_ = 0;
        son_.start();
        zamanlayici_.start();
    }
    double bitir() {
        zamanlayici_.stop();
        return std::max(enUzun_, gecenMs(son_));
    }

private:
    QTimer zamanlayici_;
    QElapsedTimer son_;
    double enUzun_ = 0;
};

// Starts the peak resident size (VmHWM) again from the resident size now.
void tepeyiSifirla() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (!f.open(QIODevice::WriteOnly) || f.write("5") != 1)
        std::fprintf(stderr, "the peak could not be reset: the peaks cover the whole run\n");
}

// Runs the event loop until nothing is left to do now (posted events, paints).
void bosalt() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    const int kUrun = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    GeciciVeriKlasoru gecici;
    DemoSunucuSureci sunucu;
    QStringList argumanlar;
    if (kUrun > 0)
        argumanlar << QStringLiteral("--kasa-urun-sayisi") << QString::number(kUrun);
    if (!sunucu.baslat(argumanlar, 60000)) {
        std::fprintf(stderr, "stand-in did not start: %s\n", qPrintable(sunucu.hata()));
        return 1;
    }
    AuthOrtami auth(sunucu.apiAdresi());
    AuthNotifier &giris = auth.notifier();
    if (!bekle(giris.login(QStringLiteral("demo@tarvix.local"), QStringLiteral("Demo1234!")), 20000)) {
        std::fprintf(stderr, "sign-in failed\n");
        return 1;
    }
    YerelAyar::instance().yukle();
    Kapsayici oturum(auth.kapsayici, nullptr);
    const auto [oncekiRss, oncekiTepe] = bellek();
    tepeyiSifirla();

    QWidget pencere;
    pencere.resize(1400, 860);
    auto *dizi = dpxDikeyDuzen(&pencere);
    QElapsedTimer yukleme;
    yukleme.start();
    auto *ekran = new KasaSatisEkrani(oturum, false, &pencere);
    dizi->addWidget(ekran);
    pencere.show();
    QApplication::setActiveWindow(&pencere);
    KasaSatisDenetleyici *d = ekran->denetleyici();
    KasaUrunOnbellegi *onbellek = d->onbellek();
    // From the screen's first frame on: the catalogue's work on the UI thread, not the screen's making.
    donguyleBekle([&] { return pencere.isVisible() && ekran->isVisible(); }, 5000);
    bosalt();
    Nabiz nabiz;
    nabiz.baslat();
    if (!donguyleBekle([&] { return d->oturumYuklendi() && onbellek->sonBasari() && !onbellek->senkronda(); },
                       600000)) {
        std::fprintf(stderr, "the catalogue did not load\n");
        return 1;
    }
    const double yuklemeMs = gecenMs(yukleme);
    const int adet = onbellek->adet();
    // The catalogue file's write (in the background), the first frames.
    donguyleBekle([] { return false; }, 5000);
    bosalt();
    const double yuklemeDuraklamasi = nabiz.bitir();
    const auto [rss, tepe] = bellek();
    std::printf(
        "%d products loaded from the stand-in in %.0f ms; resident %lld KiB (peak during the load %lld, "
        "%.2fx), %lld KiB above the signed-in process\n",
        adet, yuklemeMs, qlonglong(rss), qlonglong(tepe), double(tepe) / double(rss),
        qlonglong(rss - oncekiRss));
    std::printf("%-46s %6.2f ms\n", "the longest stall of the UI thread meanwhile", yuklemeDuraklamasi);

    QLineEdit *alan = ekran->seritt()->alan();
    AgacBoyamaSayaci sepetBoyasi(ekran->sepetPaneli());
    AgacBoyamaSayaci izgaraBoyasi(ekran->izgara()->viewport());

    // Every product's barcode, in id order.
    std::vector<QString> kodlar;
    for (const KasaUrun &u : onbellek->tumu())
        if (u.barkod.size() == 13 && !u.tartili && u.fiyatTanimli && u.fiyat > 0 && u.barkodlar.isEmpty() &&
            onbellek->barkodAdaylari(u.barkod).size() == 1)
            kodlar.push_back(u.barkod);
    std::sort(kodlar.begin(), kodlar.end());
    if (kodlar.empty())
        return 1;

    QRandomGenerator r(27);
    // One scan: the burst typed into the reader, then the Enter to the basket line painted.
    const auto okut = [&](const QString &kod) -> double {
        QTest::keyClicks(alan, kod);
        bosalt();
        const KasaSepet once = d->sepet();
        const int boya = sepetBoyasi.boyamalar;
        QElapsedTimer saat;
        saat.start();
        QTest::keyClick(alan, Qt::Key_Return);
        while (d->sepet() == once || sepetBoyasi.boyamalar == boya) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (saat.elapsed() > 5000)
                break;
        }
        const double sure = gecenMs(saat);
        bosalt();
        return sure;
    };
    const auto rastgeleKod = [&] {
        return kodlar[size_t(r.bounded(int(kodlar.size())))];
    };

    const double ilkOkutma = okut(rastgeleKod());
    std::vector<double> sureler;
    for (int i = 0; i < 400; ++i) {
        if (d->sepet().satirlar.size() >= 40)
            d->sepetDegisti(KasaSepet{});
        bosalt();
        const QString kod = (i % 2 && !d->sepet().satirlar.isEmpty())
                                ? d->sepet().satirlar.first().urun.barkod
                                : rastgeleKod();
        sureler.push_back(okut(kod));
    }
    d->sepetDegisti(KasaSepet{});
    bosalt();
    std::printf("%-46s first %7.2f ms; median %6.2f ms, p99 %6.2f ms, worst %6.2f ms (%zu scans)\n",
                "Enter of a 13-digit scan to the painted line", ilkOkutma, yuzdelik(sureler, 0.5),
                yuzdelik(sureler, 0.99), yuzdelik(sureler, 1.0), sureler.size());

    // Scans while a full refresh runs: the copy answers them from what it holds. Before the bare
    // window is made, so the memory resident before it is the till's alone.
    std::vector<double> tazelemede;
    bosalt();
    const qint64 tazelemeOncesi = bellek().first;
    tepeyiSifirla();
    QElapsedTimer tazeleme;
    tazeleme.start();
    nabiz.baslat();
    onbellek->senkron(true);
    while (onbellek->senkronda() && tazelemede.size() < 2000) {
        if (d->sepet().satirlar.size() >= 40)
            d->sepetDegisti(KasaSepet{});
        tazelemede.push_back(okut(rastgeleKod()));
    }
    if (!donguyleBekle([&] { return !onbellek->senkronda(); }, 600000))
        return 1;
    const double tazelemeMs = gecenMs(tazeleme);
    const double tazelemeDuraklamasi = nabiz.bitir();
    const qint64 tazelemeTepesi = bellek().second;
    std::printf("%-46s median %6.2f ms, p99 %6.2f ms, worst %6.2f ms (%zu scans; refresh %.0f ms)\n",
                "a scan while a full refresh runs", yuzdelik(tazelemede, 0.5), yuzdelik(tazelemede, 0.99),
                yuzdelik(tazelemede, 1.0), tazelemede.size(), tazelemeMs);
    std::printf("%-46s peak %lld KiB, %.2fx the %lld KiB resident before it\n",
                "memory during the full refresh", qlonglong(tazelemeTepesi),
                double(tazelemeTepesi) / double(tazelemeOncesi), qlonglong(tazelemeOncesi));
    std::printf("%-46s %6.2f ms\n", "the longest stall of the UI thread meanwhile", tazelemeDuraklamasi);
    // The refreshed catalogue's file is written and the freed heap given back on the workers after
    // the refresh ends: as after the load, they finish before anything else is timed.
    donguyleBekle([] { return false; }, 5000);
    bosalt();

    // The yardstick in the same run: a bare Qt window of a line edit, a list and a hash of the same
    // codes, each scan a lookup and a row appended, each key of a search a walk of the same folded
    // names for sixty hits shown in a list view, to the painted frame. Made here, beside the till,
    // so the search is measured on both in turn.
    QWidget yalin;
    yalin.resize(1400, 860);
    auto *yalinDizi = new QHBoxLayout(&yalin);
    auto *yalinAlan = new QLineEdit(&yalin);
    auto *yalinSonuc = new QListView(&yalin);
    auto *yalinSepet = new QListWidget(&yalin);
    auto *yalinModel = new QStringListModel(&yalin);
    yalinSonuc->setModel(yalinModel);
    yalinDizi->addWidget(yalinAlan);
    yalinDizi->addWidget(yalinSonuc, 1);
    yalinDizi->addWidget(yalinSepet);
    QHash<QString, QString> yalinKodlar;
    QStringList yalinAdlar;
    for (const KasaUrun &u : onbellek->tumu()) {
        yalinKodlar.insert(u.barkod, u.ad);
        yalinAdlar << ksAramaAnahtari(u.ad);
    }
    QObject::connect(yalinAlan, &QLineEdit::returnPressed, &yalin, [&] {
        yalinSepet->addItem(yalinKodlar.value(yalinAlan->text()));
        yalinAlan->clear();
    });
    QObject::connect(yalinAlan, &QLineEdit::textEdited, &yalin, [&](const QString &metin) {
        if (metin.size() >= 13)
            return;
        const QString aranan = ksAramaAnahtari(metin);
        QStringList bulunan;
        for (const QString &ad : std::as_const(yalinAdlar))
            if (ad.contains(aranan) && (bulunan << ad).size() >= 60)
                break;
        yalinModel->setStringList(bulunan);
    });
    AgacBoyamaSayaci yalinBoya(yalinSepet->viewport());
    yalin.show();
    if (!QTest::qWaitForWindowExposed(&yalin))
        qWarning("yalın pencere görünmedi; süreleri çizimsiz olabilir");
    yalinAlan->setFocus();
    // One window in front and active, settled (its exposure, its focus) before anything is timed.
    const auto oneAl = [](QWidget &p) {
        p.raise();
        QApplication::setActiveWindow(&p);
        QTest::qWait(30);
        bosalt();
    };

    // Search as you type, on the till and on the bare window query by query in turn (which of the
    // two goes first changes every round), each brought to the front and settled before its keys:
    // each key to the painted frame, the first of each query apart (on the till, from the grid of
    // the tab before it). Five rounds of the eight queries: with one round, eight first keys a
    // side, the bare window's own median moved by a third from run to run.
    const QStringList sorgular = {QStringLiteral("sut"),    QStringLiteral("tam yagli"),
                                  QStringLiteral("peynir"), QStringLiteral("ulker bis"),
                                  QStringLiteral("cay"),    QStringLiteral("deterjan"),
                                  QStringLiteral("sucuk"),  QStringLiteral("makarna")};
    constexpr int kTur = 5;
    const auto sorguYaz = [](QLineEdit *a, const QString &sorgu, std::vector<double> &tus,
                             std::vector<double> &ilk) {
        for (const QChar c : sorgu) {
            QElapsedTimer saat;
            saat.start();
            QTest::keyClick(a, c.toLatin1());
            bosalt();
            tus.push_back(gecenMs(saat));
            if (a->text().size() == 1)
                ilk.push_back(tus.back());
        }
    };
    std::vector<double> tuslar, ilkTuslar, yalinTuslar, yalinIlkTuslar;
    const auto kasadaYaz = [&](const QString &sorgu) {
        oneAl(pencere);
        sorguYaz(alan, sorgu, tuslar, ilkTuslar);
        alan->clear();
        d->araDegisti(QString());
        bosalt();
    };
    const auto yalindaYaz = [&](const QString &sorgu) {
        oneAl(yalin);
        sorguYaz(yalinAlan, sorgu, yalinTuslar, yalinIlkTuslar);
        yalinAlan->clear();
        bosalt();
    };
    for (int tur = 0; tur < kTur; ++tur)
        for (const QString &sorgu : sorgular) {
            if (tur % 2 == 0) {
                kasadaYaz(sorgu);
                yalindaYaz(sorgu);
            } else {
                yalindaYaz(sorgu);
                kasadaYaz(sorgu);
            }
        }
    oneAl(pencere);
    // The copy's search alone, for each prefix the keys made.
    std::vector<double> aramalar;
    for (const QString &s : sorgular) {
        for (int n = 1; n <= s.size(); ++n) {
            QElapsedTimer saat;
            saat.start();
            const QList<KasaUrun> bulunan = onbellek->ara(s.left(n));
            aramalar.push_back(gecenMs(saat));
        }
    }
    std::printf("%-46s median %6.2f ms, worst %6.2f ms\n", "the copy's search alone", yuzdelik(aramalar, 0.5),
                yuzdelik(aramalar, 1.0));
    std::printf("%-46s first %7.2f ms; median %6.2f ms, p99 %6.2f ms, worst %6.2f ms (%zu keys)\n",
                "a key of a search to the painted grid", tuslar.front(), yuzdelik(tuslar, 0.5),
                yuzdelik(tuslar, 0.99), yuzdelik(tuslar, 1.0), tuslar.size());
    std::printf("%-46s median %6.2f ms, worst %6.2f ms (%zu queries)\n", "the first key of a new query",
                yuzdelik(ilkTuslar, 0.5), yuzdelik(ilkTuslar, 1.0), ilkTuslar.size());

    pencere.hide();
    oneAl(yalin);
    std::vector<double> yalinSureler;
    for (int i = 0; i < 200; ++i) {
        if (yalinSepet->count() >= 40)
            yalinSepet->clear();
        QTest::keyClicks(yalinAlan, rastgeleKod());
        bosalt();
        const int boya = yalinBoya.boyamalar;
        QElapsedTimer saat;
        saat.start();
        QTest::keyClick(yalinAlan, Qt::Key_Return);
        while (yalinBoya.boyamalar == boya && saat.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        yalinSureler.push_back(gecenMs(saat));
        bosalt();
    }
    const double yalinOkutma = yuzdelik(yalinSureler, 0.5), yalinTus = yuzdelik(yalinTuslar, 0.5);
    const double yalinIlkTus = yuzdelik(yalinIlkTuslar, 0.5);
    std::printf("%-46s scan median %6.2f ms (the till %.1fx), search key median %6.2f ms (the till %.1fx), "
                "first key of a query median %6.2f ms (the till %.1fx)\n",
                "a bare Qt window over the same codes", yalinOkutma, yuzdelik(sureler, 0.5) / yalinOkutma,
                yalinTus, yuzdelik(tuslar, 0.5) / yalinTus, yalinIlkTus,
                yuzdelik(ilkTuslar, 0.5) / yalinIlkTus);

    std::printf(
        "olcum urun=%d yukleme_ms=%.0f rss_kib=%lld tepe_kib=%lld ilk_ms=%.2f medyan_ms=%.3f p99_ms=%.3f "
        "en_kotu_ms=%.3f ilk_tus_ms=%.3f tus_medyan_ms=%.3f tus_p99_ms=%.3f tazelemede_medyan_ms=%.3f "
        "tazelemede_en_kotu_ms=%.3f yalin_medyan_ms=%.3f yalin_tus_medyan_ms=%.3f "
        "sorgu_ilk_tus_medyan_ms=%.3f "
        "sorgu_ilk_tus_en_kotu_ms=%.3f yalin_sorgu_ilk_tus_medyan_ms=%.3f tazeleme_tepe_kib=%lld "
        "tazeleme_oncesi_kib=%lld yukleme_duraklamasi_ms=%.2f tazeleme_duraklamasi_ms=%.2f\n",
        adet, yuklemeMs, qlonglong(rss), qlonglong(tepe), ilkOkutma, yuzdelik(sureler, 0.5),
        yuzdelik(sureler, 0.99), yuzdelik(sureler, 1.0), tuslar.front(), yuzdelik(tuslar, 0.5),
        yuzdelik(tuslar, 0.99), yuzdelik(tazelemede, 0.5), yuzdelik(tazelemede, 1.0), yalinOkutma, yalinTus,
        yuzdelik(ilkTuslar, 0.5), yuzdelik(ilkTuslar, 1.0), yalinIlkTus, qlonglong(tazelemeTepesi),
        qlonglong(tazelemeOncesi), yuklemeDuraklamasi, tazelemeDuraklamasi);
    Q_UNUSED(oncekiTepe);
    return 0;
}
