// What menu management costs with 2,000 products, from the state to the painted table:
// - a search keystroke: the filter over the whole menu (search keys of name, description and
//   category), the rows handed to the model and the visible rows repainted (every prefix of a
//   few Turkish queries is one keystroke);
// - scrolling the unfiltered table by one row at a time, each step repainted.
// Prints the median and the worst of each in milliseconds, against a frame of 16.7 ms. Runs
// without a display or a server: QT_QPA_PLATFORM=offscreen.
#include "app/ekranlar/kafe/kafe_menu_tablosu.h"
#include "app/ekranlar/kafe/kafe_menu_yonetim.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;

namespace {

struct Olcum {
    std::vector<double> sureler;
    void ekle(double d) { sureler.push_back(d); }
    void yaz(const char *ad) {
        std::sort(sureler.begin(), sureler.end());
        std::printf("%-52s median %7.2f ms   worst %7.2f ms   (%zu runs, frame 16.7 ms)\n", ad,
                    sureler[sureler.size() / 2], sureler.back(), sureler.size());
    }
};

KafeMenu menu() {
    const char *adlar[] = {"Türk Kahvesi",    "Çay",          "Latte",        "Sahlep",        "Filtre Kahve",
                           "Limonata",        "Ayran",        "Soğuk Kahve",  "Portakal Suyu", "Menemen",
                           "Sahanda Yumurta", "Kaşarlı Tost", "Karışık Tost", "Ayvalık Tostu", "Baklava",
                           "Sütlaç",          "Künefe",       "Gözleme"};
    KafeMenu m;
    for (int k = 1; k <= 24; ++k) {
        KafeKategori c;
        c.id = k;
        c.ad = QStringLiteral("Kategori %1").arg(k);
        m.kategoriler << c;
    }
    QRandomGenerator r(68);
    for (int i = 1; i <= 2000; ++i) {
        KafeUrun u;
        u.id = i;
        u.kategoriId = 1 + i % 24;
        u.ad = QStringLiteral("%1 %2").arg(QString::fromUtf8(adlar[r.bounded(18)])).arg(i);
        u.aciklama = QStringLiteral("Günün taze ürünü");
        u.fiyat = u.satisFiyati = 20 + r.bounded(400);
        u.aktif = i % 9 != 0;
        m.urunler << u;
    }
    return m;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    ikonYaziTipleriniYukle();
    KafeMenuYonetimDurumu d;
    d.menu = menu();
    d.yukleniyor = false;
    KafeMenuTablosu tablo(nullptr, {});
    tablo.resize(1100, 640);
    tablo.sutunlarAyarla(KafeMenuSutunlari::genislik(true, 1100));
    tablo.show();
    const auto ver = [&](const KafeMenuYonetimDurumu &s) {
        tablo.model()->ayarla({s.gorunenler(), *s.menu, s.secili, false, s.suzgec.bos()});
    };
    ver(d);
    QApplication::processEvents();

    Olcum tus;
    for (const char *sorgu : {"turk kahvesi", "kasarli tost", "sutlac", "kategori 1", "gunun"}) {
        const QString q = QString::fromUtf8(sorgu);
        for (qsizetype n = 1; n <= q.size(); ++n) {
            QElapsedTimer t;
            t.start();
            d.suzgec.arama = q.left(n);
            ver(d);
            tablo.viewport()->repaint();
            tus.ekle(t.nsecsElapsed() / 1e6);
        }
    }
    tus.yaz("search keystroke, 2,000 products");

    d.suzgec = KafeMenuSuzgec{};
    ver(d);
    QApplication::processEvents();
    Olcum kaydirma;
    for (int i = 0; i < 300; ++i) {
        QElapsedTimer t;
        t.start();
        tablo.verticalScrollBar()->setValue(i * KafeMenuTablosu::kSatir);
        tablo.viewport()->repaint();
        kaydirma.ekle(t.nsecsElapsed() / 1e6);
    }
    kaydirma.yaz("scroll one row, 2,000 products");
    return 0;
}
