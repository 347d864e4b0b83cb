// What a scan costs on the sale screen with 100,000 products in the till's cache: from the Enter
// that ends a 13-digit burst in the reader field to the basket line painted. The controller runs
// as on the screen, over the catalogue file of a private folder (no server: its requests fail
// and the copy serves from the file); the basket panel is painted at once after each scan. Half
// the scans add a new line, half add to one the basket holds. Prints the median and the worst.
// Offscreen by default.
#include "app/ekranlar/kasa/cekirdek/kasa_dosya_depo.h"
#include "app/ekranlar/kasa/kasa_ayar_notifier.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_satis_denetleyici.h"
#include "app/ekranlar/kasa/kasa_sepet_paneli.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "app/ekranlar/kasa/ks_palet.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;

namespace {

constexpr int kUrun = 100000;
constexpr int kOkutma = 400;

QString barkod(int i) {
    return QStringLiteral("869%1").arg(i, 10, 10, QLatin1Char('0'));
}

QList<KasaUrun> katalog() {
    QList<KasaUrun> l;
    l.reserve(kUrun);
    for (int i = 1; i <= kUrun; ++i) {
        KasaUrun u;
        u.id = i;
        u.ad = QStringLiteral("Ürün %1 Tam Yağlı Süt 1 L").arg(i);
        u.barkod = barkod(i);
        u.fiyat = 10 + i % 300;
        u.fiyatTanimli = true;
        u.stok = 50;
        l.append(u);
    }
    return l;
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    QTemporaryDir klasor;
    KasaDosyaDepo depo(klasor.path());
    KasaYerel yerel(depo);
    QCoro::waitFor(yerel.urunYaz(1, QStringLiteral("1"), katalog(), QDateTime::currentDateTime()));

    Kapsayici kapsayici;
    // A server that is not there: the copy serves from its file.
    HttpClient istemciAg(kapsayici, QUrl(QStringLiteral("http://127.0.0.1:9/api/mobile")));
    KasaIstemci istemci(istemciAg);
    KasaAyarNotifier ayar(yerel);

    KasaSatisDenetleyici::Bagimliliklar b;
    b.firma = 1;
    b.kullanici = 1;
    b.yerel = &yerel;
    b.istemci = &istemci;
    b.ayar = &ayar;
    QElapsedTimer hazir;
    hazir.start();
    KasaSatisDenetleyici satis(b, {});
    satis.baslat();

    QWidget pencere;
    pencere.resize(1400, 860);
    auto *kapsam = new KsPaletKapsami(KsPalet::acik(), &pencere);
    auto *dizi = new QVBoxLayout(&pencere);
    dizi->setContentsMargins(0, 0, 0, 0);
    dizi->addWidget(kapsam);
    auto *panelDizi = new QVBoxLayout(kapsam);
    auto *panel = new KasaSepetPaneli(KasaSepetPaneliEylemleri{}, nullptr, kapsam);
    panel->setFixedWidth(460);
    panelDizi->addWidget(panel, 0, Qt::AlignRight);
    QObject::connect(&satis, &KasaSatisDenetleyici::degisti, panel, [&] {
        panel->ayarla(KasaSepetPaneliDurumu::akistan(satis.sepet(), satis.secili(), satis.sepetKilitli(),
                                                     *satis.akis()));
    });
    pencere.show();

    while (satis.onbellek()->adet() < kUrun || !satis.oturumYuklendi()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (hazir.elapsed() > 60000) {
            std::fprintf(stderr, "the catalogue did not load\n");
            return 1;
        }
    }
    std::printf("%d products cached in %lld ms\n", satis.onbellek()->adet(), qlonglong(hazir.elapsed()));

    QRandomGenerator r(27);
    std::vector<double> sureler;
    int satirlar = 0;
    for (int i = 0; i < kOkutma; ++i) {
        if (satis.sepet().kalem() >= 40)
            satis.sepetDegisti(KasaSepet{});
        // Half the codes are already in the basket.
        const int urun = (i % 2 && satis.sepet().isNotEmpty()) ? int(satis.sepet().satirlar.first().urun.id)
                                                               : 1 + int(r.bounded(kUrun));
        const QString kod = barkod(urun);
        QString metin;
        for (const QChar c : kod) {
            metin += c;
            satis.araDegisti(metin);
        }
        QCoreApplication::processEvents();
        QElapsedTimer saat;
        saat.start();
        satis.enterBasildi();
        panel->repaint();
        sureler.push_back(double(saat.nsecsElapsed()) / 1e6);
        if (satis.sepet().kalem() > 0)
            ++satirlar;
        QCoreApplication::processEvents();
    }
    std::sort(sureler.begin(), sureler.end());
    std::printf("%-44s median %9.3f ms   worst %9.3f ms   (%zu scans, %d with lines)\n",
                "Enter of a 13-digit scan to the painted line", sureler[sureler.size() / 2], sureler.back(),
                sureler.size(), satirlar);
    return 0;
}
