// A working day in the shell: signed in as the owner through the login screen, the program opens
// the menu's entries one after another as the sidebar opens them, round after round, waiting for
// each screen to settle and typing into its first field, for as long as the run is asked to last.
// Every sampling interval it goes back to the home page, lets it settle, gives the heap back what
// it can and notes the heap in use and the resident size. A shop leaves the program open all day,
// so what each screen leaves behind must go with it: the run fails when the last sample's heap
// has grown over the first by more than the tolerance.
//
// The first sample is taken at the end of the first interval (at least one whole round of the
// menu in), so that what the screens load once and keep for the session (fonts, icons, the
// shared lookups) is in it. The stand-in runs in this process (the walk works out the menu from
// it) and shares the heap; the walk saves nothing, so it only serves reads and its share stays
// put (the session's request log, the one thing of it that grows with every read, is emptied
// before each sample).
//
// The walk goes at a brisk user's pace, a screen every two seconds by default (1,800 an hour); at
// full speed (0) it opens about ten a second, and what Qt keeps of each restyled pop-up of a
// picker (about 1 KiB a screen, held by the style engine after the widget is gone) then shows as
// growth too.
//
// Prints one line per sample and a verdict:
//   is_gunu_ornek dakika=<min> tur=<rounds> ekran=<screens> yigin_mib=<MiB> rss_mib=<MiB>
//   is_gunu sonuc=<karşılandı|KARŞILANMADI> artis_yuzde=<%> pay_yuzde=<%>
//   is_gunu_bench [minutes, default 60] [sample interval in minutes, default 10] [tolerance %, default 2]
//                 [ms between screens, default 2000]
#include "app/ekranlar/menu_durumu.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/kabuk/ust_cubuk_ozeti_notifier.h"
#include "bench/olcum.h"
#include "tests/destek/bekle.h"
#include "tests/destek/menu_girisleri.h"
#include "tests/gezinti/gezinti_oturumu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <cstdio>
#include <cstdlib>

using namespace tarvix;
using namespace tarvix::test;

namespace {

constexpr qint64 kSahip = 1;

double rssMib() {
    QFile durum(QStringLiteral("/proc/self/status"));
    if (!durum.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &satir : durum.readAll().split('\n'))
        if (satir.startsWith("VmRSS:"))
            return satir.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

QList<MenuGirisi> sahipGirisleri(GezintiOturumu &program) {
    DemoOturumu &demo = program.demo();
    if (!demo.girisYap(kSahip))
        return {};
    modulListesiniKoy(demo.auth->kapsayici, moduller());
    MenuDurumu &menu = demo.oturum->al<MenuDurumu>();
    menu.kullaniciAyarla(MenuKimligi{1, kSahip});
    bekle(menu.yenile());
    UstCubukOzetiNotifier &ozet = demo.oturum->al<UstCubukOzetiNotifier>();
    bekle(ozet.yenile());
    return menuGirisleri(menu.agac(), ozet.deger());
}

// The objects under the application's windows, and under the application itself: what a screen
// leaves behind in a window or hanging off the application shows as a count that grows.
int nesneSayisi() {
    int n = int(qApp->findChildren<QObject *>().size());
    for (QWidget *w : QApplication::topLevelWidgets())
        n += 1 + int(w->findChildren<QObject *>().size());
    return n;
}

// One entry opened, settled and typed into; false with a line on stderr when it did not open or
// never settled (the walk goes on with the next).
bool adim(GezintiOturumu &program, const MenuGirisi &g) {
    const QString acilmadi = program.git(g.rota);
    if (!acilmadi.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(g.rota), qPrintable(acilmadi));
        return false;
    }
    QString neden = program.yatisinca();
    if (!neden.isEmpty()) {
        std::fprintf(stderr, "%s: yatışmadı (%s)\n", qPrintable(g.rota), qPrintable(neden));
        return false;
    }
    if (QWidget *e = program.ekran())
        if (QWidget *alan = GezintiOturumu::ilkYaziAlani(e)) {
            alan->setFocus(Qt::OtherFocusReason);
            QTest::keyClicks(alan, QStringLiteral("ab"));
            neden = program.yatisinca();
        }
    return neden.isEmpty();
}

} // namespace

int main(int argc, char **argv) {
    QApplication uygulama(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    const double dakika = a.size() > 1 ? a[1].toDouble() : 60;
    const double aralik = a.size() > 2 ? a[2].toDouble() : 10;
    const double pay = a.size() > 3 ? a[3].toDouble() : 2;
    const int arayMs = a.size() > 4 ? a[4].toInt() : 2000;
    if (dakika <= 0 || aralik <= 0 || aralik > dakika || pay < 0 || arayMs < 0) {
        std::fprintf(
            stderr, "Kullanım: is_gunu_bench [dakika] [örnek aralığı, dakika] [pay, %%] [ekran arası, ms]\n");
        return 2;
    }

    GezintiOturumu program;
    if (!program.sunucuyuBaslat()) {
        std::fprintf(stderr, "sunucu başlamadı\n");
        return 1;
    }
    const QList<MenuGirisi> girisler = sahipGirisleri(program);
    if (girisler.size() < 10) {
        std::fprintf(stderr, "menü okunamadı\n");
        return 1;
    }
    // The walk's own session goes; the program signs in on its own.
    program.demo().oturum.reset();
    program.demo().auth.reset();
    if (!program.programiBaslat() || !program.girisYap(QStringLiteral("demo@tarvix.local"))) {
        std::fprintf(stderr, "program açılmadı ya da giriş yapılamadı\n");
        return 1;
    }

    QElapsedTimer saat;
    saat.start();
    const qint64 sonMs = qint64(dakika * 60000);
    const qint64 aralikMs = qint64(aralik * 60000);
    qint64 siradakiOrnek = aralikMs;
    int tur = 0, ekran = 0, hatali = 0;
    double ilk = -1, son = -1;
    qsizetype i = 0;
    while (true) {
        if (!adim(program, girisler[i]))
            ++hatali;
        if (arayMs > 0)
            bench::uyanikBekle([] { return false; }, arayMs);
        ++ekran;
        if (++i == girisler.size()) {
            i = 0;
            ++tur;
        }
        if (saat.elapsed() < siradakiOrnek || (tur == 0 && ilk < 0))
            continue;
        // Back home, settled, the heap given back: what every screen left behind stays counted.
        program.git(QStringLiteral("/dashboard"));
        program.yatisinca();
        bench::donguyuCevir(2000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        program.demo().istekler.clear();
        program.demo().istekler.squeeze();
        son = bench::ayrilanMb();
        if (ilk < 0)
            ilk = son;
        std::printf("is_gunu_ornek dakika=%.1f tur=%d ekran=%d yigin_mib=%.1f rss_mib=%.1f pencere=%d "
                    "nesne=%d istek=%d\n",
                    double(saat.elapsed()) / 60000.0, tur, ekran, son, rssMib(),
                    int(qApp->topLevelWidgets().size()), nesneSayisi(), program.ag().surenler());
        std::fflush(stdout);
        siradakiOrnek = saat.elapsed() + aralikMs;
        if (saat.elapsed() >= sonMs)
            break;
    }
    const double artis = ilk > 0 ? (son - ilk) / ilk * 100.0 : 0;
    // A walk whose screens did not open measures nothing of them.
    const bool tamam = artis <= pay && hatali * 20 <= ekran;
    std::printf("is_gunu sonuc=%s artis_yuzde=%.2f pay_yuzde=%.1f tur=%d ekran=%d acilmayan=%d ara_ms=%d\n",
                tamam ? "karşılandı" : "KARŞILANMADI", artis, pay, tur, ekran, hatali, arayMs);
    std::fflush(stdout);
    // TARVIX_IS_GUNU_CANLI_CIK=1: out at once, with everything the program holds still held, so
    // that a heap profiler's "leaked" is what the walk left (two runs of different lengths diffed
    // name what grows).
    if (qEnvironmentVariableIsSet("TARVIX_IS_GUNU_CANLI_CIK"))
        std::exit(tamam ? 0 : 1);
    return tamam ? 0 : 1;
}
