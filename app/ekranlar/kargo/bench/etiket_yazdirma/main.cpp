// The print run's benchmark: the stand-in in the process with 200 orders waiting (its automatic
// label orders), the demo owner signed in, a printer system at 203 dpi that counts pages.
// Prints, one line each: the median and the slowest drawing of a template label at 203 dpi
// (20 ms at most), the longest wait of the event loop while the 200 orders are loaded, drawn,
// printed and reported (50 ms at most), and the peak resident memory above the idle program
// against one job's page budget (96 MiB). Exits non-zero when a limit is missed.
//
//   build/bench/etiket_yazdirma_bench     (the shipped -O2 build: build-olcum/bench/…)
#include "app/ekranlar/kargo/etiket/etiket_yazdir_denetleyici.h"
#include "app/yazdirma/etiket/etiket_cizici.h"
#include "platform/yazici_sistemi.h"
#include "tests/destek/demo_oturumu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;

namespace {

// The peak resident memory of the process so far, in KiB.
qint64 tepeKib() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &satir : f.readAll().split('\n'))
        if (satir.startsWith("VmHWM:"))
            return satir.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

QCoro::Task<> hemen(std::chrono::milliseconds) {
    co_return;
}

// One label printer that counts the pages it takes and keeps none, so the peak is the program's.
class SayanYazicilar final : public YaziciSistemi {
public:
    std::atomic<int> sayfa{0}, is{0};
    std::optional<QList<YaziciKaydi>> yazicilar() override {
        return QList<YaziciKaydi>{{QStringLiteral("Etiket")}};
    }
    QString varsayilan() override { return QStringLiteral("Etiket"); }
    YaziciBulma durum(const QString &, YaziciDurumBilgisi *bilgi) override {
        if (bilgi)
            *bilgi = {};
        return YaziciBulma::Bulundu;
    }
    std::optional<int> dpi(const QString &) override { return 203; }
    IsSonucu hamIs(const QString &, const QString &, const QByteArray &) override { return IsSonucu::Tamam; }
    IsSonucu sayfaIsi(const QString &, const QString &, QSizeF, int, const QList<BaskiSayfasi> &s) override {
        sayfa += int(s.size());
        ++is;
        return IsSonucu::Tamam;
    }
    int dosyaIsi(const QString &, const QString &, const QString &, const QByteArray &) override { return 1; }
};

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    auto yazicilar = std::make_shared<SayanYazicilar>();
    yaziciSisteminiAyarla(yazicilar);
    DemoOturumu o;
    if (!o.kur())
        return 1;
    // 200 orders of one channel: the queue's generated orders (every fourth one Trendyol's).
    KargoEtiketIstemci istemci(*o.auth->client);
    QList<QString> nolar;
    {
        demo::DemoEtiketSiparisleri *ortak = o.sunucu.etiketSiparisleri();
        for (int i = 0; i < 200; ++i)
            ortak->ekle(Json{{"kanal", "trendyol"},
                             {"kanal_adi", "Trendyol"},
                             {"siparis_no", std::to_string(30000000 + i)},
                             {"alici", "Ayşe Yılmaz"},
                             {"takip_no", std::to_string(7330090000000LL + i)},
                             {"tarih", "-10d"},
                             {"etiketler", Json::array({Json{{"ad_soyad", "Ayşe Yılmaz"},
                                                             {"adres", "Moda Cad. No: 42 D: 5"},
                                                             {"mahalle", "Caferağa Mah."},
                                                             {"ilce_il", "Kadıköy / İstanbul"},
                                                             {"kargo_firma", "Yurtiçi Kargo"}}})}});
        for (int i = 0; i < 200; ++i)
            nolar << QString::number(30000000 + i);
    }

    // One template label at 203 dpi, drawn 30 times after a warm-up.
    const Json sablon{{"en_mm", 100}, {"boy_mm", 150}, {"alanlar", {{"logo", 0}}}};
    const Json etiket{{"siparis_no", "30000001"},
                      {"takip_no", "7330090000001"},
                      {"ad_soyad", "Ayşe Yılmaz"},
                      {"adres", "Moda Cad. No: 42 D: 5"},
                      {"ilce_il", "Kadıköy / İstanbul"}};
    QList<double> sureler;
    for (int i = 0; i < 31; ++i) {
        QElapsedTimer t;
        t.start();
        QCoro::waitFor(EtiketCizici::ciz(etiket, sablon, 203));
        if (i > 0)
            sureler << t.nsecsElapsed() / 1e6;
    }
    std::sort(sureler.begin(), sureler.end());
    const double medyan = sureler[sureler.size() / 2];

    const qint64 bosta = tepeKib();
    // The event loop's longest wait: a 5 ms timer notes how late each tick comes.
    qint64 enUzun = 0;
    QElapsedTimer tik;
    tik.start();
    QTimer bekci;
    bekci.setInterval(5);
    QObject::connect(&bekci, &QTimer::timeout, [&] { enUzun = std::max(enUzun, tik.restart()); });
    KeSonBaski son;
    EtiketYazdirDenetleyici d({.istemci = &istemci, .son = &son, .bekle = hemen},
                              {.kanal = QStringLiteral("trendyol"), .liste = nolar.mid(0, 100)});
    EtiketYazdirDenetleyici d2({.istemci = &istemci, .son = &son, .bekle = hemen},
                               {.kanal = QStringLiteral("trendyol"), .liste = nolar.mid(100)});
    QElapsedTimer toplam;
    toplam.start();
    bekci.start();
    for (EtiketYazdirDenetleyici *c : {&d, &d2}) {
        c->baslat();
        while (c->asama() != YazdirAsamasi::hazir)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QCoro::waitFor(c->yazdir(true));
    }
    bekci.stop();
    const qint64 tepe = tepeKib() - bosta;
    const int sayfa = yazicilar->sayfa;
    std::printf("etiket çizimi 203 dpi: medyan %.1f ms, en yavaş %.1f ms (sınır 20 ms)\n", medyan,
                sureler.last());
    std::printf("200 sipariş: %d sayfa, %lld iş, %lld ms toplam\n", sayfa, qint64(yazicilar->is),
                toplam.elapsed());
    std::printf("olay döngüsü en uzun bekleme: %lld ms (sınır 50 ms)\n", enUzun);
    std::printf("tepe bellek boştakinin üstünde: %lld KiB (bir işin bütçesi 98304 KiB)\n", tepe);
    yaziciSisteminiAyarla(nullptr);
    const bool tamam = sayfa == 200 && medyan <= 20 && enUzun <= 50 && tepe <= 98304;
    return tamam ? 0 : 3;
}
