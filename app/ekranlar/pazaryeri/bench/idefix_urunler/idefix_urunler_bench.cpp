// The idefix products tab over the stand-in in the process with 2,000 listings:
// - twenty pages of 100 rows read one after another: the whole step (the stand-in's answer
//   included) and the client's work from the answer to the painted table (building the rows, the
//   cells and the pictures, and painting);
// - the finance month's daily chart repainted on a tap (a new highlighted day each time).
// Aims: a page within one frame of client work (16 ms), a chart repaint under 4 ms. Runs without a
// display: QT_QPA_PLATFORM=offscreen.
#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_gunluk_grafik.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_sekmesi.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"
#include "app/ekranlar/pazaryeri/bench/pzm_olcum.h"
#include "app/ekranlar/pazaryeri/bench/pzm_olcum_uygulamasi.h"
#include "bench/olcum.h"
#include "tests/destek/demo_oturumu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::test;

namespace {} // namespace

int main(int argc, char **argv) {
    bool tamam = true;
    bench::PzmOlcumUygulamasi uygulama(argc, argv);
    DemoOturumu o(DemoOturumu::ogleAyarlari());
    if (!o.kur(1)) {
        std::fprintf(stderr, "stand-in sign-in failed\n");
        return 1;
    }
    {
        KanalIstemci istemci(*o.oturum);
        bool bitti = false;
        [](KanalIstemci i, bool *b) -> QCoro::Task<> {
            try {
                QCoro::Task<Json> t =
                    i.yaz(QStringLiteral("/_demo/kanal-idefix/urunler"), Json{{"sayi", 2000}}, {});
                co_await std::move(t);
            } catch (...) {
            }
            *b = true;
        }(istemci, &bitti);
        bench::bekleKadar([&] { return bitti; }, 5000);
    }
    // In a scrolling area as the channel screen holds it: only what is in view is painted.
    QScrollArea alan;
    alan.setWidgetResizable(true);
    auto *sekmeP = new IdefixUrunSekmesi(*o.oturum);
    alan.setWidget(sekmeP);
    alan.resize(1400, 860);
    alan.show();
    QWidget &sekme = *alan.viewport();
    IdefixUrunDenetleyici &d = sekmeP->denetleyici();
    bench::bekleKadar([&] { return !d.yukleniyor(); }, 10000);
    d.adetSec(100);
    bench::bekleKadar([&] { return !d.yukleniyor(); }, 10000);
    std::vector<double> adim, istemciIsi;
    for (int sayfa = 1; sayfa <= 20; ++sayfa) {
        QElapsedTimer t;
        t.start();
        d.sayfaGit(sayfa);
        bench::bekleKadar([&] { return !d.yukleniyor(); }, 10000);
        sekme.repaint();
        adim.push_back(bench::gecenMs(t));
        // The client's share alone: the same answer drawn again into a painted table.
        t.restart();
        Q_EMIT d.degisti();
        sekme.repaint();
        istemciIsi.push_back(bench::gecenMs(t));
    }
    std::printf("idefix ürünleri: 2.000 ilan, sayfa 100 satır, %lld satır son sayfada\n",
                static_cast<long long>(d.satirlar().size()));
    tamam &= bench::hedefSatiriYaz("sayfa (yanıt dahil)", adim, 0, 36);
    tamam &= bench::hedefSatiriYaz("sayfa: yanıttan boyanmış tabloya", istemciIsi, 16, 36);

    auto cubuk = std::make_shared<QList<double>>(), cizgi = std::make_shared<QList<double>>(),
         kesikli = std::make_shared<QList<double>>();
    for (int g = 0; g < 31; ++g) {
        cubuk->append(1500 + 900 * std::sin(g * 0.7) + (g % 5 == 0 ? -400 : 0));
        cizgi->append(300 + 200 * std::cos(g * 0.4));
        kesikli->append(1200 + 700 * std::sin(g * 0.5 + 1));
    }
    QImage resim(QSize(900, 260), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> grafik;
    // The first draws load the font and warm the caches; they are not counted.
    for (int i = -5; i < 200; ++i) {
        QElapsedTimer t;
        t.start();
        const int gun = IdfGunlukGrafik::dokunulanGun((i * 37) % 900, 900, 31);
        const IdfGunlukGrafik g(cubuk, cizgi, kesikli, gun);
        QPainter p(&resim);
        p.fillRect(QRectF(0, 0, 900, 260), QColor::fromRgba(Tema::Palet::beyaz));
        g.ciz(p, QSizeF(900, 260));
        p.end();
        if (i >= 0)
            grafik.push_back(bench::gecenMs(t));
    }
    tamam &= bench::hedefSatiriYaz("grafik: dokunuşta yeniden çizim", grafik, 4, 36);
    return tamam ? 0 : 2;
}
