// The products tab over the stand-in in the process with 5,000 listings a channel:
// - thirty pages shown one after another: the stand-in's answer, and the client's work from the
//   answer to the painted rows (the whole step less the stand-in's answer read alone);
// - typing into the price field of a page's last row: each keystroke to the repainted field.
// Aims: one frame (16 ms) of client work per page, no keystroke above 5 ms. Runs without a
// display: QT_QPA_PLATFORM=offscreen.
#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_urun_denetleyici.h"
#include "app/ekranlar/pazaryeri/pzm_urunler_sekmesi.h"
#include "app/kit/dpx_tablo.h"
#include "app/ekranlar/pazaryeri/bench/pzm_olcum.h"
#include "app/ekranlar/pazaryeri/bench/pzm_olcum_uygulamasi.h"
#include "bench/olcum.h"
#include "tests/destek/demo_oturumu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::test;

namespace {} // namespace

int main(int argc, char **argv) {
    bool tamam = true;
    bench::PzmOlcumUygulamasi uygulama(argc, argv);
    DemoOturumu o(DemoOturumu::ogleAyarlari());
    if (!o.kur(1))
        return 1;
    PzmIstemci istemci(*o.oturum);
    const Json ayar{{"ilan_sayisi", 5000}};
    QCoro::waitFor(istemci._post(QStringLiteral("/_demo/pazaryeri"), ayar, QString(), std::nullopt, false));
    const QString kanal = QStringLiteral("trendyol");
    // The stand-in's answer alone, page by page.
    std::vector<double> sunucu;
    for (int p = 1; p <= 30; ++p) {
        QElapsedTimer t;
        t.start();
        const PzmUrunSayfasi s = QCoro::waitFor(istemci.urunler(kanal, QString(), p));
        sunucu.push_back(bench::gecenMs(t));
        if (p == 1 && s.toplam < 5000) {
            std::fprintf(stderr, "stand-in lists %lld listings\n", qlonglong(s.toplam));
            return 1;
        }
    }
    PzmKanal k = pzmYedekKanal(kanal);
    PzmIzinler izin;
    izin.goruntule = izin.pazaryeriDuzenle = true;
    PzmUrunlerSekmesi sekme(*o.oturum, k, izin);
    sekme.resize(1400, 860);
    sekme.show();
    PzmUrunlerDenetleyici &d = sekme.denetleyici();
    if (!bench::bekleKadar([&d] { return d.sonSayfa() && !d.yukleniyor(); }, 10000))
        return 1;
    std::vector<double> adim, istemciIsi;
    for (int p = 2; p <= 31; ++p) {
        QElapsedTimer t;
        t.start();
        d.sayfaSec(p);
        if (!bench::bekleKadar(
                [&d, p] { return d.sonSayfa() && d.sonSayfa()->sayfa == p && !d.yukleniyor(); }, 10000))
            return 1;
        sekme.repaint();
        adim.push_back(bench::gecenMs(t));
        istemciIsi.push_back(std::max(0.0, adim.back() - sunucu.at((p - 2) % sunucu.size())));
    }
    tamam &= bench::hedefSatiriYaz("sunucu yanıtı (sayfa)", sunucu, 1e9, 34);
    tamam &= bench::hedefSatiriYaz("sayfa: yanıttan boyanmış satıra", adim, 1e9, 34);
    tamam &= bench::hedefSatiriYaz("sayfa: istemci işi", istemciIsi, 16, 34);

    QList<QLineEdit *> alanlar = sekme.tablo()->findChildren<QLineEdit *>();
    alanlar.erase(
        std::remove_if(alanlar.begin(), alanlar.end(), [](QLineEdit *a) { return !a->isVisible(); }),
        alanlar.end());
    if (alanlar.isEmpty())
        return 1;
    QLineEdit *alan = alanlar.last();
    alan->setFocus();
    std::vector<double> tuslar;
    for (int i = 0; i < 40; ++i) {
        const char c = i % 10 == 9 ? ',' : char('0' + i % 10);
        QElapsedTimer t;
        t.start();
        QTest::keyClick(alan, c);
        alan->window()->repaint();
        tuslar.push_back(bench::gecenMs(t));
        if (i % 10 == 9)
            alan->clear();
    }
    // The first keystroke also draws the field's caret and selection for the first time.
    std::printf("ilk tuş %.2f ms\n", tuslar.front());
    tuslar.erase(tuslar.begin());
    tamam &= bench::hedefSatiriYaz("fiyat alanına tuş (ilkten sonra)", tuslar, 5, 34);
    return tamam ? 0 : 2;
}
