// The catalogue against the stand-in started with 5,000 store categories and 1,000 brands. It
// reports
// - the first paint of the whole open tree (the rows set and the table painted) against a bare
//   QTableWidget given the same texts (the aim: at most twice its time);
// - a search keystroke: the walk, the ancestors and the repaint (the aim: one frame, 16.7 ms);
// - "Tümünü kapat" and then opening one branch, each repainted (the aim: one frame each).
// Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/ekranlar/eticaret/bench/et_olcum_oturumu.h"
#include "app/ekranlar/eticaret/katalog_denetleyici.h"
#include "app/ekranlar/eticaret/katalog_ekrani.h"
#include "app/ekranlar/eticaret/bench/tablo_cizimi.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "bench/olcum.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::bench;
using namespace tarvix::test;

namespace {

// The same texts in a bare table: set and painted.
double yalin(const QList<KtAgacSatiri> &satirlar) {
    return yalinTabloCiz(int(satirlar.size()), 4, [&](QTableWidget &t) {
        for (int i = 0; i < satirlar.size(); ++i) {
            const KtKategori &k = satirlar[i].kategori;
            t.setItem(i, 0, new QTableWidgetItem(k.baslik));
            t.setItem(i, 1, new QTableWidgetItem(QString::number(k.googleTaxonomyId)));
            t.setItem(i, 2, new QTableWidgetItem(k.kanallar.value(0).isim));
            t.setItem(i, 3, new QTableWidgetItem(k.seoUrl));
        }
    });
}

} // namespace

int main(int argc, char **argv) {
    EtOlcumOturumu oturum(argc, argv);
    if (!oturum.kur({QStringLiteral("--eticaret-kategori"), QStringLiteral("5000"),
                     QStringLiteral("--eticaret-marka"), QStringLiteral("1000")},
                    120000, QStringLiteral("eticaret@tarvix.local")))
        return 1;
    AuthOrtami &auth = oturum.auth();
    KatalogEkrani ekran(auth.kapsayici, QStringLiteral("kategoriler"));
    ekran.resize(1400, 860);
    ekran.show();
    kosulBekle([&] { return ekran.denetleyici()->katalog().has_value(); }, 120000);
    KatalogDenetleyici *d = ekran.denetleyici();
    const qsizetype kategori = d->katalog()->kategoriler.size();
    const qsizetype marka = d->katalog()->markalar.size();
    std::vector<double> ilk, bare, arama, kapat, ac;
    for (int i = 0; i < 7; ++i) {
        ilk.push_back(tabloCiz(ekran, [&] { d->tumunuAc(); }));
        bare.push_back(yalin(d->satirlar()));
        arama.push_back(
            tabloCiz(ekran, [&] { d->aramaKoy(i % 2 ? QStringLiteral("avize") : QStringLiteral("avi")); }));
        d->aramaKoy(QString());
        kapat.push_back(tabloCiz(ekran, [&] { d->tumunuKapat(); }));
        ac.push_back(tabloCiz(ekran, [&] { d->degistir(1); }));
    }
    d->tumunuAc();
    std::printf("catalogue of %lld categories (%lld rows open), %lld brands\n", qlonglong(kategori),
                qlonglong(d->satirlar().size()), qlonglong(marka));
    std::printf("whole open tree set and painted: %.1f ms; bare QTableWidget: %.1f ms (at most twice)\n",
                ortanca(ilk), ortanca(bare));
    std::printf("search keystroke %.1f ms, all closed %.1f ms, one branch opened %.1f ms (within 16.7 ms)\n",
                ortanca(arama), ortanca(kapat), ortanca(ac));
    const bool tamam = ortanca(ilk) <= 2 * ortanca(bare) && ortanca(arama) < 16.7 && ortanca(kapat) < 16.7 &&
                       ortanca(ac) < 16.7;
    return tamam ? 0 : 2;
}
