#pragma once

// What the settings module's benches share: the line that sets a figure beside its bare reference
// and the aim, and the run against the stand-in in its own process, signed in as the demo user,
// with the program's locale read as the shipped program reads it before any screen.

#include "app/core/yerel_ayar.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <functional>

namespace tarvix::bench {

// One frame at 60 Hz, the unit of the aims, and how many runs each median is taken over.
constexpr double kBirKare = 1000.0 / 60;
constexpr int kTekrar = 15;

// One figure, its bare reference (named neye) and their difference against the aim.
inline void satirYaz(const char *ad, double olcum, double kiyas, double hedef, const char *neye,
                     int genislik = 34) {
    const double fark = olcum - kiyas;
    std::printf("%-*s %7.2f ms   %s %6.2f ms   difference %6.2f ms  [aim <= %.1f] %s\n", genislik, ad, olcum,
                neye, kiyas, fark, hedef, fark <= hedef ? "met" : "NOT MET");
    std::fflush(stdout);
}

// The program offscreen over a private data folder, its heading ("<baslik>, median of <kTekrar>,
// <platform>"), the stand-in started with those arguments and the demo user signed in; then olc
// over the session, whose result is the exit code. 1, said on stderr, when the stand-in did not
// start or the sign-in failed.
inline int surecOturumuylaOlc(int argc, char **argv, const char *baslik, const QStringList &sunucuArgumanlari,
                              const std::function<int(Kapsayici &)> &olc) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    test::GeciciVeriKlasoru gecici;
    std::printf("%s, median of %d, %s\n", baslik, kTekrar, qPrintable(QGuiApplication::platformName()));
    test::DemoSunucuSureci sunucu;
    if (!sunucu.baslat(sunucuArgumanlari, 60000)) {
        std::fprintf(stderr, "stand-in did not start: %s\n", qPrintable(sunucu.hata()));
        return 1;
    }
    test::AuthOrtami auth(sunucu.apiAdresi());
    if (!test::bekle(auth.notifier().login(QStringLiteral("demo@tarvix.local"), QStringLiteral("Demo1234!")),
                     20000)) {
        std::fprintf(stderr, "sign-in failed\n");
        return 1;
    }
    YerelAyar::instance().yukle();
    return olc(auth.kapsayici);
}

} // namespace tarvix::bench
