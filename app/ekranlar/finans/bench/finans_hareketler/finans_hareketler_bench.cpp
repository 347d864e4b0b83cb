// The cash and bank movements against the stand-in started with 200,000 movements. It reports
// - the stand-in's answer to a filtered page (one account, one year) of 100 with its period
//   totals and running balances: the median of 30;
// - the screen's work once such a page has come: from the reply taken in to the rows set, laid
//   out and painted, against a bare QTableWidget given the same texts in the same run (the aim:
//   within one frame of it);
// - the memory the process holds after 100 page turns on the screen, against after the first page.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/ekranlar/finans/kasa_banka/kasa_banka_ekrani.h"
#include "app/ekranlar/finans/kasa_banka/kb_istemci.h"
#include "app/kit/dpx_hucre.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/surecli_demo_oturumu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "bench/olcum.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <cstdio>
#include <malloc.h>
#include <vector>

using namespace tarvix;
using tarvix::bench::ayrilanBayt;
using tarvix::bench::gecenMs;
using tarvix::bench::ortanca;
using namespace tarvix::test;

namespace {

// Waits until the screen shows the page of its query.
bool sayfaGeldi(KasaBankaEkrani &e, int ms) {
    return QTest::qWaitFor(
        [&] {
            const auto &l = e.denetleyici().sonSayfa();
            return l && !e.denetleyici().yukleniyor() && l->sayfa.sayfa == e.sorgu().sayfa;
        },
        ms);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    SurecliDemoOturumu ortam;
    ortam.eposta = QStringLiteral("finans@tarvix.local");
    if (!ortam.kur({QStringLiteral("--finans-hareket"), QStringLiteral("200000")}, 60000))
        return 1;
    AuthOrtami &auth = *ortam.auth;
    Kapsayici oturum(auth.kapsayici, nullptr);
    KbIstemci &istemci = kbIstemciProvider(oturum);
    // One bank account over the last year, 100 a page: the period totals, what it carried in and
    // the running balance all come with it.
    KbHareketSorgusu sorgu;
    sorgu.hesapId = 2;
    sorgu.bas = QDate::currentDate().addYears(-1).toString(Qt::ISODate);
    sorgu.bit = QDate::currentDate().toString(Qt::ISODate);
    sorgu.limit = 100;
    // The first request makes the stand-in's movements; it is not timed.
    KbHareketListesi liste = bekle(istemci.hareketler(sorgu), 120000);
    std::vector<double> sunucuSureleri;
    for (int i = 0; i < 30; ++i) {
        QElapsedTimer saat;
        saat.start();
        liste = bekle(istemci.hareketler(sorgu.kopya({.sayfa = 1 + i % 5})), 20000);
        sunucuSureleri.push_back(gecenMs(saat));
    }
    const qint64 eslesen = liste.sayfa.toplam;

    KasaBankaEkrani ekran(oturum, sorgu);
    ekran.resize(1400, 860);
    ekran.show();
    if (!sayfaGeldi(ekran, 20000) || ekran.denetleyici().sonSayfa()->hareketler.size() != 100) {
        std::fprintf(stderr, "the screen did not show a page of 100\n");
        return 1;
    }
    // The movements' table at the top of the view, as after scrolling down to it.
    DpxTablo *tablo = ekran.kart()->tablo();
    QApplication::processEvents();
    ekran.kaydirma()->verticalScrollBar()->setValue(tablo->mapTo(ekran.kaydirma()->widget(), QPoint()).y());

    QTableWidget bare;
    bare.resize(1400, 860);
    bare.show();
    KbHareketlerSaglayici &aile = kbHareketlerProvider(oturum);
    std::vector<double> bizim, yalin;
    for (int i = 0; i < 15; ++i) {
        const KbHareketSorgusu s = sorgu.kopya({.sayfa = 2 + i});
        // Watched here before the screen asks, so this is told first when the page is in; the
        // screen's list is told next and draws, and the second hook runs after it.
        KbHareketlerSaglayici::Izleme izleme = aile.izle(s);
        QElapsedTimer saat;
        bool basladi = false;
        std::optional<double> sure;
        QObject::connect(&izleme.sinyal(), &SaglayiciSinyali::degisti, &ekran, [&] {
            if (!basladi && izleme.durum().deger && !izleme.durum().yukleniyor) {
                basladi = true;
                saat.start();
            }
        });
        QMetaObject::Connection bitis =
            QObject::connect(&ekran.denetleyici(), &SayfaliListeTemeli::degisti, &ekran, [&] {
                if (!basladi || sure)
                    return;
                QCoreApplication::sendPostedEvents();
                ekran.repaint();
                sure = gecenMs(saat);
            });
        ekran.filtrele(s);
        if (!QTest::qWaitFor([&] { return sure.has_value(); }, 20000)) {
            std::fprintf(stderr, "page %d did not come\n", s.sayfa);
            return 1;
        }
        QObject::disconnect(bitis);
        bizim.push_back(*sure);

        const DpxTabloModeli *m = tablo->tabloModeli();
        saat.restart();
        bare.clear();
        bare.setColumnCount(m->columnCount());
        bare.setRowCount(m->veriSatiriSayisi());
        for (int r = 0; r < m->veriSatiriSayisi(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                bare.setItem(r, c, new QTableWidgetItem(m->hucre(r, c).metinHali()));
        QCoreApplication::sendPostedEvents();
        bare.repaint();
        yalin.push_back(gecenMs(saat));
    }

    ekran.filtrele(sorgu);
    sayfaGeldi(ekran, 20000);
    QApplication::processEvents();
    malloc_trim(0);
    const double once = ayrilanBayt();
    for (int i = 0; i < 100; ++i) {
        ekran.filtrele(sorgu.kopya({.sayfa = 1 + (i + 1) % 20}));
        if (!sayfaGeldi(ekran, 20000)) {
            std::fprintf(stderr, "page turn %d did not come\n", i + 1);
            return 1;
        }
        ekran.repaint();
        QApplication::processEvents();
    }
    ekran.filtrele(sorgu);
    sayfaGeldi(ekran, 20000);
    QApplication::processEvents();
    malloc_trim(0);
    const double sonra = ayrilanBayt();
    std::printf("stand-in filtered page of 100 (%lld matching) with totals and running balance: median "
                "%.1f ms (limit 20)\n",
                (long long)eslesen, ortanca(sunucuSureleri));
    std::printf("reply to painted rows, page of 100: %.1f ms; bare QTableWidget with the same texts: "
                "%.1f ms (within 16.7 ms of it)\n",
                ortanca(bizim), ortanca(yalin));
    std::printf("memory after 100 page turns: %.1f MiB against %.1f MiB after the first (limit +10 %%)\n",
                sonra / 1048576.0, once / 1048576.0);
    const bool tamam =
        ortanca(sunucuSureleri) < 20 && ortanca(bizim) - ortanca(yalin) < 16.7 && sonra < once * 1.10;
    return tamam ? 0 : 2;
}
