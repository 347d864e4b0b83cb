// What menu management costs with 2,000 products, from the state to the painted table:
// - a search keystroke: the filter over the whole menu (search keys of name, description and
//   category), the rows handed to the model and the visible rows repainted (every prefix of a
//   few Turkish queries is one keystroke);
// - scrolling the unfiltered table by one row at a time, each step repainted.
// Prints the median and the worst of each in milliseconds, against a frame of 16.7 ms. Runs
// without a display or a server: QT_QPA_PLATFORM=offscreen.
#include "app/ekranlar/kafe/bench/kafe_bench_menusu.h"
#include "app/ekranlar/kafe/kafe_menu_tablosu.h"
#include "app/ekranlar/kafe/kafe_menu_yonetim.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

using namespace tarvix;

namespace {

using kafe_bench::Olcum;

KafeMenu menu() {
    return kafe_bench::buyukMenu({"Türk Kahvesi", "Çay", "Latte", "Sahlep", "Filtre Kahve", "Limonata",
                                  "Ayran", "Soğuk Kahve", "Portakal Suyu", "Menemen", "Sahanda Yumurta",
                                  "Kaşarlı Tost", "Karışık Tost", "Ayvalık Tostu", "Baklava", "Sütlaç",
                                  "Künefe", "Gözleme"},
                                 68, [](KafeUrun &u, int i) {
                                     u.aciklama = QStringLiteral("Günün taze ürünü");
                                     u.aktif = i % 9 != 0;
                                 });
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
