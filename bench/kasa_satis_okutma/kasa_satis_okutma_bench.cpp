// The whole sale screen against the stand-in started with a generated catalogue
// (--kasa-urun-sayisi N, default 100,000), signed in as the demo owner, in a 1400x860 window:
// - how long the catalogue takes to load from the stand-in into the till's copy, and the memory
//   the process holds once it has settled, the catalogue file written (bench/kasa_satis_okutma.sh
//   compares it with the demo's small catalogue);
// - the first scan after loading, then scans from the Enter that ends a 13-digit burst in the
//   reader field to the basket line painted (median, 99th percentile, worst); half add a new
//   line, half add to a line the basket holds;
// - search as you type: each key of Turkish queries to the painted grid, and the first key
//   typed after the catalogue loaded apart;
// - scans while a full refresh of the catalogue runs.
// Prints a human line per measure and one "olcum" line with every figure for the script.
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/kasa/kasa_okuyucu_seridi.h"
#include "app/ekranlar/kasa/kasa_satis_ekrani.h"
#include "app/ekranlar/kasa/kasa_sepet_paneli.h"
#include "app/ekranlar/kasa/kasa_urun_izgarasi.h"
#include "app/ekranlar/kasa/kasa_urun_onbellegi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::test;

namespace {

double ms(const QElapsedTimer &saat) {
    return double(saat.nsecsElapsed()) / 1e6;
}

double yuzdelik(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(double(v.size()) * p))];
}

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

// Counts paint events of a widget and its children.
class BoyaSayaci : public QObject {
public:
    explicit BoyaSayaci(QWidget *kok) : kok_(kok) { qApp->installEventFilter(this); }
    int sayi = 0;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (olay->type() == QEvent::Paint && nesne->isWidgetType() &&
            (nesne == kok_ || kok_->isAncestorOf(static_cast<QWidget *>(nesne))))
            ++sayi;
        return false;
    }

private:
    QWidget *kok_;
};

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

    QWidget pencere;
    pencere.resize(1400, 860);
    auto *dizi = new QVBoxLayout(&pencere);
    dizi->setContentsMargins(0, 0, 0, 0);
    QElapsedTimer yukleme;
    yukleme.start();
    auto *ekran = new KasaSatisEkrani(oturum, false, &pencere);
    dizi->addWidget(ekran);
    pencere.show();
    QApplication::setActiveWindow(&pencere);
    KasaSatisDenetleyici *d = ekran->denetleyici();
    KasaUrunOnbellegi *onbellek = d->onbellek();
    if (!QTest::qWaitFor(
            [&] { return d->oturumYuklendi() && onbellek->sonBasari() && !onbellek->senkronda(); }, 600000)) {
        std::fprintf(stderr, "the catalogue did not load\n");
        return 1;
    }
    const double yuklemeMs = ms(yukleme);
    const int adet = onbellek->adet();
    QTest::qWait(5000); // the catalogue file's write (in the background), the first frames
    bosalt();
    const auto [rss, tepe] = bellek();
    std::printf("%d products loaded from the stand-in in %.0f ms; resident %lld KiB (peak %lld), "
                "%lld KiB above the signed-in process\n",
                adet, yuklemeMs, qlonglong(rss), qlonglong(tepe), qlonglong(rss - oncekiRss));

    QLineEdit *alan = ekran->seritt()->alan();
    BoyaSayaci sepetBoyasi(ekran->sepetPaneli());
    BoyaSayaci izgaraBoyasi(ekran->izgara()->viewport());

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
        const int boya = sepetBoyasi.sayi;
        QElapsedTimer saat;
        saat.start();
        QTest::keyClick(alan, Qt::Key_Return);
        while (d->sepet() == once || sepetBoyasi.sayi == boya) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (saat.elapsed() > 5000)
                break;
        }
        const double sure = ms(saat);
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

    // Search as you type: each key to the grid painted.
    std::vector<double> tuslar;
    for (const char *sorgu :
         {"sut", "tam yagli", "peynir", "ulker bis", "cay", "deterjan", "sucuk", "makarna"}) {
        for (const QChar c : QString::fromUtf8(sorgu)) {
            QElapsedTimer saat;
            saat.start();
            QTest::keyClick(alan, c.toLatin1());
            bosalt();
            tuslar.push_back(ms(saat));
        }
        alan->clear();
        d->araDegisti(QString());
        bosalt();
    }
    std::printf("%-46s first %7.2f ms; median %6.2f ms, p99 %6.2f ms, worst %6.2f ms (%zu keys)\n",
                "a key of a search to the painted grid", tuslar.front(), yuzdelik(tuslar, 0.5),
                yuzdelik(tuslar, 0.99), yuzdelik(tuslar, 1.0), tuslar.size());

    // Scans while a full refresh runs: the copy answers them from what it holds.
    std::vector<double> tazelemede;
    QElapsedTimer tazeleme;
    tazeleme.start();
    onbellek->senkron(true);
    while (onbellek->senkronda() && tazelemede.size() < 2000) {
        if (d->sepet().satirlar.size() >= 40)
            d->sepetDegisti(KasaSepet{});
        tazelemede.push_back(okut(rastgeleKod()));
    }
    if (!QTest::qWaitFor([&] { return !onbellek->senkronda(); }, 600000))
        return 1;
    const double tazelemeMs = ms(tazeleme);
    std::printf("%-46s median %6.2f ms, p99 %6.2f ms, worst %6.2f ms (%zu scans; refresh %.0f ms)\n",
                "a scan while a full refresh runs", yuzdelik(tazelemede, 0.5), yuzdelik(tazelemede, 0.99),
                yuzdelik(tazelemede, 1.0), tazelemede.size(), tazelemeMs);

    std::printf(
        "olcum urun=%d yukleme_ms=%.0f rss_kib=%lld tepe_kib=%lld ilk_ms=%.2f medyan_ms=%.3f p99_ms=%.3f "
        "en_kotu_ms=%.3f ilk_tus_ms=%.3f tus_medyan_ms=%.3f tus_p99_ms=%.3f tazelemede_medyan_ms=%.3f "
        "tazelemede_en_kotu_ms=%.3f\n",
        adet, yuklemeMs, qlonglong(rss), qlonglong(tepe), ilkOkutma, yuzdelik(sureler, 0.5),
        yuzdelik(sureler, 0.99), yuzdelik(sureler, 1.0), tuslar.front(), yuzdelik(tuslar, 0.5),
        yuzdelik(tuslar, 0.99),
        yuzdelik(tazelemede, 0.5), yuzdelik(tazelemede, 1.0));
    Q_UNUSED(oncekiTepe);
    return 0;
}
