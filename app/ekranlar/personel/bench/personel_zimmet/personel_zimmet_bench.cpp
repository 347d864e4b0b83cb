// The asset holders as the user waits for them, against the stand-in's large register
// ("--personel-sayisi 5000": the generated staff hold one to three items each), at 1400 × 860:
//   - the holders' rows of a summary at hand ("İade edilenler dahil" on and off, both read
//     before) and the overdue filter (on the client), from the change until the window's frame
//     with the rows is painted; a bare QTableView over the same rows' texts in a window of the
//     same size is turned in the same run, and the screen must stay within one frame (16.7 ms)
//     of it;
//   - a keystroke in the search field until its frame is painted (the search itself waits for
//     the pause), within one frame.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/ekranlar/personel/bench/pr_olcum.h"
#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_saglayicilar.h"
#include "app/ekranlar/personel/personel_zimmet_ekrani.h"
#include "app/kit/dpx_girdi.h"

#include <QLineEdit>
#include <QTest>

#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;
using namespace tarvix::bench;

namespace {

constexpr double kBirKare = 1000.0 / 60;
constexpr int kCevirme = 20;

std::vector<QStringList> metinler(const QList<ZimmetOzetSatiri> &satirlar) {
    std::vector<QStringList> l;
    for (const ZimmetOzetSatiri &s : satirlar)
        l.push_back({s.ad + QLatin1Char('\n') + s.departman, QString::number(s.aktifKalem),
                     QString::number(s.gecikmis), prTutarMetni(s.toplamDeger, !s.toplamDeger), QString()});
    return l;
}

bool satirYaz(const char *ad, double olculen, double yalin) {
    const double fark = olculen - yalin;
    // A turn that painted nothing timed -1.
    const bool tamam = olculen >= 0 && yalin >= 0 && fark <= kBirKare;
    std::printf("%-34s %8.2f ms   bare %7.2f ms   difference %7.2f ms  [aim <= %.1f] %s\n", ad, olculen,
                yalin, fark, kBirKare, tamam ? "met" : "NOT MET");
    std::fflush(stdout);
    return tamam;
}

int olc(Kapsayici &k) {
    std::unique_ptr<QWidget> w(ekranUret(k, QStringLiteral("/personel/zimmet")));
    auto *e = qobject_cast<PersonelZimmetEkrani *>(w.get());
    if (!e)
        return 1;
    e->resize(1400, 860);
    e->show();
    ZimmetOzetiSaglayici &aile = zimmetOzetiProvider(k);
    std::vector<ZimmetOzetiSaglayici::Izleme> izlemeler;
    izlemeler.push_back(aile.izle({QString(), false}));
    izlemeler.push_back(aile.izle({QString(), true}));
    if (!prHepsiOkundu(izlemeler, 60000))
        return 1;
    const qsizetype kisi = izlemeler[0].durum().deger->items.size();
    std::printf("holders with an item: %lld, with returned ones: %lld\n", qlonglong(kisi),
                qlonglong(izlemeler[1].durum().deger->items.size()));
    KareGozcusu gozcu(e);
    YalinTablo yalin(e->size(), 5);
    std::vector<double> tum, tumYalin, gecikmis, gecikmisYalin, tus;
    for (int i = 0; i < kCevirme; ++i) {
        const bool iade = i % 2 == 0;
        tum.push_back(yerlesene(gozcu, [&] { e->iadeDahilAyarla(iade); }));
        tumYalin.push_back(yalin.cevir(metinler(izlemeler[iade ? 1 : 0].durum().deger->items)));
    }
    e->iadeDahilAyarla(false);
    QTest::qWait(50);
    for (int i = 0; i < kCevirme; ++i) {
        const bool yalniz = i % 2 == 0;
        gecikmis.push_back(yerlesene(gozcu, [&] { e->yalnizGecikmisAyarla(yalniz); }));
        gecikmisYalin.push_back(yalin.cevir(metinler(zimmetSatirlari(*izlemeler[0].durum().deger, yalniz))));
    }
    e->yalnizGecikmisAyarla(false);
    QTest::qWait(50);
    QLineEdit *alan = e->arama()->alan();
    for (int i = 0; i < kCevirme; ++i) {
        tus.push_back(yerlesene(gozcu, [&] {
            if (i % 2 == 0)
                QTest::keyClick(alan, Qt::Key_A);
            else
                QTest::keyClick(alan, Qt::Key_Backspace);
        }));
    }
    bool tamam = satirYaz("rows of a summary at hand", ortanca(tum), ortanca(tumYalin));
    tamam = satirYaz("overdue filter", ortanca(gecikmis), ortanca(gecikmisYalin)) && tamam;
    const double t = ortanca(tus);
    std::printf("%-34s %8.2f ms   [aim <= %.1f] %s\n", "search keystroke", t, kBirKare,
                t >= 0 && t <= kBirKare ? "met" : "NOT MET");
    return tamam && t >= 0 && t <= kBirKare ? 0 : 2;
}

} // namespace

int main(int argc, char **argv) {
    PrOlcumUygulamasi uygulama(argc, argv, "personel_zimmet: the asset holders over 5,000 staff", kCevirme);
    return prOlcumuCalistir(olc);
}
