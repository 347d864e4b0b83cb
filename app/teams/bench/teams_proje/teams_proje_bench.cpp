// The project view over the stand-in (its own process) with its large set. It reports opening a
// project of 200 members, 20 sections and 50 meetings until it is painted, against the same view
// of a project of 5 members (the aim: within two frames, 33 ms, of it; median of 20 openings).
// Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/teams/teams_proje.h"
#include "app/teams/teams_provider.h"
#include "app/teams/teams_repository.h"
#include "bench/olcum.h"
#include "tests/destek/surecli_demo_oturumu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::teams;
using namespace tarvix::test;

namespace {

constexpr double kKare = 1000.0 / 60;

// Opens the project's view until its detail is painted, 20 times; the times in ms.
std::vector<double> ac(Kapsayici &oturum, qint64 proje, qint64 benim, int *uyeler) {
    std::vector<double> l;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        {
            TeamsProjeGorunumu g(oturum, proje, benim, {});
            g.resize(420, 760);
            g.show();
            while (!g.detay() && !g.hata())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            QCoreApplication::processEvents();
            g.grab();
            l.push_back(bench::gecenMs(t));
            if (g.detay())
                *uyeler = int(g.detay()->members.size());
        }
        bench::donguyuCevir(20);
    }
    return l;
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    SurecliDemoOturumu ortam;
    if (!ortam.kur({QStringLiteral("--teams-mesaj"), QStringLiteral("50")}, 120000))
        return 1;
    AuthOrtami &auth = *ortam.auth;
    Kapsayici oturum(auth.kapsayici, nullptr);
    const TeamsBootstrap b = bekle(teamsRepositoryProvider(oturum).bootstrap(), 20000);
    qint64 buyuk = 0, kucuk = 0;
    for (const TeamsProject &p : b.projects) {
        if (p.memberCount == 200)
            buyuk = p.id;
        if (p.memberCount == 5)
            kucuk = p.id;
    }
    if (!buyuk || !kucuk || !b.user) {
        std::fprintf(stderr, "büyük ve küçük proje bulunamadı\n");
        return 1;
    }
    int buyukUye = 0, kucukUye = 0;
    const std::vector<double> k = ac(oturum, kucuk, b.user->id, &kucukUye);
    const std::vector<double> y = ac(oturum, buyuk, b.user->id, &buyukUye);
    const double fark = bench::ortanca(y) - bench::ortanca(k);
    std::printf("açılış: %d üyeli %7.2f ms, %d üyeli %7.2f ms (ortanca)\n", buyukUye, bench::ortanca(y),
                kucukUye, bench::ortanca(k));
    const bool tamam = fark <= 2 * kKare;
    std::printf("%-46s %7.2f ms  sınır %6.2f   %s\n", "açılış farkı (iki kare içinde)", fark, 2 * kKare,
                tamam ? "karşılandı" : "KARŞILANMADI");
    return tamam ? 0 : 2;
}
