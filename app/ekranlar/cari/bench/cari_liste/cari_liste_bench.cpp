// The account list against the stand-in started with 10,000 generated accounts. For pages of 25
// and 100 rows it reports
// - the client's work once a page has arrived: decoding it, building the rows and painting
//   the screen (the part the client can make faster);
// - a page turn and a search after its pause as the user waits for them, request included;
// - the memory the process holds after 50 page turns, against the memory after the first.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/cari/cari_liste_denetleyici.h"
#include "app/ekranlar/cari/cari_liste_ekrani.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/surecli_demo_oturumu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "bench/olcum.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::bench;
using namespace tarvix::test;

namespace {

bool yuklendi(const CariListeEkrani &e) {
    return QTest::qWaitFor([&] { return e.denetleyici().sonSayfa() && !e.denetleyici().yukleniyor(); },
                           20000);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    SurecliDemoOturumu ortam;
    // The route resolves through the account module's record, as in the program.
    if (!ortam.kur({QStringLiteral("--cok-cari")}, 30000,
                   [](Kapsayici &k) { modulListesiniKoy(k, {cariKaydi()}); }))
        return 1;
    AuthOrtami &auth = *ortam.auth;
    YerelAyar::instance().yukle();

    for (int boyut : {25, 100}) {
        const QString rota = QStringLiteral("/musteriler?limit=") + QString::number(boyut);
        std::unique_ptr<QWidget> w(ekranUret(auth.kapsayici, rota));
        auto *e = qobject_cast<CariListeEkrani *>(w.get());
        e->resize(1400, 860);
        e->show();
        if (!yuklendi(*e))
            return 1;
        CariListeDenetleyici &d = e->denetleyici();
        const double ilkBellek = ayrilanMb();

        // Client work: decode the page as the client does, then draw it as its arrival does.
        const CariSorgusu sorgu = d.sorgu();
        std::vector<double> cozme, cizim;
        for (int i = 0; i < 15; ++i) {
            QElapsedTimer saat;
            // The page's own rows, taken again from the stand-in; decoding is timed without the wire.
            std::optional<CariListe> alinan =
                sinirliBekle<CariListe>(cariIstemciProvider(auth.kapsayici).liste(sorgu), 20000);
            if (!alinan)
                return 1;
            const CariListe &sayfa = *alinan;
            Json kopya = Json::array();
            for (const CariSatiri &r : sayfa.satirlar)
                kopya.push_back(r.ham);
            const Json govde{
                {"items", kopya}, {"sayfa", 1}, {"toplam", sayfa.toplam}, {"sayfa_boyutu", boyut}};
            saat.start();
            const CariListe cozulen = CariListe::json(govde, boyut);
            cozme.push_back(gecenMs(saat));
            Q_UNUSED(cozulen);
            saat.restart();
            Q_EMIT d.degisti();
            e->repaint();
            cizim.push_back(gecenMs(saat));
        }

        // A page turn and a search after its pause, as the user waits for them.
        std::vector<double> cevirme;
        for (int i = 0; i < 50; ++i) {
            QElapsedTimer saat;
            saat.start();
            d.filtrele(d.sorgu().kopya({.sayfa = 2 + i}));
            if (!yuklendi(*e))
                return 1;
            e->repaint();
            cevirme.push_back(gecenMs(saat));
        }
        const double sonBellek = ayrilanMb();
        std::vector<double> arama;
        for (const char *s : {"ah", "ak", "ka", "ye", "de"}) {
            d.aramaDegisti(QString::fromLatin1(s));
            QTest::qWait(CariListeDenetleyici::kAramaBeklemesiMs - 1);
            QElapsedTimer saat;
            saat.start();
            if (!QTest::qWaitFor([&] { return d.sorgu().q == QString::fromLatin1(s) && !d.yukleniyor(); },
                                 20000))
                return 1;
            e->repaint();
            arama.push_back(gecenMs(saat));
        }
        std::printf("%3d rows: decode %.2f ms, build+paint %.2f ms (client %.2f ms); page turn %.1f ms; "
                    "search after pause %.1f ms; memory %.1f MB after 1 page, %.1f MB after 50 turns\n",
                    boyut, ortanca(cozme), ortanca(cizim), ortanca(cozme) + ortanca(cizim), ortanca(cevirme),
                    ortanca(arama), ilkBellek, sonBellek);
        std::fflush(stdout);
    }
    return 0;
}
