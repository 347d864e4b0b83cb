// What the point of sale costs on a large cafe, from the new state to the painted panel:
// - a search keystroke with a menu of 2,000 products: the product panel filters and repaints its
//   grid (every prefix of a few Turkish queries is one keystroke);
// - a poll that changes one of 120 tables in one hall: the hall plan is handed the new state and
//   repaints.
// Prints the median and the worst of each in milliseconds, against a frame of 16.7 ms. Runs
// without a display or a server: QT_QPA_PLATFORM=offscreen.
#include "app/ekranlar/kafe/bench/kafe_bench_menusu.h"
#include "app/ekranlar/kafe/kafe_pos_masa.h"
#include "app/ekranlar/kafe/kafe_pos_urun.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>

using namespace tarvix;

namespace {

using kafe_bench::Olcum;

KafeMenu menu() {
    return kafe_bench::buyukMenu({"Türk Kahvesi",    "Çay",
                                  "Latte",           "Sahlep",
                                  "Filtre Kahve",    "Limonata",
                                  "Ayran",           "Soğuk Kahve",
                                  "Portakal Suyu",   "Menemen",
                                  "Sahanda Yumurta", "Kaşarlı Tost",
                                  "Karışık Tost",    "Ayvalık Tostu",
                                  "Baklava",         "Sütlaç",
                                  "Künefe",          "Gözleme",
                                  "Börek",           "Şakşuka",
                                  "Izgara Köfte",    "Mercimek Çorbası"},
                                 65);
}

KafeSalon salon() {
    KafeSalon s;
    s.id = 1;
    s.ad = QStringLiteral("Salon");
    for (int i = 1; i <= 120; ++i) {
        KafeMasa m;
        m.id = i;
        m.salonId = 1;
        m.ad = QStringLiteral("S%1").arg(i);
        m.kapasite = 4;
        m.sira = i;
        if (i % 3 == 0) {
            KafeMasaAdisyonu a;
            a.id = 1000 + i;
            a.toplam = 100 + i;
            a.acilisDk = i;
            m.adisyon = a;
            m.durum = KafeMasaDurumu::dolu;
        }
        s.masalar << m;
    }
    return s;
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    ikonYaziTipleriniYukle();

    KafePosGorunumu g;
    g.durum.menu = menu();
    g.durum.plan = MasaPlani::ilk({salon()}).masaSec(3);
    g.durum.yukleniyor = false;
    g.yetki.garson = true;
    g.simdi = QDateTime::currentDateTime();

    KafeUrunPaneli urunler({}, nullptr);
    urunler.resize(700, 760);
    urunler.show();
    urunler.goster(g, {}, {});
    QApplication::processEvents();
    Olcum arama;
    for (int tur = 0; tur < 5; ++tur)
        for (const char *sorgu : {"turk kahvesi", "cay 1", "kasarli tost 12", "sutlac", "izgara kofte 19"}) {
            const QString s = QString::fromUtf8(sorgu);
            for (qsizetype n = 1; n <= s.size(); ++n) {
                g.durum.arama = s.left(n);
                QElapsedTimer saat;
                saat.start();
                urunler.goster(g, {}, {});
                urunler.izgara()->viewport()->repaint();
                arama.ekle(saat.nsecsElapsed() / 1e6);
            }
        }
    arama.yaz("search keystroke, 2,000 products");

    g.durum.arama.clear();
    KafeMasaPaneli masalar({});
    masalar.resize(420, 760);
    masalar.show();
    masalar.goster(g);
    QApplication::processEvents();
    Olcum yoklama;
    for (int i = 0; i < 200; ++i) {
        // One table's ticket grows, as a poll brings it.
        MasaPlani p = g.durum.plan;
        KafeMasa m = *p.masa(3);
        KafeMasaAdisyonu a = *m.adisyon;
        a.toplam += 10;
        g.durum.plan = p.masaAdisyonu(3, a);
        QElapsedTimer saat;
        saat.start();
        masalar.goster(g);
        masalar.repaint();
        yoklama.ekle(saat.nsecsElapsed() / 1e6);
    }
    yoklama.yaz("poll changing one of 120 tables");
    return 0;
}
